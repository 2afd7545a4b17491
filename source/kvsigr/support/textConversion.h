#pragma once

#include "kvcore.h"
#include "kvoslu/tStatus.h"

namespace nKVSIGR100 {

// The Windows code page of one of the framework's language indices; index 0 is the system's active code page.
uint32_t codePageForIndex(uint32_t index);

// These convert through the active code page, up to the first NUL. A plain pointer serves as the input too, null as an
// empty text. The output stays as it is on any failure, and while the status holds an error.
void toWideString(const tString& narrow, tWString& wide, tStatus& status);
void toWideString(const tString& narrow, tWString& wide, tStatus2& status);
void toNarrowString(const tWString& wide, tString& narrow, tStatus& status);
void toNarrowString(const tWString& wide, tString& narrow, tStatus2& status);

// One byte to one unit, without a code page and with the byte's sign: 0x80 becomes 0xFF80.
tWString widenSignedBytes(std::string_view text);

}  // namespace nKVSIGR100
