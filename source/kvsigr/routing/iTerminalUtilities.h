#pragma once

#include <array>

#include "kvcore.h"
#include "kvdrvfu/tControlOperation.h"

namespace nKVPATHR000 {

// Interprets terminal and channel names. A name that names no device is on `device`.
// While the status holds an error, outputs stay as they are, a query gives 0 and a control operation {0, 0}.
// The library calls none of the reserved operations; only the routing platform knows what their arguments mean.
class iTerminalUtilities {
 public:
  virtual ~iTerminalUtilities() = default;

  // Gives the form "/Dev1/ai/StartTrigger", and returns `qualified`.
  virtual tCaseInsensitiveBasicString& qualifyTerminalName(std::u16string_view terminal, const tGUID& device,
                                                           tCaseInsensitiveBasicString& qualified,
                                                           tStatus2& status) const = 0;
  virtual tCaseInsensitiveBasicString& qualifyTerminalName(std::string_view terminal, const tGUID& device,
                                                           tCaseInsensitiveBasicString& qualified,
                                                           tStatus2& status) const = 0;

  // Splits a name into the device that owns it and the name there, whose case is kept. No terminal, in any case, gives
  // kTerminalNone; an empty name stays empty.
  virtual void resolveTerminal(std::u16string_view terminal, const tGUID& device, tGUID& owner, tString& localName,
                               tStatus2& status) const = 0;

  virtual void reservedOperation4(const void* first, const void* second, const void* third, tStatus2& status) const = 0;

  // Non-zero when both name one terminal of one device.
  virtual uint32_t isSameTerminal(std::u16string_view a, std::u16string_view b, const tGUID& device,
                                  tStatus2& status) const = 0;

  // These two return `output`.
  virtual void* reservedOperation6(const void* first, const void* second, void* output, uint32_t flag,
                                   tStatus2& status) const = 0;
  virtual void* reservedOperation7(const void* first, const void* second, void* output, uint32_t flag,
                                   tStatus2& status) const = 0;
  // Under an error it gives `third[1]`.
  virtual uint64_t reservedOperation8(const void* first, const void* second, const std::array<uint64_t, 2>& third,
                                      tStatus2& status) const = 0;
  virtual nKVRTL100::tControlOperation reservedOperation9(const void* first, const void* second,
                                                          tStatus2& status) const = 0;
  virtual void reservedOperation10(const void* first, nKVRTL100::tControlOperation operation, const void* third,
                                   tStatus2& status) const = 0;
  virtual uint64_t reservedOperation11(const void* first, const void* second, const void* third,
                                       tStatus2& status) const = 0;
};

}  // namespace nKVPATHR000
