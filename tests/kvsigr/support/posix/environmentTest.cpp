/*
 * Checks settings that are kept in environment variables, and the strictness of the conversion
 * between UTF-8 and UTF-16.
 */
#include <cstdlib>

#include "kvsigr/support/registry.h"
#include "kvsigr/support/textConversion.h"
#include "tests/support/status.h"
#include "tests/support/tScopedSetting.h"

namespace {

using namespace nKVSIGR100;

TEST(Environment, ASettingIsTheVariableOfItsName) {
  // Removes the variable now and puts the former state back at the end, which also undoes the
  // setenv below.
  const tScopedSetting restore("TwoWords", std::nullopt);
  setenv("KVSIGRU_TWO_WORDS", "set", 1);
  tStatus2 status;
  EXPECT_TRUE(readSetting({u"TwoWords", u"default"}, status) == u"set");
}

TEST(Environment, AnUnreadableSettingDoesNotFallBackToItsDefault) {
  // The byte 0xFF occurs nowhere in UTF-8, so the setting exists but cannot be converted.
  const tScopedSetting setting("TwoWords", "\xFF");
  tStatus2 status;
  EXPECT_TRUE(readSetting({u"TwoWords", u"default"}, status).empty());
  EXPECT_STATUS(status, kStatusOpenFailed);
}

TEST(UTF8, ConvertsBothEndsOfEveryLength) {
  // Holds the first and last code points of the one- to four-byte forms, as far as they print, and
  // both neighbours of the surrogate gap.
  const tString narrow = "\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  const tWString wide = u"\x7F\u0080\u07FF\u0800\uD7FF\uE000\uFFFF\U00010000\U0010FFFF";
  tStatus2 status;
  tWString widened;
  tString narrowed;
  toWideString(narrow, widened, status);
  toNarrowString(wide, narrowed, status);
  EXPECT_TRUE(widened == wide);
  EXPECT_EQ(narrowed.view(), narrow.view());
  EXPECT_OK(status);
}

TEST(UTF8, RefusesMalformedText) {
  // In order: a lone continuation byte, a cut sequence, an overlong form, a surrogate, a value
  // above U+10FFFF and a five-byte form.
  for (const char* text :
       {"\x80", "a\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xF8\x88\x80\x80\x80"}) {
    tStatus2 status;
    tWString wide = u"old";
    toWideString(text, wide, status);
    EXPECT_STATUS(status, kStatusNarrowToWideConversionFailed);
    EXPECT_TRUE(wide == u"old");
  }
  for (const char16_t* text : {u"\xD800", u"\xD800z", u"\xD800\xD800", u"\xDC00\xDC00"}) {
    tStatus2 status;
    tString narrow;
    toNarrowString(text, narrow, status);
    EXPECT_STATUS(status, kStatusWideToNarrowConversionFailed);
  }
}

}  // namespace
