/*
 * Sets up an emulated board with the calibration storage that its driver client hands out, and
 * builds the items that tests store in it or load from it. A bench attaches the client on
 * construction, but the test has to open the storage before using its image. Setup and opening
 * both end by clearing the board's log, so that tests see only their own requests.
 */
#pragma once

#include "emulator/tEEPROM.h"
#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvsigr/calibration/storage/tCachedEEPROMRuntimeManager.h"
#include "tests/support/tTestBoard.h"
#include "tests/support/wire.h"

using nKVEMU100::tBytes;
using nKVVALL100::tValue;
using tCodes = std::vector<uint32_t>;
using tWire = std::vector<std::string>;

inline constexpr uint32_t kSelf = 14693, kExternal = 14694, kFurtherExternal = 15957;
inline constexpr int32_t kOffset = 14744, kGain = 14745, kReference = 14748, kDCOffset = 14841, kDCGain = 15953;
inline constexpr int32_t kAC = 10045, kDC = 10050;

// A calibration constant, as a storage step names it. The range is symmetric.
struct tConstant {
  // Borrowed, so the text must outlive the constant.
  const char16_t* channel;
  int32_t kind;
  double range = 10.0;
  int32_t coupling = kAC;
  double rate = 102400.0;

  operator tCalibrationContext() const {
    tStatus2 status;
    tCalibrationContext item;
    const bool isOutput = std::u16string_view(channel).starts_with(u"ao");
    item.setStringValue(6389, channel, status);
    item.setI32Value(10757, kind, status);
    // Outputs and inputs keep their limits under different entries; the prefix "ao" decides.
    item.setF64Value(isOutput ? 6190 : 6165, range, status);
    item.setF64Value(isOutput ? 6189 : 6166, -range, status);
    item.setI32Value(100, coupling, status);
    item.setF64Value(4932, rate, status);
    return item;
  }
};

inline tCalibrationContext markedItem(std::initializer_list<uint32_t> entries) {
  tStatus2 status;
  tCalibrationContext item;
  // The entries have empty values, since their presence alone marks the item.
  for (const uint32_t entry : entries) item.setValue(entry, {}, status);
  return item;
}

inline tCalibrationContext stringItem(int32_t selector) {
  tStatus2 status;
  tCalibrationContext item;
  item.setI32Value(10719, selector, status);
  return item;
}

// Replaces the `size` bytes at `address` by those of a little-endian word.
inline void patch(tBytes& bytes, uint32_t address, uint32_t size, int64_t word) {
  // Negative words come out in two's complement, cut to the size: -1 in three bytes is FF FF FF.
  // The size may be 0 but not above 8, and a patch beyond the end throws.
  for (uint32_t i = 0; i < size; ++i) bytes.at(address + i) = static_cast<uint8_t>(word >> 8 * i);
}

// An emulated device and the storage that its driver client hands out. `->` reaches the storage.
class tStorageBench {
  // First, so that they look at what all the others leave behind.
  tLeakCheck leakCheck_;
  tRuntimeCheck runtimeCheck_;

 public:
  explicit tStorageBench(std::string_view model) : board(model), eeprom(board->part<nKVEMU100::tEEPROM>()) {
    tStatus2 status;
    client_ = board.attachClient(status);
    auto* storage = client_ ? nKVRTL120::getInterfaceAs<nKVTRM110::iCalibrationStorage>(*client_, status) : nullptr;
    if (!storage) throw std::runtime_error(describe(status));
    // An unchecked cast: the bench suits only models whose storage derives from this class.
    storage_ = static_cast<nKVSIGR100::tCachedEEPROMRuntimeManager*>(storage);
    board->clearLog();
  }

  nKVSIGR100::tCachedEEPROMRuntimeManager* operator->() const { return storage_; }

  void open(uint32_t mode = kSelf) const {
    tStatus2 status;
    storage_->open(status);
    storage_->setCalibrationMode(mode, status);
    EXPECT_OK(status);
    board->clearLog();
  }

  tBytes image() const {
    tStatus2 status;
    tBytes bytes(eeprom.storedBytes().size());
    // The 0 reads the image without a request, so unsaved changes are included and the log stays
    // as it was.
    storage_->readBlock(0, static_cast<uint32_t>(bytes.size()), bytes.data(), status, 0);
    EXPECT_OK(status);
    return bytes;
  }

  template <class T>
  tStatus2 store(const tCalibrationContext& item, T value) const {
    tStatus2 status;
    tValue<T> held(std::move(value));
    storage_->storeValueWriteThrough(item, held, status);
    return status;
  }

  template <class T>
  T load(const tCalibrationContext& item, int32_t expectedCode = 0, T initial = {}) const {
    tStatus2 status;
    // Tests pass an initial value to see whether a load left it alone.
    tValue<T> held(std::move(initial));
    storage_->loadValue(item, held, status);
    EXPECT_STATUS(status, expectedCode);
    return held.get();
  }

  // Declared before the client, so that the board is still there when the client is released.
  tTestBoard board;
  nKVEMU100::tEEPROM& eeprom;

 private:
  tInstance<nKVRTL120::iDriverClient> client_;
  nKVSIGR100::tCachedEEPROMRuntimeManager* storage_ = nullptr;
};
