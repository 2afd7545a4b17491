#pragma once

#include <array>

#include "kvcore.h"
#include "kvdrvfu/tControlOperation.h"

namespace nKVRTU220 {

// Reads names as parseTerminal does. An operation that fails leaves its outputs alone. The reserved operations raise
// kStatusNotImplemented.
class iTerminalUtilities {
 public:
  virtual ~iTerminalUtilities() = default;

  virtual tCaseInsensitiveBasicString& qualifyTerminalName(std::u16string_view terminal, const tGUID& device,
                                                           tCaseInsensitiveBasicString& qualified,
                                                           tStatus2& status) const = 0;
  virtual tCaseInsensitiveBasicString& qualifyTerminalName(std::string_view terminal, const tGUID& device,
                                                           tCaseInsensitiveBasicString& qualified,
                                                           tStatus2& status) const = 0;
  virtual void resolveTerminal(std::u16string_view terminal, const tGUID& device, tGUID& owner, tString& localName,
                               tStatus2& status) const = 0;
  virtual void reservedOperation4(const void* first, const void* second, const void* third, tStatus2& status) const = 0;
  virtual uint32_t isSameTerminal(std::u16string_view a, std::u16string_view b, const tGUID& device,
                                  tStatus2& status) const = 0;
  virtual void* reservedOperation6(const void* first, const void* second, void* output, uint32_t flag,
                                   tStatus2& status) const = 0;
  virtual void* reservedOperation7(const void* first, const void* second, void* output, uint32_t flag,
                                   tStatus2& status) const = 0;
  virtual uint64_t reservedOperation8(const void* first, const void* second, const std::array<uint64_t, 2>& third,
                                      tStatus2& status) const = 0;
  virtual nKVRTL100::tControlOperation reservedOperation9(const void* first, const void* second,
                                                          tStatus2& status) const = 0;
  virtual void reservedOperation10(const void* first, nKVRTL100::tControlOperation operation, const void* third,
                                   tStatus2& status) const = 0;
  virtual uint64_t reservedOperation11(const void* first, const void* second, const void* third,
                                       tStatus2& status) const = 0;
};

class tTerminalUtilitiesFactory {
 public:
  // Null on an error. The product goes back through destroyTerminalUtilities, which accepts null.
  static iTerminalUtilities* createTerminalUtilities(uint32_t remote, std::u16string_view hostName, tStatus2& status);
  static void destroyTerminalUtilities(iTerminalUtilities* utilities, tStatus2& status);

  struct tRequest {
    uint32_t remote = 0;
    std::u16string hostName;
  };

  // What was last asked for. All hosts share one configuration, so it has no other effect.
  static tRequest lastRequest();
};

}  // namespace nKVRTU220
