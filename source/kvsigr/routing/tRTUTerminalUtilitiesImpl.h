#pragma once

#include "kvrtu2u/terminalUtilities.h"
#include "kvsigr/routing/iTerminalUtilities.h"

namespace nKVPATHR000::nInternal {

// Owns the routing platform's terminal utilities. Usable only when its construction left no error.
class tRTUTerminalUtilitiesImpl final : public iTerminalUtilities {
 public:
  tRTUTerminalUtilitiesImpl(bool remote, std::u16string_view hostName, tStatus2& status)
      : tRTUTerminalUtilitiesImpl(
            nKVRTU220::tTerminalUtilitiesFactory::createTerminalUtilities(remote, hostName, status)) {}
  explicit tRTUTerminalUtilitiesImpl(nKVRTU220::iTerminalUtilities* owned) : utilities_(owned) {}

  tCaseInsensitiveBasicString& qualifyTerminalName(std::u16string_view terminal, const tGUID& device,
                                                   tCaseInsensitiveBasicString& qualified,
                                                   tStatus2& status) const override {
    return status.isFatal() ? qualified : utilities_->qualifyTerminalName(terminal, device, qualified, status);
  }
  tCaseInsensitiveBasicString& qualifyTerminalName(std::string_view terminal, const tGUID& device,
                                                   tCaseInsensitiveBasicString& qualified,
                                                   tStatus2& status) const override {
    return status.isFatal() ? qualified : utilities_->qualifyTerminalName(terminal, device, qualified, status);
  }
  void resolveTerminal(std::u16string_view terminal, const tGUID& device, tGUID& owner, tString& localName,
                       tStatus2& status) const override {
    if (status.isNotFatal()) utilities_->resolveTerminal(terminal, device, owner, localName, status);
  }
  void reservedOperation4(const void* first, const void* second, const void* third, tStatus2& status) const override {
    if (status.isNotFatal()) utilities_->reservedOperation4(first, second, third, status);
  }
  uint32_t isSameTerminal(std::u16string_view a, std::u16string_view b, const tGUID& device,
                          tStatus2& status) const override {
    return status.isFatal() ? 0 : utilities_->isSameTerminal(a, b, device, status);
  }
  void* reservedOperation6(const void* first, const void* second, void* output, uint32_t flag,
                           tStatus2& status) const override {
    return status.isFatal() ? output : utilities_->reservedOperation6(first, second, output, flag, status);
  }
  void* reservedOperation7(const void* first, const void* second, void* output, uint32_t flag,
                           tStatus2& status) const override {
    return status.isFatal() ? output : utilities_->reservedOperation7(first, second, output, flag, status);
  }
  uint64_t reservedOperation8(const void* first, const void* second, const std::array<uint64_t, 2>& third,
                              tStatus2& status) const override {
    return status.isFatal() ? third[1] : utilities_->reservedOperation8(first, second, third, status);
  }
  nKVRTL100::tControlOperation reservedOperation9(const void* first, const void* second,
                                                  tStatus2& status) const override {
    return status.isFatal() ? nKVRTL100::tControlOperation() : utilities_->reservedOperation9(first, second, status);
  }
  void reservedOperation10(const void* first, nKVRTL100::tControlOperation operation, const void* third,
                           tStatus2& status) const override {
    if (status.isNotFatal()) utilities_->reservedOperation10(first, operation, third, status);
  }
  uint64_t reservedOperation11(const void* first, const void* second, const void* third,
                               tStatus2& status) const override {
    return status.isFatal() ? 0 : utilities_->reservedOperation11(first, second, third, status);
  }

 private:
  struct tDestroy {
    void operator()(nKVRTU220::iTerminalUtilities* utilities) const {
      tStatus2 dropped;
      nKVRTU220::tTerminalUtilitiesFactory::destroyTerminalUtilities(utilities, dropped);
    }
  };

  std::unique_ptr<nKVRTU220::iTerminalUtilities, tDestroy> utilities_;
};

}  // namespace nKVPATHR000::nInternal
