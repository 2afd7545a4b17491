#include <gtest/gtest.h>

#include "tests/system/runHost.h"

namespace {

TEST(HostTask, NamesTheArgumentThatItCannotUse) {
  const std::pair<const char*, const char*> cases[] = {{"task PXI-0000 ai0", "PXI-0000"},
                                                       {"task PXI-8311 ai0 --get ai0:noSuchName", "noSuchName"},
                                                       {"task PXI-8311 ai0 --get 0x13z4", "0x13z4"},
                                                       {"task PXI-8311 ai0 --set sampleRate", "ID=VALUE"}};
  for (const auto& [arguments, named] : cases) {
    const tHostRun run = runHost(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_TRUE(run.printed(named)) << run.output;
  }
}

}  // namespace
