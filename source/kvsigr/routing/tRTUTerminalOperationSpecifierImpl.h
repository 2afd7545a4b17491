#pragma once

#include "kvrtu2u/specifiers.h"
#include "kvsigr/routing/iTerminalOperationSpecifierImpl.h"

namespace nKVPATHR000::nInternal {

// Forwards to the routing platform, which also looks after the status.
class tRTUTerminalOperationSpecifierImpl final : public iTerminalOperationSpecifierImpl {
 public:
  tRTUTerminalOperationSpecifierImpl(nKVRTU220::iPrimitiveSettingsManager& manager, tStatus2& status)
      : specifier_(manager, status) {}

  void setWhatToDo(const uint32_t& operation, tStatus2& status) override {
    specifier_.setWhatToDo(toFlavor(operation, status), status);
  }
  void setDefaultDevice(const tGUID& device, tStatus2& status) override { specifier_.setDefaultDevice(device, status); }
  void setDefaultDevice(std::u16string_view deviceName, tStatus2& status) override {
    specifier_.setDefaultDevice(deviceName, status);
  }
  void setTerminal(const tGUID& device, std::string_view terminal, tStatus2& status) override {
    specifier_.setTerminal(device, terminal, status);
  }
  void setTerminal(std::u16string_view terminal, tStatus2& status) override {
    specifier_.setTerminal(terminal, status);
  }
  void setTerminal(std::string_view terminal, tStatus2& status) override { specifier_.setTerminal(terminal, status); }
  void setTerminals(std::span<const tGUID> devices, std::span<const tString> terminals, tStatus2& status) override {
    specifier_.setTerminals(devices, terminals, status);
  }
  void setTerminals(std::span<const tCaseInsensitiveBasicString> terminals, tStatus2& status) override {
    specifier_.setTerminals(terminals, status);
  }
  void setTerminals(std::span<const tString> terminals, tStatus2& status) override {
    specifier_.setTerminals(terminals, status);
  }
  void setErrorOnReservationFailure(uint32_t flag, tStatus2& status) override {
    specifier_.setErrorOnReservationFailure(flag, status);
  }
  void compile(tStatus2& status) override { specifier_.compile(status); }
  uint32_t expectsCommitControlOperation(tStatus2& status) const override {
    return specifier_.expectsCommitControlOperation(status);
  }
  uint32_t expectsUncommitControlOperation(tStatus2& status) const override {
    return specifier_.expectsUncommitControlOperation(status);
  }
  nKVRTL100::tControlOperation getCommitControlOperation(tStatus2& status) const override {
    return specifier_.getCommitControlOperation(status);
  }
  nKVRTL100::tControlOperation getUncommitControlOperation(tStatus2& status) const override {
    return specifier_.getUncommitControlOperation(status);
  }
  void release(tStatus2& status) override { specifier_.release(status); }

 private:
  static nKVRTU230::tTerminalOperationFlavor toFlavor(uint32_t operation, tStatus2& status) {
    using enum nKVRTU230::tTerminalOperationFlavor;
    switch (operation) {
      case kTerminalOperationReserve: return kReserve;
      case kTerminalOperationTristate: return kTristate;
      case kTerminalOperationDriveLow: return kDriveLow;
      case kTerminalOperationDriveHigh: return kDriveHigh;
      default: raise(status, kStatusUnexpectedSelector); return kInvalid;
    }
  }

  nKVRTU230::tTerminalOperationSpecifier specifier_;
};

}  // namespace nKVPATHR000::nInternal
