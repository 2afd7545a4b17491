/*
 * Sets attributes on analog output tasks, verifies them and compares the outcome with fixed
 * expectations. Refused combinations go as a table to the shared refusal helper, which also checks
 * that the task recovers. The remaining tests verify a task and then read the records it produced
 * for the channels, the controller and the DMA transfer. Several of them change the same task
 * afterwards and verify it again, so a value left over from the earlier verification shows up as a
 * failure.
 */
#include "kvacqfu/experts/expressions.h"
#include "tests/kvsigx/device/taskCases.h"

namespace {

constexpr tAttributeID kIdle = kAttributeAOIdleOutputBehavior;
const tTestTask::tChannels kOne{"ao0"}, kTwo{"ao0", "ao1"};

TEST(AOVerification, RefusesWhatTheOutputCannotDo) {
  const tSetting onboardOnly{kAttributeAOExtraFlag, 1};
  // The flag comes first in both USB-8301 cases, so their codes belong to its combination with the
  // second setting. With the flag a buffer of 4096 is refused and the report gives 4095, a size
  // that a later test verifies successfully. 0x1p32 is 4294967296, one more than 32 bits can hold,
  // and 1000 is no multiple of 64, as 1000 / 64 = 15.625.
  expectRefusals({
      {"PXI-8311", kTwo, {{kAttributeAOBufferSize, 0}}, -200462},
      {"PXI-8311", kTwo, {{kAttributeAOBufferSize, 0x1p32}}, -50175},
      {"PXI-8311",
       kTwo,
       {{kAttributeAOBufferSize, 1000}, {kAttributeAOBufferSizeMultiple, 64}},
       -200920,
       "166=#8981; 36=64; 84=1000"},
      {"USB-8301", kOne, {onboardOnly, {kAttributeAORegenerationMode, 10158}}, -200656},
      {"USB-8301", kOne, {onboardOnly, {kAttributeAOBufferSize, 4096}}, -200341, "263=4095; 84=4096"},
      {"PXI-8311",
       kTwo,
       {{kIdle, 12528, "ao1"}, {kAttributeSampleClockTimebaseSource, u"PXI_Star"}},
       -200793,
       "166=#8768; 36=#8768:12528; 197=#8768:12527, 12526"},
      {"PXI-8311", kTwo, {{kAttributeSampleRate, 999}}, -200077, std::nullopt},
      {"PXI-8311", kTwo, {{kAttributeAOMinimum, 11}}, -200077, std::nullopt},
  });
}

TEST(AOVerification, AUserCanOnlyConfirmTheChannelsShareOfTheMemory) {
  tTestTask task("PXI-8311", kTwo);
  ASSERT_OK(task.verify());
  EXPECT_EQ(task.get<uint64_t>(kAttributeAOOnboardBufferSize), 1023u);
  // Setting the very value that the task worked out is accepted. It stays set when a channel goes,
  // but the share of the remaining one is then 2 * (1023 + 1) - 1 = 2047, so the same 1023 is
  // refused.
  task.set(kAttributeAOOnboardBufferSize, 1023);
  EXPECT_OK(task.verify());

  removeChannel(task, u"ao0");
  const tStatus2 status = task.verify();
  EXPECT_STATUS(status, -200077);
  EXPECT_TRUE(reportOf(status).starts_with("1=") && reportOf(status).ends_with("; /; 43=#8971; 36=1023; /; 19=2047"))
      << reportOf(status);
}

TEST(AOChannelConfig, DescribesEachOutputRunningAndIdle) {
  const struct {
    tSettings settings;
    tNumbers expected;  // enabled, driven, gain, pseudo-differential, driven while idle, idle gain, option
  } cases[] = {
      {{}, {1, 1, 8, 0, 0, 17, 0}},
      {{{kAttributeAOGain, -20}, {kIdle, 12528}}, {1, 1, 11, 0, 1, 11, 0}},
      {{{kAttributeAOMinimum, -0.1}, {kAttributeAOMaximum, 0.1}, {kIdle, 12526}}, {1, 1, 14, 0, 1, 17, 0}},
      {{{kAttributeAOInternalFlag, 1}, {kIdle, 12526}}, {1, 0, 8, 0, 0, 17, 0}},
      {{{kAttributeAOTerminalConfiguration, 12529}, {kAttributeChannelOptionFlag, 1}}, {1, 1, 8, 1, 0, 17, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    tTestTask task("PXI-8311", kTwo);
    // Index 1 is the place of ao1, the channel that gets the settings. The record is read after
    // verify(), which is what fills it.
    const auto verified = [&] {
      EXPECT_OK(task.verify());
      const auto r = task.record<tAOChannelConfig831xSettings>();
      return tNumbers{r.channelEnable[1],          r.outputEnable[1],     r.gainCode[1],
                      r.pseudoDifferential[1],     r.idleOutputEnable[1], r.idleGainCode[1],
                      int32_t(r.channelOptionFlag)};
    };
    // The table leaves the channel of its settings empty, so ao1 is named here and ao0 keeps its
    // defaults.
    for (const tSetting& setting : c.settings) task.set("ao1", setting.id, setting.value);
    EXPECT_EQ(verified(), c.expected);
    // A second verification without a change must give the same record.
    EXPECT_EQ(verified(), c.expected);
    removeChannel(task, u"ao1");
    // The place of a removed channel goes back to disabled with gain code 8, also for idling,
    // whatever the case had set. The option flag, which has no index, returns to 0 as well.
    EXPECT_EQ(verified(), (tNumbers{0, 0, 8, 0, 0, 8, 0}));
  }
}

TEST(AODataTransfer, CarriesTheWholeShapeOfTheStream) {
  tTestTask task("PXI-8311", kTwo);
  configure(task, {{kAttributeAcquisitionType, 10123},
                   {kAttributeSampleRate, 44100},
                   {kAttributeAOBufferSizeMultiple, 50},
                   {kAttributeAORegenerationMode, 10158},
                   {kAttributeAOWaitMode, 12525}});
  ASSERT_OK(task.verify());
  const auto r = task.record<tDMATransferSettings>();
  const auto controller = task.record<tAOControllerSettings>();
  tStatus2 status;
  EXPECT_TRUE(r.isOutput && r.continuous && r.bufferSizeMultipleUsed);
  EXPECT_TRUE(r.transferSwitch1 && r.transferSwitch2 && r.transferSwitch3);
  EXPECT_FALSE(r.regenerationAllowed || r.transferSwitch4 || r.usbTransfer || r.usbWord);
  // A scan is 8 bytes because two channels take 4 bytes each. The sample count of 1000 was not set
  // above, and the buffer of 10000 is a multiple of the requested 50.
  EXPECT_EQ((std::vector<uint64_t>{r.scanSize, r.sampleCount, r.bufferSize, r.bufferSizeMultiple, r.waitMode,
                                   r.waitInterval, r.sampleCountCommand}),
            (std::vector<uint64_t>{8, 1000, 10000, 50, 2, 0, 261}));
  EXPECT_NEAR(r.sampleRate, 44100, 1e-4);
  EXPECT_EQ(r.device.words(), task.board().guid().words());
  EXPECT_EQ(r.dmaConfiguration.get(0x10006), 0x10014u);
  EXPECT_EQ(r.dmaConfiguration.getU32(0), 8u);
  // The transfer and the controller refer to each other by primitive ID, so both directions are
  // checked.
  EXPECT_EQ(r.sampleCountPrimitiveID, controller.getRuntimePrimitiveID(status));
  EXPECT_EQ(controller.transferPrimitiveID, r.getRuntimePrimitiveID(status));

  // Bytes 0 to 3 belong to ao0 and must stay zero when ao1 is written. Its sample ends in byte 7,
  // where a negative number such as -5 has the top bit set.
  std::array<uint8_t, 8> scan{};
  task->getChannelInterface<nKVSMVEL200::iOutputProviderExpert>(u"ao1", status)
      ->getOutputExpression()
      ->write(-5, scan, status);
  EXPECT_OK(status);
  EXPECT_EQ(scan[0] | scan[1] | scan[2] | scan[3], 0);
  EXPECT_GE(scan[7], 0x80);
}

TEST(AODataTransfer, TheExtraFlagPlaysOneBufferFromTheDevicesMemory) {
  tTestTask task("USB-8301", kOne);
  configure(task, {{kAttributeAOExtraFlag, 1}, {kAttributeAOBufferSize, 4095}, {kAttributeAcquisitionType, 10123}});
  const auto verified = [&] {
    EXPECT_OK(task.verify());
    const auto r = task.record<tDMATransferSettings>();
    EXPECT_TRUE(r.usbTransfer && r.regenerationAllowed);
    EXPECT_EQ(std::tuple(r.usbWord, r.usbWordCode, r.usbSampleBytes, r.usbSampleCode), std::tuple(6u, 2u, 4u, 2u));
    return std::vector<uint64_t>{r.extraFlag, task.record<tAOChannelConfig831xSettings>().extraFlagValue, r.continuous,
                                 r.sampleCount};
  };
  EXPECT_EQ(verified(), (std::vector<uint64_t>{1, 1, 0, 4095}));
  tStatus2 status;
  // The buffer size and the acquisition type stay set, so the change comes from the flag alone.
  // With it the transfer is finite and its sample count is the buffer size, 4095; without it the
  // requested 10123 makes the transfer continuous again, with 1000 samples.
  task->reset(u"", kAttributeAOExtraFlag, status);
  EXPECT_EQ(verified(), (std::vector<uint64_t>{0, 0, 1, 1000}));
}

}  // namespace
