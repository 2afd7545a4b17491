#pragma once

#include "kvrtu2u/terminalUtilities.h"
#include "kvsigr/routing/iTerminalUtilities.h"

namespace nKVPATHR000::nInternal {

// Owns the routing platform's terminal utilities. Usable only when its construction left no error.
class tRTUTerminalUtilitiesImpl final : public iTerminalUtilities {
 public:
  tRTUTerminalUtilitiesImpl(bool remote, std::u16string_view hostName, tStatus2& status)
      : utilities_(nKVRTU220::tTerminalUtilitiesFactory::createTerminalUtilities(remote, hostName, status)) {}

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
  uint32_t isSameTerminal(std::u16string_view a, std::u16string_view b, const tGUID& device,
                          tStatus2& status) const override {
    return status.isFatal() ? 0 : utilities_->isSameTerminal(a, b, device, status);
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
