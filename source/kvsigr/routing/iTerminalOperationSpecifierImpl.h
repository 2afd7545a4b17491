#pragma once

#include <span>

#include "kvcore.h"
#include "kvdrvfu/tControlOperation.h"

namespace nKVPATHR000 {

inline constexpr uint32_t kTerminalOperationReserve = 0;
inline constexpr uint32_t kTerminalOperationTristate = 1;
inline constexpr uint32_t kTerminalOperationDriveLow = 2;
inline constexpr uint32_t kTerminalOperationDriveHigh = 3;

// One operation on terminals of a task. Names, flags and the status are treated as by iRouteSpecifierImpl.
class iTerminalOperationSpecifierImpl {
 public:
  virtual ~iTerminalOperationSpecifierImpl() = default;

  // One of the kTerminalOperation constants, else kStatusUnexpectedSelector.
  virtual void setWhatToDo(const uint32_t& operation, tStatus2& status) = 0;

  virtual void setDefaultDevice(const tGUID& device, tStatus2& status) = 0;
  virtual void setDefaultDevice(std::u16string_view deviceName, tStatus2& status) = 0;

  virtual void setTerminal(const tGUID& device, std::string_view terminal, tStatus2& status) = 0;
  virtual void setTerminal(std::u16string_view terminal, tStatus2& status) = 0;
  virtual void setTerminal(std::string_view terminal, tStatus2& status) = 0;
  virtual void setTerminals(std::span<const tGUID> devices, std::span<const tString> terminals, tStatus2& status) = 0;
  virtual void setTerminals(std::span<const tCaseInsensitiveBasicString> terminals, tStatus2& status) = 0;
  virtual void setTerminals(std::span<const tString> terminals, tStatus2& status) = 0;

  virtual void setErrorOnReservationFailure(uint32_t flag, tStatus2& status) = 0;
  virtual void compile(tStatus2& status) = 0;

  virtual uint32_t expectsCommitControlOperation(tStatus2& status) const = 0;
  virtual uint32_t expectsUncommitControlOperation(tStatus2& status) const = 0;
  virtual nKVRTL100::tControlOperation getCommitControlOperation(tStatus2& status) const = 0;
  virtual nKVRTL100::tControlOperation getUncommitControlOperation(tStatus2& status) const = 0;

  virtual void release(tStatus2& status) = 0;
};

}  // namespace nKVPATHR000
