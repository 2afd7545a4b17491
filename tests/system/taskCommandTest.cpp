#include <gtest/gtest.h>

#include "tests/system/runHost.h"

namespace {

TEST(HostTask, PrintsEachQueryAsItWasAsked) {
  const tHostRun run = runHost(
      "task PXI-8311 ai0,ai1 --set 0x1344=1000 --set aiCoupling=10045 --set ai1:aiGain=20 --get sampleRate "
      "--get ai1:0x1815 --get aiRangeHigh --get ai1:aiCoupling --get startTriggerTerminal --get "
      "overloadedChannelsExist");
  EXPECT_EQ(run.exitCode, 0);
  // The rate is 703687442 / 42.94967296 / 16384.
  EXPECT_EQ(run.output,
            "sampleRate = 1000.0000003174137\n"
            "ai1:0x1815 = 1\n"
            "aiRangeHigh = 10\n"
            "ai1:aiCoupling = 10045\n"
            "startTriggerTerminal = /Dev1/ai/StartTrigger\n"
            "overloadedChannelsExist = 0\n");
}

TEST(HostTask, PrintsTheRecordsAndTheListsOfAnOutput) {
  const tHostRun run = runHost("task PXI-8311 ao0,ao1 --set ao1:aoGain=-20 --records");
  EXPECT_EQ(run.exitCode, 0);
  for (const char* text :
       {"record AOChannelConfig831x = 2 1 1 2 1 1 2 8 11 ", "\ncommit = >ao/StartTrigger:1 ",
        "\nstart = AOChannelConfig831x:2 ", "\nstop = AOController:3 ", "\nuncommit = DMATransfer:4 "}) {
    EXPECT_TRUE(run.printed(text)) << text << run.output;
  }
}

TEST(HostTask, FailsWithTheCodeOfARefusal) {
  const std::pair<const char*, const char*> cases[] = {
      {"task PXI-8311 ai1,ai0", "-200618"},
      {"task PXI-8311 ai0 --set sampleRate=nan", "-200077"},
      {"task PXI-8322 ai0 --get aoGain", "-200197"},
      {"task USB-8301 ao0 --set sampleRate=44100 --get 0x1344", "-200077"}};
  for (const auto& [arguments, code] : cases) {
    const tHostRun run = runHost(arguments);
    EXPECT_EQ(run.exitCode, 1) << arguments;
    EXPECT_TRUE(run.printed(code)) << run.output;
    EXPECT_FALSE(run.printed("0x1344 = ")) << run.output;
  }
}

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
