#include <gtest/gtest.h>

#include <cmath>

#include "tests/system/runHost.h"

namespace {

double numberPrinted(const tHostRun& run, const std::string& name) {
  const size_t line = run.output.find(name + " = ");
  return line == std::string::npos ? NAN : std::stod(run.output.substr(line + name.size() + 3));
}

TEST(Selfcal, TheHostCalibratesABoardOfEachFamily) {
  const struct {
    const char* model;
    double largestErrorPPM;
    const char* ending;
  } cases[] = {
      // 80 readings wait 1.125 s each, on a clock that starts with the year.
      {"PXI-8312", 10, "date = 2024-01-01 00:01:30 UTC\ntemperature = 31.625 C\n"},
      // 48 readings, and no temperature.
      {"QRT-5531", 10, "date = 2024-01-01 00:00:54 UTC\n"},
      {"PXIe-8346", 20, "date = 2024-01-01 00:00:00 UTC\ntemperature = 31.625 C\n"},
  };
  for (const auto& c : cases) {
    const tHostRun run = runHost(std::string("selfcal ") + c.model);
    SCOPED_TRACE(run.output);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_GT(numberPrinted(run, "error_before_ppm"), 10000);
    EXPECT_LE(numberPrinted(run, "error_after_ppm"), c.largestErrorPPM);
    EXPECT_TRUE(run.output.ends_with(c.ending));
  }
}

TEST(Selfcal, AnUnknownModelIsAUsageError) {
  const tHostRun run = runHost("selfcal PXI-0000");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.printed("PXI-0000")) << run.output;
}

}  // namespace
