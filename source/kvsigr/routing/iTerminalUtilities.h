#pragma once

#include "kvcore.h"

namespace nKVPATHR000 {

// Interprets terminal and channel names. A name that names no device is on `device`.
// While the status holds an error, outputs stay as they are and a query gives 0.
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

  // Non-zero when both name one terminal of one device.
  virtual uint32_t isSameTerminal(std::u16string_view a, std::u16string_view b, const tGUID& device,
                                  tStatus2& status) const = 0;
};

}  // namespace nKVPATHR000
