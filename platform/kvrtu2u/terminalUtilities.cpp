#include "kvrtu2u/terminalUtilities.h"

#include <mutex>

#include "kvrtu2u/tTerminal.h"

namespace nKVRTU220 {
namespace {

using nKVRTL100::tControlOperation;

template <class Result>
Result refuse(Result emptyResult, tStatus2& status) {
  raise(status, kStatusNotImplemented);
  return emptyResult;
}

class tTerminalUtilities final : public iTerminalUtilities {
 public:
  tCaseInsensitiveBasicString& qualifyTerminalName(std::u16string_view terminal, const tGUID& device,
                                                   tCaseInsensitiveBasicString& qualified,
                                                   tStatus2& status) const override {
    tCaseInsensitiveBasicString name(qualifyTerminal(terminal, device, status));
    if (checkAllocation(name, status)) qualified = std::move(name);
    return qualified;
  }

  tCaseInsensitiveBasicString& qualifyTerminalName(std::string_view terminal, const tGUID& device,
                                                   tCaseInsensitiveBasicString& qualified,
                                                   tStatus2& status) const override {
    const tWString wide = widenBytes(terminal);
    return checkAllocation(wide, status) ? qualifyTerminalName(wide, device, qualified, status) : qualified;
  }

  void resolveTerminal(std::u16string_view terminal, const tGUID& device, tGUID& owner, tString& localName,
                       tStatus2& status) const override {
    const tTerminal parsed = parseTerminal(terminal, device, status);
    tString name(parsed.name);
    if (!checkAllocation(name, status)) return;
    owner = tGUID(parsed.device);
    localName = std::move(name);
  }

  uint32_t isSameTerminal(std::u16string_view a, std::u16string_view b, const tGUID& device,
                          tStatus2& status) const override {
    const bool same = parseTerminal(a, device, status) == parseTerminal(b, device, status);
    return same && status.isNotFatal();
  }

  void reservedOperation4(const void*, const void*, const void*, tStatus2& status) const override {
    raise(status, kStatusNotImplemented);
  }
  void* reservedOperation6(const void*, const void*, void* output, uint32_t, tStatus2& status) const override {
    return refuse(output, status);
  }
  void* reservedOperation7(const void*, const void*, void* output, uint32_t, tStatus2& status) const override {
    return refuse(output, status);
  }
  uint64_t reservedOperation8(const void*, const void*, const std::array<uint64_t, 2>& third,
                              tStatus2& status) const override {
    return refuse(third[1], status);
  }
  tControlOperation reservedOperation9(const void*, const void*, tStatus2& status) const override {
    return refuse(tControlOperation(), status);
  }
  void reservedOperation10(const void*, tControlOperation, const void*, tStatus2& status) const override {
    raise(status, kStatusNotImplemented);
  }
  uint64_t reservedOperation11(const void*, const void*, const void*, tStatus2& status) const override {
    return refuse(uint64_t{0}, status);
  }
};

std::mutex requestMutex;
tTerminalUtilitiesFactory::tRequest request;

}  // namespace

iTerminalUtilities* tTerminalUtilitiesFactory::createTerminalUtilities(uint32_t remote, std::u16string_view hostName,
                                                                       tStatus2& status) {
  const std::lock_guard lock(requestMutex);
  request = {remote, std::u16string(hostName)};
  return create<tTerminalUtilities>(status).release();
}

void tTerminalUtilitiesFactory::destroyTerminalUtilities(iTerminalUtilities* utilities, tStatus2& /*status*/) {
  if (utilities) tDeleter()(utilities);
}

tTerminalUtilitiesFactory::tRequest tTerminalUtilitiesFactory::lastRequest() {
  const std::lock_guard lock(requestMutex);
  return request;
}

}  // namespace nKVRTU220
