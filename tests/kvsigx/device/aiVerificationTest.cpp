/*
 * Runs analog input tasks on emulated boards and checks what verify makes of their settings: a
 * refusal with its code and report items, or the records and attributes that result. Much of it is
 * tables of model, settings and expected outcome, because a setting that one model accepts is
 * refused or adjusted by another. The records have to describe the task as it is at the latest
 * verify, so several tests change a task between two verifies, or verify twice, to show that
 * nothing old is kept. Only the faults test starts its task.
 */
#include "emulator/faults.h"
#include "kvacqfu/experts/expressions.h"
#include "tests/kvsigx/device/taskCases.h"

namespace {

constexpr tAttributeID kCondition = kAttributeAIDataTransferRequestCondition;
constexpr tAttributeID kThreshold = kAttributeAIDataTransferCustomThreshold;
constexpr tAttributeID kDecimation = kAttributeAILowRateDecimationEnable;
constexpr tAttributeID kInput = kAttributeAIInternalChannel;
constexpr tAttributeID kCurrent = kAttributeAIExcitationValue;
constexpr tAttributeID kTerminals = kAttributeAITerminalConfiguration;
// Two channels are the fewest that can disagree. A setting that names one of them leaves the other
// at its default, while a setting without a channel name reaches both.
const tTestTask::tChannels kTwo{"ai0", "ai1"};

// Condition 12577 and the custom threshold belong together, and either one alone is refused:
// -200944 for a threshold without the condition, -200943 for the condition without a threshold.
// The PXI-8322 does not take 12577 at all and answers -200355. Both settings also have to be the
// same on the task's channels, or the answer is -200106.
TEST(AIVerification, RefusesTransferRequestsThatDoNotFit) {
  // The limits differ by model: 1000 is too much for the PXI-8322XRA but fine on the PXI-8311, and
  // 4096 is one more than the PXI-8346 accepts. Rounding 0xFFFFFFFF up to a multiple of 64 would
  // wrap to 0 in 32 bits, so it has to be refused and not come out as a small threshold.
  expectRefusals({
      {"PXI-8311", kTwo, {{kThreshold, 100}}, -200944, "122=#6283"},
      {"PXI-8322XRA", kTwo, {{kThreshold, 100}}, -200944, "122=#6283"},
      {"PXI-8311", kTwo, {{kCondition, 12577}}, -200943, "122=#8972"},
      {"PXI-8311", kTwo, {{kCondition, 10237, "ai1"}}, -200106, "44=#6283"},
      {"PXI-8322", kTwo, {{kCondition, 10237, "ai0"}}, -200106, "44=#6283"},
      // Both round to 128.
      {"PXI-8311", kTwo, {{kCondition, 12577}, {kThreshold, 100}, {kThreshold, 101, "ai1"}}, -200106, "44=#8972"},
      {"PXI-8322", kTwo, {{kCondition, 12577}}, -200355, "43=#6283; 36=#6283:12577"},
      {"PXI-8322XRA", kTwo, {{kCondition, 12577}, {kThreshold, 1000}}, -200077, "133=#8972"},
      {"PXI-8346", kTwo, {{kCondition, 12577}, {kThreshold, 4096}}, -200077, "133=#8972"},
      {"PXI-8311", kTwo, {{kCondition, 12577}, {kThreshold, 0xFFFFFFFFu}}, -200077, "133=#8972"},
  });
}

TEST(AIVerification, RefusesChannelsThatDisagree) {
  // Each decimation row sets the opposite of the model's default, which is on for the PXI-8311 and
  // off for the PXI-8322XRA; the default value itself would cause no conflict. The PXI-8315
  // compares channels in pairs, ai0 with ai1 and ai2 with ai3. Its first row breaks two rules at
  // once, coupling and internal channel, and a single error reports both, with the higher channel
  // of the pair first.
  expectRefusals({
      {"PXI-8311", kTwo, {{kAttributeAIRaw24BitMode, 1, "ai1"}}, -200959},
      {"PXI-8311", kTwo, {{kDecimation, 0, "ai0"}}, -200106, "44=#8852"},
      {"PXI-8322XRA", kTwo, {{kDecimation, 1, "ai0"}}, -200106, "44=#8852"},
      {"PXI-8346", kTwo, {{kAttributeAIAnalogTriggerDelayOption, 1, "ai1"}}, -200106, "44=#12221"},
      {"PXI-8311", kTwo, {{kInput, u"_ao0_vs_ao0neg", "ai0"}, {kInput, u"_ao1_vs_ao1neg", "ai1"}}, -200677},
      {"PXIe-8347", kTwo, {{kInput, u"_5Vref_vs_aignd", "ai0"}, {kInput, u"_aignd_vs_aignd", "ai1"}}, -200677},
      {"PXI-8322", kTwo, {{kInput, u"_5Vref_vs_aignd", "ai0"}, {kInput, u"_aignd_vs_aignd", "ai1"}}, -200677},
      {"PXI-8322", {"ai0", "ai2"}, {{kInput, u"_aignd_vs_aignd"}}, -200675},
      {"PXI-8322", kTwo, {{kInput, u"_aignd_vs_aignd", "ai0"}}, -200676},
      {"PXI-8315",
       {"ai1", "ai2", "ai3"},
       {{kAttributeAICoupling, 10045, "ai3"}, {kInput, u"_aignd_vs_aignd", "ai2"}},
       -201467,
       "[304]; 176=3; 166=#100; 83=#100:10045; /; 176=2; 166=#100; 83=#100:10050; /; "
       "176=3; 166=#8600; 83=_external_channel; /; 176=2; 166=#8600; 83=_aignd_vs_aignd; /"},
      {"PXI-8315",
       kTwo,
       {{kTerminals, 10106, "ai0"}},
       -201467,
       "[304]; 176=1; 166=#4247; 83=#4247:12529; /; 176=0; 166=#4247; 83=#4247:10106; /"},
  });
  // ai1 and ai2 are neighbours but belong to different pairs, and the partner of each is not in
  // the task, so their couplings may differ.
  tTestTask unpaired("PXI-8315", {"ai1", "ai2"});
  unpaired.set("ai2", kAttributeAICoupling, 10045);
  EXPECT_OK(unpaired.verify());
}

TEST(AIVerification, RefusesWhatTheFrontEndOrTheClockCannotDo) {
  // Excitation current needs terminal configuration 12529, so the first two rows, which ask for
  // 10106, end in the same report items. In the second row source 10167 does not excuse the
  // current.
  const std::string terminals = "; /; 166=#4247; 36=#4247:10106; 250=#4247:12529";
  // An explicit request for decimation that cannot be met is refused with -201097, whereas the
  // default gives way quietly: the PXI-8311 at 204800 simply reads back 0 in a later test. 204801
  // is one above the highest rate used here with success. At 500, the boards with a decimation
  // filter answer -201001 when it is off, but the USB-8301 reports a plain range error.
  expectRefusals({
      {"PXI-8311", kTwo, {{kTerminals, 10106}, {kCurrent, 0.01, "ai1"}}, -200817, "166=#6133; 36=0.01" + terminals},
      {"PXI-8311",
       kTwo,
       {{kTerminals, 10106}, {kCurrent, 0.003}, {kAttributeAIExcitationSource, 10167}},
       -200817,
       "166=#6133; 36=0.003" + terminals},
      {"PXI-8311", kTwo, {{kDecimation, 1}}, -201097},
      {"PXI-8322", kTwo, {{kDecimation, 1}, {kAttributeSampleRate, 2000}}, -201097},
      {"PXI-8311", kTwo, {{kAttributeSampleRate, 204801}}, -200077, std::nullopt},
      {"PXI-8346", kTwo, {{kAttributeSampleRate, 500}, {kDecimation, 0}}, -201001, std::nullopt},
      {"PXI-8322XRA", kTwo, {{kAttributeSampleRate, 500}}, -201001, std::nullopt},
      {"USB-8301", kTwo, {{kAttributeSampleRate, 500}}, -200077, std::nullopt},
      {"PXI-8311", kTwo, {{kAttributeAIMinimum, -50, "ai1"}}, -200077, std::nullopt},
  });
}

TEST(AIVerification, RefusesBufferSizesThatDoNotFit) {
  // Packed samples take three bytes, so four of them fill three 32-bit words. 1001 samples are
  // refused and the report offers 1004, the next multiple of 4.
  const tSetting packed{kAttributeAIRaw24BitMode, 1};
  // 0x1p32 is the first size that no longer fits in 32 bits, and it must be refused instead of
  // being cut to 0. The last rows fail because the user's size is not a multiple of the user's own
  // step: 1000 / 64 and 10000 / 3 both leave a remainder.
  expectRefusals({
      {"PXI-8311", kTwo, {{kAttributeAIBufferSize, 0}}, -200608},
      {"PXI-8322", kTwo, {{kAttributeAIBufferSize, 0}}, -200608},
      {"PXI-8311", kTwo, {{kAttributeAIBufferSize, 0x1p32}}, -50175},
      {"PXI-8322", kTwo, {{kAttributeAIBufferSize, 0x1p32}}, -50175},
      {"PXI-8311", kTwo, {{kAttributeAIBufferSizeMultiple, 0x1p32}}, -50175},
      {"PXI-8311", kTwo, {packed, {kAttributeAIBufferSize, 1001}}, -200763, "166=#6252; 36=1001; 277=1004"},
      {"PXI-8311",
       kTwo,
       {packed, {kAttributeSamplesPerChannel, 1001}},
       -200837,
       "166=#8577; 36=2; 166=#4880; 36=1001; 277=1004"},
      {"PXI-8311",
       kTwo,
       {{kAttributeAIBufferSize, 1000}, {kAttributeAIBufferSizeMultiple, 64}},
       -200920,
       "166=#8980; 36=64; 84=1000"},
      {"PXI-8322",
       kTwo,
       {{kAttributeAIBufferSize, 10000}, {kAttributeAIBufferSizeMultiple, 3}},
       -200920,
       "166=#8980; 36=3; 84=10000"},
  });
}

// In each case the first settings are legal by themselves and the later one clashes with them. The
// last case has the terminals that forbid a current, and passes until a current is asked for.
TEST(AIVerification, AConflictIsFoundWhenOnlyOneSideChanged) {
  const struct {
    const char* model;
    tSettings first;
    tSetting then;
    int32_t code;
  } cases[] = {
      {"PXI-8311", {{kInput, u"_5Vref_vs_aignd"}}, {kInput, u"_aignd_vs_aignd", "ai1"}, -200677},
      {"PXI-8322", {{kInput, u"_5Vref_vs_aignd"}}, {kInput, u"_aignd_vs_aignd", "ai1"}, -200677},
      {"PXI-8311", {{kTerminals, 10106}, {kAttributeAIExcitationSource, 10230}}, {kCurrent, 0.004}, -200817},
  };
  for (const auto& c : cases) {
    tTestTask task(c.model, kTwo);
    configure(task, c.first);
    // This verify accepts the first settings, so at the next one only c.then is new. The check
    // must still compare it with the values that did not change.
    EXPECT_OK(task.verify());
    configure(task, {c.then});
    EXPECT_STATUS(task.verify(), c.code) << c.model;
  }
}

// Condition 10237 gives a threshold that depends on the model: 1024, 2048 or 512. A custom one is
// rounded up to a multiple of 64 on the PXI-8311, so 1000 becomes 1024 while 1984 = 31 * 64 stays;
// the PXI-8346 keeps 4095 as it is.
TEST(AIVerification, SetsTheTransferThreshold) {
  const struct {
    const char* model;
    tSettings settings;
    uint32_t threshold;
  } cases[] = {
      {"PXI-8311", {}, 0},
      {"PXI-8311", {{kCondition, 10237}}, 1024},
      {"PXI-8346", {{kCondition, 10237}}, 2048},
      {"PXI-8322XRA", {{kCondition, 10237}}, 512},
      {"PXI-8311", {{kCondition, 12577}, {kThreshold, 1000}}, 1024},
      {"PXI-8311", {{kCondition, 12577}, {kThreshold, 1984}}, 1984},
      {"PXI-8346", {{kCondition, 12577}, {kThreshold, 4095}}, 4095},
      {"PXI-8322XRA", {{kCondition, 12577}, {kThreshold, 100}}, 128},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    tTestTask task(c.model, kTwo);
    configure(task, c.settings);
    ASSERT_OK(task.verify());
    // A task has the channel record of its own family only, so the 8322 record is looked for
    // first.
    EXPECT_EQ(task.hasRecord<tAIChannelConfig8322Settings>()
                  ? task.record<tAIChannelConfig8322Settings>().transferThreshold
                  : task.record<tAIChannelConfig831xSettings>().transferThreshold,
              c.threshold);
    // The rounded value is also written back to the attribute, so the user reads what the board
    // really gets.
    EXPECT_EQ(task.get<uint32_t>("ai1", kThreshold), c.threshold);
    // Without any transfer setting both the threshold and the mode stay 0; either kind of request
    // turns on mode 3.
    EXPECT_EQ(task.record<tAIControllerSettings>().transferMode, c.settings.empty() ? 0 : 3);
  }
}

// Decimation reads back as 1 only where the clock really uses it: the PXI-8346 has it at 100 but
// not at 2000, with no setting from the user. The delay in samples depends on the rate even while
// decimating, as 1600 and 1601 show.
TEST(AIVerification, PublishesTheDecimationAndTheFilterDelay) {
  const struct {
    const char* model;
    double rate;
    tSettings settings;
    uint32_t decimation;
    double delaySamples;
  } cases[] = {
      {"PXI-8311", 1600, {}, 1, 32.48439},
      {"PXI-8311", 1601, {}, 1, 33.46886},
      {"PXI-8311", 6400, {{kDecimation, 0}}, 0, 35.68218},
      {"PXI-8311", 204800, {}, 0, 64.21822},
      {"PXI-8346", 2000, {}, 0, 64.0},
      {"PXI-8346", 100, {}, 1, 33.12},
      {"USB-8302", 51200, {}, 0, 39.0},
      {"PXI-8322", 51200, {}, 0, 38.7},
      {"PXI-8322XRA", 1000, {{kDecimation, 1}}, 1, 32.0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    tTestTask task(c.model, kTwo);
    // Only ai0 is switched to samples. ai1 keeps its default unit of seconds, so one verify covers
    // both conversions.
    configure(task, {{kAttributeSampleRate, c.rate}, {kAttributeAIFilterDelayUnits, 10286, "ai0"}});
    configure(task, c.settings);
    // The first round writes the decimation and the delay back into the attributes. The second
    // shows that these results are not taken for user settings.
    for (int round = 0; round < 2; ++round) {
      ASSERT_OK(task.verify());
      EXPECT_EQ(task.get<uint32_t>("ai1", kDecimation), c.decimation);
      EXPECT_EQ(task.get<double>("ai0", kAttributeAIFilterDelay), c.delaySamples);
      // The divisor is the rate read back from the task, which may differ slightly from c.rate
      // because the clock has a finite step.
      EXPECT_EQ(task.get<double>("ai1", kAttributeAIFilterDelay),
                c.delaySamples / task.get<double>(kAttributeSampleRate));
    }
  }
}

// verifyTiming stops short of a full verify: it plans the clock, but the lists of operations stay
// empty. The PXI-8311 already has its filter delay by then, while the PXI-8322 still shows 0.
TEST(AIVerification, VerifyTimingPlansTheRateButListsNothing) {
  for (const auto& [model, delay] : {std::pair{"PXI-8311", 32.48439}, {"PXI-8322", 0.0}}) {
    tTestTask task(model, kTwo);
    configure(task, {{kAttributeSampleRate, 1000}, {kAttributeAIFilterDelayUnits, 10286}});
    ASSERT_OK(task.verifyTiming());
    // 13107200 is the timebase of an 8322 board at 51200. A timebase that is neither of these two
    // values shows that the rate of 1000 has been planned.
    EXPECT_NE(task.get<double>(kAttributeSampleClockTimebaseRate), 26214400.0);
    EXPECT_NE(task.get<double>(kAttributeSampleClockTimebaseRate), 13107200.0);
    EXPECT_EQ(task.get<double>(kAttributeAIFilterDelay), delay);
    EXPECT_EQ(allLists(task), "");
  }
}

TEST(AIChannelConfig, The831xRecordDescribesTheChannelsThatTheTaskHasNow) {
  // ai2 is left out on purpose, so its slot shows what an unused channel gets between used ones.
  // Record slots go by physical channel and not by position in the task.
  tTestTask task("PXI-8312", {"ai0", "ai1", "ai3"});
  configure(task, {{kTerminals, 10106, "ai0"},
                   {kAttributeAIGain, -20, "ai0"},
                   {kCurrent, 0.012, "ai1"},
                   {kAttributeAIMinimum, -1, "ai1"},
                   {kAttributeAIMaximum, 1, "ai1"},
                   {kAttributeAICoupling, 10045, "ai3"},
                   {kAttributeAIGain, 30, "ai3"},
                   {kCurrent, 0.004, "ai3"},
                   {kInput, u"_5VREF_vs_aignd", "ai3"},
                   {kAttributeSwitch29FC, 1, "ai3"}});
  ASSERT_OK(task.verify());
  // This is a copy, so it has to be fetched again after the next verify.
  auto record = task.record<tAIChannelConfig831xSettings>();
  EXPECT_EQ(numbers(record.channelEnable), (tNumbers{1, 1, 0, 1}));
  EXPECT_EQ(numbers(record.internalChannel), (tNumbers{0, 0, 0, 1}));
  EXPECT_EQ(numbers(record.acCoupling), (tNumbers{0, 0, 0, 1}));
  EXPECT_EQ(numbers(record.iepeEnable), (tNumbers{0, 1, 0, 1}));
  // Code 1 stands for 0.012 and code 0 for 0.004; channels without a current get 2. A zero here
  // therefore does not mean off, which is what iepeEnable is for.
  EXPECT_EQ(numbers(record.iepeCurrentCode), (tNumbers{2, 1, 2, 0}));
  // ai1 sets no gain, only a range of -1 to 1, and its code follows from that range.
  EXPECT_EQ(numbers(record.gainCode), (tNumbers{11, 5, 8, 3}));
  EXPECT_EQ(numbers(record.pseudoDifferential), (tNumbers{0, 1, 0, 1}));
  EXPECT_EQ(record.internalReferenceMode, 1);
  EXPECT_EQ(record.switch29FC, 1u);
  // 4096 / 3 rounded down is 1365, so the value is per channel.
  EXPECT_EQ(task.get<uint64_t>(kAttributeAIOnboardBufferSize), 1365u);

  // ai3 was the only channel with an internal source, AC coupling and the switch. After its
  // removal slot 3 must hold the same values as the unused ai2 did, and the settings shared by the
  // board must fall back to 0.
  removeChannel(task, u"ai3");
  ASSERT_OK(task.verify());
  record = task.record<tAIChannelConfig831xSettings>();
  EXPECT_EQ((tNumbers{record.channelEnable[3], record.internalChannel[3], record.acCoupling[3], record.iepeEnable[3],
                      record.iepeCurrentCode[3], record.gainCode[3], record.pseudoDifferential[3]}),
            (tNumbers{0, 0, 0, 0, 2, 8, 0}));
  EXPECT_EQ(record.internalReferenceMode, 0);
  EXPECT_EQ(record.switch29FC, 0u);
  // Two channels are left, at four bytes for each unpacked sample.
  EXPECT_EQ(task.record<tDMATransferSettings>().scanSize, 8u);
  // The period in units of 100 ns, times the channels.
  EXPECT_EQ(task.get<uint32_t>(kAttributeAIDividerWord3), 97u);
}

// Only ai0 is in use, so back() is an unused slot. Its start values depend on the model: the
// PXI-8346 begins AC coupled, and pseudoDifferential is 1 here although the PXI-8312 has 0.
TEST(AIChannelConfig, UnusedChannelsStartAsTheModelDoes) {
  for (const auto& [model, acCoupling] : {std::pair{"PXI-8346", 1}, {"PXI-8345", 0}, {"USB-8302", 0}}) {
    tTestTask task(model, {"ai0"});
    ASSERT_OK(task.verify());
    EXPECT_EQ(task.record<tAIChannelConfig831xSettings>().acCoupling.back(), acCoupling) << model;
    EXPECT_EQ(task.record<tAIChannelConfig831xSettings>().pseudoDifferential.back(), 1) << model;
  }
}

// 0.0021 has current code 2, the same as no current, so iepeEnable alone tells the two apart. ai2
// asks for the same current as ai1, but source 10167 keeps it off.
TEST(AIChannelConfig, TheSmallCurrentOfTheUSBDevicesSharesItsCodeWithNone) {
  tTestTask task("USB-8301", {"ai0", "ai1", "ai2"});
  configure(task, {{kCurrent, 0.0021, "ai1"}, {kCurrent, 0.0021, "ai2"}, {kAttributeAIExcitationSource, 10167, "ai2"}});
  ASSERT_OK(task.verify());
  EXPECT_EQ(numbers(task.record<tAIChannelConfig831xSettings>().iepeEnable), (tNumbers{0, 1, 0, 0}));
  EXPECT_EQ(numbers(task.record<tAIChannelConfig831xSettings>().iepeCurrentCode), (tNumbers{2, 2, 2, 2}));
}

TEST(AIChannelConfig, InternalSourcesAndSwitches) {
  const tSetting on2A0E{kAttributeSwitch2A0E, 1, "ai1"}, on2FB9{kAttributeSwitch2FB9, 1, "ai1"};
  // On the PXI-8311 the switch of ai1 counts in the second row, where ai1 is internal, and not in
  // the third, where only ai0 is. On the PXIe-8347 an internal source decides the switches and
  // overrides the user: _5Vref_vs_aignd turns on 2FB9 though 2A0E was set, and _ref_sqwv_vs_aignd
  // does the reverse. Without an internal source both follow the user.
  const struct {
    const char* model;
    tSettings settings;
    tNumbers expected;  // ai0 internal, ai1 internal, reference mode, 2A0E, 2FB9, channel0ACWith2A0D
  } cases[] = {
      {"PXI-8311", {{kInput, u"_ao0_vs_ao0neg"}}, {1, 1, 2, 0, 0, 0}},
      {"PXI-8311", {{kInput, u"_ao1_vs_ao1neg", "ai1"}, on2A0E}, {0, 1, 3, 1, 0, 0}},
      {"PXI-8311", {{kInput, u"_aignd_vs_aignd", "ai0"}, on2A0E}, {1, 0, 0, 0, 0, 0}},
      {"PXIe-8347", {{kInput, u"_5Vref_vs_aignd"}, on2A0E}, {1, 1, 0, 0, 1, 0}},
      {"PXIe-8347", {{kInput, u"_ref_sqwv_vs_aignd"}, on2FB9}, {1, 1, 0, 1, 0, 0}},
      {"PXIe-8347", {on2A0E, on2FB9}, {0, 0, 0, 1, 1, 0}},
      {"PXI-8311", {{kAttributeSwitch2A0D, 1, "ai1"}}, {1, 1, 0, 0, 0, 0}},
      {"PXI-8346", {{kAttributeSwitch2A0D, 0, "ai1"}}, {0, 0, 0, 0, 0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    tTestTask task(c.model, kTwo);
    const auto verified = [&] {
      EXPECT_OK(task.verify());
      const auto r = task.record<tAIChannelConfig831xSettings>();
      return tNumbers{r.internalChannel[0],  r.internalChannel[1],  r.internalReferenceMode,
                      int32_t(r.switch2A0E), int32_t(r.switch2FB9), int32_t(r.channel0ACWith2A0D)};
    };
    configure(task, c.settings);
    // The second verify has no new settings and must give the same record.
    EXPECT_EQ(verified(), c.expected);
    EXPECT_EQ(verified(), c.expected);
    tStatus2 status;
    // With each setting of the case reset, all six values have to return to 0, so no switch or
    // reference mode outlives the setting that caused it.
    for (const tSetting& setting : c.settings) task->reset(u"", setting.id, status);
    EXPECT_EQ(verified(), tNumbers(6, 0));
  }
}

// The limit belongs to the lower band: 102400 is still band 1 and 102401 is band 2. The PXIe-8346
// stays at 0 even at 204800.
TEST(AIChannelConfig, OnlyThe8347GroupHasCalibrationRateBands) {
  for (const auto& [model, rate, band] : {std::tuple{"PXIe-8347", 102400, 1},
                                          {"PXIe-8342", 102401, 2},
                                          {"PXIe-8349", 204800, 2},
                                          {"PXIe-8346", 204800, 0}}) {
    tTestTask task(model, {"ai0"});
    task.set(kAttributeSampleRate, rate);
    ASSERT_OK(task.verify());
    EXPECT_EQ(task.record<tAIChannelConfig831xSettings>().calibrationRateBand, band) << model;
  }
}

// Unlike the 831x record, this one stores DC coupling, so the AC coupled ai2 is 0 and the unused
// ai3 is 1.
TEST(AIChannelConfig, The8322RecordDescribesTheChannelsThatTheTaskHasNow) {
  tTestTask task("PCI-8324", {"ai0", "ai1", "ai2"});
  configure(task, {{kCurrent, 0.003},
                   {kAttributeAIExcitationSource, 10167, "ai1"},
                   {kAttributeAICoupling, 10045, "ai2"},
                   {kInput, u"_5Vref_vs_aignd", "ai2"}});
  ASSERT_OK(task.verify());
  auto record = task.record<tAIChannelConfig8322Settings>();
  EXPECT_EQ(numbers(record.channelEnable), (tNumbers{1, 1, 1, 0}));
  EXPECT_EQ(numbers(record.dcCoupling), (tNumbers{1, 1, 0, 1}));
  EXPECT_EQ(numbers(record.iepeEnable), (tNumbers{1, 0, 1, 0}));
  EXPECT_EQ(numbers(record.internalChannel), (tNumbers{0, 0, 1, 0}));
  EXPECT_EQ(record.internalSource, 1);
  // The desired 0.003 is raised to 0.004, and source 10167 makes the actual current of ai1 zero.
  EXPECT_EQ(task.get<double>("ai0", kCurrent), 0.004);
  EXPECT_EQ(task.get<double>("ai1", kCurrent), 0.0);
  EXPECT_EQ(task.get<uint64_t>(kAttributeAIOnboardBufferSize), 341u);

  removeChannel(task, u"ai2");
  // The new source brings the current of ai1 back although it read 0.0 a moment ago, so verify
  // must start from the desired 0.003 and not from the last actual value.
  configure(task, {{kInput, u"_aignd_vs_aignd"}, {kAttributeAIExcitationSource, 10200, "ai1"}});
  ASSERT_OK(task.verify());
  record = task.record<tAIChannelConfig8322Settings>();
  EXPECT_EQ(numbers(record.channelEnable), (tNumbers{1, 1, 0, 0}));
  EXPECT_EQ(numbers(record.dcCoupling), (tNumbers{1, 1, 1, 1}));
  EXPECT_EQ(numbers(record.iepeEnable), (tNumbers{1, 1, 0, 0}));
  EXPECT_EQ(numbers(record.internalChannel), (tNumbers{1, 1, 0, 0}));
  EXPECT_EQ(record.internalSource, 0);
}

// Pretrigger samples move the read position to 12578 and turn overwriting on, although the user
// set neither. Stream kind 4 belongs to the 831x boards and 0 to the 8322 family, and the last
// four words are filled only for USB.
TEST(AIDataTransfer, EachFamilySendsItsOwnSettings) {
  const tSettings pretrigger{{kAttributeReferenceTriggerType, 10150},
                             {kAttributeReferenceTriggerPretriggerSamples, 100}};
  const struct {
    const char* model;
    tSettings settings;
    // read position, USB pretrigger, stream kind, pretrigger, overwrite, the four USB settings
    std::vector<uint32_t> expected;
  } cases[] = {
      {"PXI-8311", {}, {10425, 0, 4, 0, 0, 0, 0, 0, 0}},
      {"PXI-8311", pretrigger, {12578, 0, 4, 100, 1, 0, 0, 0, 0}},
      {"USB-8302", pretrigger, {12578, 1, 4, 100, 1, 4, 2, 4, 2}},
      {"PXI-8322", {}, {0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"PXI-8322", pretrigger, {12578, 0, 0, 100, 1, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "case " << &c - cases);
    tTestTask task(c.model, kTwo);
    configure(task, c.settings);
    ASSERT_OK(task.verify());
    const auto r = task.record<tDMATransferSettings>();
    EXPECT_EQ((std::vector<uint32_t>{uint32_t(r.readPosition), r.usbPretrigger, r.streamKind, r.pretriggerSamples,
                                     r.overwrite, r.usbWord, r.usbWordCode, r.usbSampleBytes, r.usbSampleCode}),
              c.expected);
    EXPECT_EQ(task.get<int32_t>(kAttributeAIOverwriteMode), r.overwrite ? 10252 : 10159);
    EXPECT_TRUE(r.transferSwitch1 && r.transferSwitch2 && r.bufferKind == 3 && r.sampleCount == 1000);
    EXPECT_EQ(r.device.words(), task.board().guid().words());
    EXPECT_EQ(r.sampleRate, task.get<double>(kAttributeSampleRate));
    EXPECT_EQ(r.dmaConfiguration.get(0x10006), 0x10015u);
    // This key is present only for packed samples, where it holds 0x10002.
    EXPECT_EQ(r.dmaConfiguration.get(0x10001), std::nullopt);
    tStatus2 status;
    // The controller refers to its stream by ID, and a mismatch would tie it to the wrong
    // transfer.
    EXPECT_EQ(task.record<tAIControllerSettings>().transferPrimitiveID, task->getStream(status)->primitiveID);
  }
}

TEST(AIDataTransfer, TheBufferFollowsTheUserOrElseTheFramework) {
  for (const char* model : {"PXI-8311", "PXI-8322"}) {
    SCOPED_TRACE(model);
    tTestTask task(model, kTwo);
    // No buffer size is set yet, so the result comes from the framework: 2100 is the first
    // multiple of 100 that is not below the rate of 2050.
    configure(task, {{kAttributeAcquisitionType, 10123},
                     {kAttributeSampleRate, 2050},
                     {kAttributeAIBufferSizeMultiple, 100},
                     {kAttributeAIWaitModeInterval, 0.0125}});
    ASSERT_OK(task.verify());
    auto record = task.record<tDMATransferSettings>();
    EXPECT_EQ(task.get<uint64_t>(kAttributeAIBufferSize), 2100u);
    EXPECT_TRUE(record.continuous && record.overwrite && record.bufferSizeMultipleUsed);
    // The interval of 0.0125 s is stored as 12 whole milliseconds.
    EXPECT_EQ(std::pair(record.waitMode, record.waitInterval), std::pair(3u, uint64_t{12}));

    // The user's 700 is a multiple of 100 and is taken as it is, though smaller than the
    // framework's choice. Wait mode 12524 has no use for an interval, so the record gets 0 while
    // the attribute is still set.
    configure(task, {{kAttributeAIBufferSize, 700}, {kAttributeAIOverwriteMode, 10159}, {kAttributeAIWaitMode, 12524}});
    ASSERT_OK(task.verify());
    record = task.record<tDMATransferSettings>();
    EXPECT_EQ(record.bufferSize, 700u);
    EXPECT_FALSE(record.overwrite);
    EXPECT_EQ(std::pair(record.waitMode, record.waitInterval), std::pair(4u, uint64_t{0}));
  }
}

TEST(AIDataTransfer, PackedSamplesTakeThreeBytesEach) {
  tTestTask task("PXI-8311", kTwo);
  task.set(kAttributeAIRaw24BitMode, 1);
  ASSERT_OK(task.verify());
  const auto record = task.record<tDMATransferSettings>();
  EXPECT_EQ(record.scanSize, 6u);
  EXPECT_EQ(record.dmaConfiguration.getU32(0), 6u);
  EXPECT_EQ(record.dmaConfiguration.getU32(1), 4u);
  EXPECT_EQ(record.dmaConfiguration.get(0x10001), 0x10002u);
  EXPECT_EQ(task.record<tAIChannelConfig831xSettings>().packedSampleFormat, 1u);

  tStatus2 status;
  // ai1 has the last three bytes, lowest first, which is 0x400000. That is half of 2^23, and half
  // of the full scale of 10 is 5.0.
  const uint8_t scan[] = {0, 0, 0, 0, 0, 0x40};
  auto* provider = task->getChannelInterface<nKVSMVEL200::iInputProviderExpert>(u"ai1", status);
  EXPECT_EQ(provider->getInputExpression(status)->evaluate(scan, status), 5.0);
}

TEST(AIDataTransfer, ALateAnalogTriggerNeedsMorePretriggerSamples) {
  // The trigger delay of 64 samples is in the channel record in both cases, but only trigger type
  // 10099 adds it to the pretrigger count: 100 + 64 = 164. The transfer and the controller have to
  // agree on the sum.
  for (const auto& [type, pretrigger] : {std::pair{10099, 164u}, {10150, 100u}}) {
    tTestTask task("PXI-8346", kTwo);
    configure(task, {{kAttributeAIAnalogTriggerDelayOption, 1},
                     {kAttributeReferenceTriggerType, type},
                     {kAttributeReferenceTriggerAnalogEdgeSource, u"ai0"},
                     {kAttributeReferenceTriggerPretriggerSamples, 100}});
    ASSERT_OK(task.verify());
    EXPECT_EQ(task.record<tAIChannelConfig831xSettings>().analogTriggerDelay, 64u);
    EXPECT_EQ(task.record<tDMATransferSettings>().pretriggerSamples, pretrigger);
    EXPECT_EQ(task.record<tAIControllerSettings>().pretriggerSamples, pretrigger);
  }
}

TEST(AIFaults, ARunningTaskAsksItsBoard) {
  using tNames = std::vector<std::u16string>;
  for (const std::string model : {"PXI-8322", "PXI-8346", "USB-8302"}) {
    SCOPED_TRACE(model);
    tTestTask task(model, {"ai1", "ai2", "ai3"});
    configure(task, {{kCurrent, 0.0021, "ai2"}, {kCurrent, 0.0021, "ai3"}});
    ASSERT_OK(task.verify());
    // The board can be asked only while the task runs; after verify alone the query fails.
    EXPECT_STATUS(task.tryGet("", kAttributeOverloadedChannelsExist), -200973);
    ASSERT_OK(task.start());
    auto& faults = task.board()->part<nKVEMU100::tFaults>();
    // Bit n stands for physical channel n. ai0 is overloaded too, but it is not in the task and
    // must not be reported.
    faults.overload = 0b0011;
    // ai1 has this fault and the next one as well, but it has no excitation current, so only ai2
    // and ai3 may be named.
    faults.openCurrentLoop = 0b0110;
    faults.overcurrent = 0b1010;
    EXPECT_EQ(task.get<uint32_t>(kAttributeOverloadedChannelsExist), 1u);
    EXPECT_EQ(task.get<tNames>(kAttributeOverloadedChannels), tNames{u"ai1"});
    // For the PXI-8322 only overloads are checked.
    if (model == "PXI-8322") continue;
    EXPECT_EQ(task.get<uint32_t>(kAttributeOpenCurrentLoopChannelsExist), 1u);
    EXPECT_EQ(task.get<tNames>(kAttributeOpenCurrentLoopChannels), tNames{u"ai2"});
    EXPECT_EQ(task.get<uint32_t>(kAttributeOvercurrentChannelsExist), 1u);
    EXPECT_EQ(task.get<tNames>(kAttributeOvercurrentChannels), tNames{u"ai3"});
  }
}

}  // namespace
