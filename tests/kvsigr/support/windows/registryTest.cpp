/*
 * Runs the registry readers and the code page conversion against the Windows API itself, checking
 * the status, the text and the returned lengths.
 */
#include <windows.h>

#include "kvsigr/support/os/operatingSystem.h"
#include "kvsigr/support/registry.h"
#include "tests/support/status.h"
#include "tests/support/tScopedSetting.h"

namespace {

using namespace nKVSIGR100;

TEST(Registry, AKeyThatDoesNotOpenLeavesTheTextAlone) {
  tStatus status;
  tString text = "old";
  readRegistryStringA("SOFTWARE\\kvsigru-no-such-key", "Path", text, status);
  EXPECT_EQ(status.code, kStatusOpenFailed);
  EXPECT_EQ(text.view(), "old");
}

TEST(Registry, AValueOfAnotherTypeAndWithoutANULIsAText) {
  const tScopedSetting privateRegistry("Path", std::nullopt);
  // Six bytes are the three UTF-16 units of the text with no terminator, so the reader has to end
  // the text by the stored length.
  ASSERT_EQ(RegSetKeyValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE", L"Raw", REG_BINARY, L"abc", 6), ERROR_SUCCESS);
  tStatus status;
  tWString text;
  readRegistryStringW(u"SOFTWARE", u"Raw", text, status);
  EXPECT_EQ(status.code, 0);
  EXPECT_TRUE(text == u"abc");
}

TEST(CodePages, ConvertThroughTheSystemsTables) {
  char16_t wide[2] = {};
  char narrow[3] = {};
  // The returned length includes the NUL: one wide character makes 2, and the two bytes of the
  // Japanese letter make 3.
  EXPECT_EQ(nOS::convertText(1252, "\x80", wide, 2), 2U);
  EXPECT_EQ(wide[0], u'\u20AC');
  EXPECT_EQ(nOS::convertText(932, u"\u3042", narrow, 3), 3U);
  EXPECT_STREQ(narrow, "\x82\xA0");
}

}  // namespace
