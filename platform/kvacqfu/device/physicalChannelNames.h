#pragma once

#include "kvcore.h"

namespace nKVSMVAI100 {

// Splits "Dev1/ai0", or "/Dev1/ai0", at its one inner slash. A name of any other form gives kStatusDeviceNameUnusable
// and leaves both results alone. Test them with checkAllocation.
void parseNameToComponentsW(std::u16string_view name, tCaseInsensitiveBasicString& device,
                            tCaseInsensitiveBasicString& channel, tStatus2& status);

}  // namespace nKVSMVAI100
