/*
 * Checks that a status keeps its first error, or failing that its first warning, along with the
 * place that raised it, and that reportable values can be translated, cloned, compared and
 * streamed. The status cases run once directly and once through a fresh local status that is
 * merged back. The value cases pass through one lambda, with a translator whose fixed words reveal
 * which of its methods were called.
 */
#include <cmath>

#include "kvdiagu/tStatus2Description.h"
#include "kvobmu/tObjectStream.h"
#include "tests/support/status.h"

namespace nKVDIAG100 {
namespace {

// Zero changes nothing and an error replaces a warning, but no later code replaces an error: 5
// then -6 gives -6, while -5 then -6 stays -5.
TEST(Status, TheFirstErrorAndTheFirstWarningStay) {
  const struct {
    int32_t first, second, kept;
  } cases[] = {{0, 5, 5}, {0, -5, -5}, {5, 6, 5}, {5, -6, -6}, {-5, 6, -5}, {-5, -6, -5}, {5, 0, 5}};
  for (const auto& c : cases) {
    tStatus2 raised;
    raise(raised, c.first);
    tStatus2 merged = raised;
    raise(raised, c.second);
    onFreshStatus(merged, [&](tStatus2& local) { raise(local, c.second); });
    EXPECT_STATUS(raised, c.kept);
    EXPECT_STATUS(merged, c.kept);
  }
}

TEST(Status, NamesTheRaisingStatementUntilItsCodeChanges) {
  tStatus2 status;
  // The raise must stay on the next line of code, or the expected number is wrong.
  const uint32_t line = __LINE__ + 1;
  raise(status, 5);
  EXPECT_EQ(status.getLine(), line);
  EXPECT_STREQ(status.getFile(), "tests/platform/core/statusTest.cpp");
  // A raise through the bare code records no place, so the line of the earlier 5 must not be
  // reported for -6.
  raise(status.code(), -6);
  EXPECT_EQ(status.getLine(), 0u);
  // Without clear() the -6 would stay, being the first error.
  raise(status.clear(), -7);
  EXPECT_STATUS(status, -7);
}

class tBracketingTranslator : public iReportableTranslator, public iReportableTranslatorForEmptyContainers {
  KV_CLASS(test::tBracketingTranslator, iReportableTranslatorForEmptyContainers);
  tObject* getInterface(const tClass&, tStatus2&) override { return this; }
  tWString getText(double, tStatus2&) override { return u"f64"; }
  tWString getText(uint32_t, tStatus2&) override { return u"u32"; }
  tWString getText(int32_t, tStatus2&) override { return u"i32"; }
  tWString getText(uint64_t, tStatus2&) override { return u"u64"; }
  tWString getText(const tWString& text, tStatus2&) override { return text; }
  tWString getElementSeparator(tStatus2&) override { return u"|"; }
  tWString getLeadingText(tStatus2&) override { return u"lead"; }
  tWString getRangeSeparator(tStatus2&) override { return u"~"; }
  void prepare(tWString& out, tStatus2&) override { out += u"["; }
  tWString getEmptyText(tStatus2&) override { return u"none"; }
};

TEST(ReportValues, TranslateCloneAndSurviveAStream) {
  tStatus2 status;
  const auto check = [&](const iVariantReportable& value, const char* expected) {
    tBracketingTranslator translator;
    tWString text;
    value.translate(translator, text, status);
    EXPECT_EQ(narrowASCII(text), expected);
    EXPECT_TRUE(cloneAs<iVariantReportable>(value, status)->isEqual(value, status));

    nKVOBM100::tObjectStream stream;
    value.writeExternal(stream, status.code());
    const auto read = newInstanceAs<iVariantReportable>(value.getClass(status.code()), status);
    read->readExternal(stream, status.code());
    EXPECT_TRUE(read->isEqual(value, status)) << expected;
  };
  check(tIntrinsicTypeReportable<double>(2.5, status), "lead[f64");
  check(tIntrinsicTypeReportable<uint32_t>(tVector<uint32_t>{1, 2, 3}, status), "lead[u32|u32|u32");
  // With no elements the translator is asked for its empty text, still after the leading text and
  // prepare().
  check(tIntrinsicTypeReportable<int32_t>(), "lead[none");
  check(tIntrinsicTypeReportable<tWString>(u"ai0", status), "lead[ai0");
  check(tBoundedRangeReportable<double>(-1, 1), "lead[f64~f64");
  EXPECT_OK(status);
}

TEST(ReportValues, AreEqualOnlyInClassAndContent) {
  using tF64 = tIntrinsicTypeReportable<double>;
  tStatus2 status;
  // Content is compared as numbers, not as bits: the two zeros are equal, and NaN differs even
  // from itself.
  EXPECT_TRUE(tF64(0.0, status).isEqual(tF64(-0.0, status), status));
  EXPECT_FALSE(tF64(NAN, status).isEqual(tF64(NAN, status), status));
  EXPECT_FALSE(tF64(1.0, status).isEqual(tF64(tVector<double>{1.0, 2.0}, status), status));
  EXPECT_FALSE(tF64(1.0, status).isEqual(tIntrinsicTypeReportable<uint32_t>(1, status), status));
  EXPECT_OK(status);
}

}  // namespace
}  // namespace nKVDIAG100
