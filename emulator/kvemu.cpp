#include "emulator/kvemu.h"

#include "emulator/tPluggedBoard.h"

int32_t kvemuAddBoard(const char* device, const char* model) {
  if (!device || !model) return kStatusNullPointer;
  tStatus2 status;
  nKVEMU100::tPluggedBoard board(device, model, status);
  if (status.isFatal()) return status.getCode();

  // Made after the first board was installed, and so destroyed while the configuration still exists.
  static std::mutex mutex;
  static std::vector<nKVEMU100::tPluggedBoard> boards;
  const std::lock_guard lock(mutex);
  boards.push_back(std::move(board));
  return kStatusSuccess;
}
