#include "kvacqfu/device/physicalChannelNames.h"

namespace nKVSMVAI100 {

void parseNameToComponentsW(std::u16string_view name, tCaseInsensitiveBasicString& device,
                            tCaseInsensitiveBasicString& channel, tStatus2& status) {
  constexpr char16_t kSeparator = u'/';
  if (name.starts_with(kSeparator)) name.remove_prefix(1);
  const bool hasTwoParts =
      std::ranges::count(name, kSeparator) == 1 && !name.starts_with(kSeparator) && !name.ends_with(kSeparator);
  if (!require(hasTwoParts, kStatusDeviceNameUnusable, status)) return;

  const size_t separator = name.find(kSeparator);
  device = name.substr(0, separator);
  channel = name.substr(separator + 1);
}

}  // namespace nKVSMVAI100
