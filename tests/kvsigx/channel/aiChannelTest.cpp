/*
 * Checks the analog input channel expert on several device models: which channel names it accepts,
 * how it chooses gain and range from the user's limits, what it refuses, and how raw samples turn
 * into volts. Most tests build a tTestInput for a model, set attributes, then call verify and read
 * the actual values back, or call expectRefusal with a code and a report. Tables drive the larger
 * tests, and SCOPED_TRACE gives the index of the failing row.
 */
#include "kvsigcaps/tCapsList.h"
#include "tests/kvsigx/channel/tTestChannel.h"

namespace nKVSIGX100 {
namespace {

using enum tScaleDirection;

TEST(AIChannel, KnowsOnlyTheInputsOfItsModel) {
  const tExpertBench bench("PXIe-8342");
  // This model has ai0 to ai7, so ai8 is the first name past the end; an output, a name without a
  // number and an empty name get the same code.
  for (const std::u16string_view name : {u"ai8", u"ai16", u"ao0", u"ai", u""}) {
    tStatus2 status;
    tAIChannelExpert expert;
    initializeChannel(expert, bench.context, name, status);
    EXPECT_STATUS(status, -223064);
    EXPECT_EQ(reportOf(status), "0=probe");
    // An expert whose initialization failed answers index 0 and raises the error anew, even after
    // the caller has cleared the status.
    EXPECT_EQ(expert.getChannelIndex(status.clear()), 0u);
    EXPECT_STATUS(status, -223064);
  }

  tStatus2 status;
  tAIChannelExpert expert;
  expert.initialize(bench.context, nullptr, u"probe", {}, 0, status);
  EXPECT_STATUS(status, -223064);
  // The expert that was just refused is initialized again, so a failure must leave nothing behind
  // that blocks a second attempt. The capitals show that the case of the name does not matter.
  initializeChannel(expert, bench.context, u"AI7", status.clear());
  EXPECT_EQ(expert.getChannelIndex(status), 7u);
  EXPECT_OK(status);

  tDeviceContext withoutInputs = bench.context;
  // Only the capabilities are exchanged, in a copy of the context. A model without inputs has its
  // own code, -223061, although ai0 is a well-formed name.
  withoutInputs.caps = nKVSIGR100::getCapsByProductID(nKVSIGR100::kProductUSB830xLoader, status);
  tAIChannelExpert refused;
  initializeChannel(refused, withoutInputs, u"ai0", status);
  EXPECT_STATUS(status, -223061);
}

TEST(AIChannel, AnswersAndExportsItsAttributes) {
  tTestInput input("PXI-8311");
  input.expectExportOrder({0x17DE, 0x17DD, 0x1094, 0x1816, 0x1815, 0x1818, 0x1817, 0x1764, 0x1765, 0x22DA,
                           0x50,   0x1821, 0x188B, 0x230C, 0x187F, 0x1926, 0x1097, 0x695,  0x2198, 0x64,
                           0x17F4, 0x17F5, 0x17FB, 0x17F6, 0x2294, 0x2A0E, 0x2A0D, 0x29FC, 0x22D8, 0x2FB9});
  // These can be found by their ID but do not appear in the export order above, so an attribute
  // that is answered need not be exported.
  for (const tAttributeID id : {0x191E, 0x1930, 0x22C5, 0x22C6, 0x2A21, 0x2FBD, 0x2FED, 0x3071}) {
    ASSERT_NE(input.find(id), nullptr) << id;
    EXPECT_TRUE(input.find(id)->isDefault()) << id;
  }
  EXPECT_EQ(input.find(0x1234), nullptr);
}

TEST(AIChannel, HidesWhatTheModelCannotDoButGivesItADefault) {
  for (const auto& [model, threshold, compression] :
       {std::tuple{"PXI-8311", true, true}, {"PXI-8322XRA", true, false}, {"USB-8301", false, false}}) {
    tTestInput input(model);
    EXPECT_EQ(input.find(kAttributeAIDataTransferCustomThreshold) != nullptr, threshold) << model;
    EXPECT_EQ(input.find(kAttributeAIRawDataCompressionType) != nullptr, compression) << model;
    // Read through the member, because find returns null on the models that hide the attribute.
    // The member must still hold a usable value there.
    EXPECT_EQ(input.expert.aiRawDataCompressionType.actualValue, kRawDataCompressionNone) << model;
  }
}

TEST(AIChannel, OffersTheInternalChannelsOfItsModel) {
  for (const auto& [model, code] : {std::pair{"PXI-8311", 0}, {"PXI-8312", -200077}, {"PXI-8322", -200077}}) {
    tTestInput input(model);
    EXPECT_EQ(input.get<std::u16string>(kAttributeAIInternalChannel), u"_external_channel");
    input.set({{kAttributeAIInternalChannel, u"_5VREF_vs_aignd"}});
    tStatus2 status;
    // Set on the attribute itself to get at the status. Of these three models only the PXI-8311
    // has outputs, and only it accepts an internal channel that names one.
    input.expert.aiInternalChannel.setUserValue(u"_ao1_vs_ao1neg", status);
    EXPECT_STATUS(status, code) << model;
  }
}

// On the PXI-8311 the range is 10 V / 10^(gain / 20): a gain of 20 gives 1 V and one of -10 gives
// 31.62 V. A limit may pass the end of a range by a hair: -10.000004 still gets the 10 V range,
// while -10.00001 moves on to 31.62 V.
TEST(AIChannel, ChoosesTheNarrowestRangeThatHoldsTheRequest) {
  const struct {
    const char* model;
    tSettings settings;
    // The maximum is the limit read back after verification. It equals the range except at a gain
    // of -20 on the PXI-8311, where the range is 100 V but the limit stays at 42.4 V.
    double range, gain, maximum;
  } cases[] = {
      {"PXI-8311", {{kAttributeAIMinimum, -5.0}, {kAttributeAIMaximum, 5.0}}, 10, 0, 10},
      {"PXI-8311", {{kAttributeAIMinimum, 0.0}, {kAttributeAIMaximum, 0.5}}, 1, 20, 1},
      {"PXI-8311", {{kAttributeAIMinimum, -10.000004}}, 10, 0, 10},
      {"PXI-8311", {{kAttributeAIMinimum, -10.00001}}, 31.622776601683793, -10, 31.622776601683793},
      {"PXI-8311", {{kAttributeAIMaximum, 42.400004}}, 100, -20, 42.4},
      // The gain, then the ends of the range, go before the limits, which are then not even checked.
      {"PXI-8311", {{kAttributeAIMinimum, -50.0}, {kAttributeAIRangeHigh, 30.0}, {kAttributeAIGain, 20.0}}, 1, 20, 1},
      {"PXI-8311", {{kAttributeAIMinimum, -50.0}, {kAttributeAIRangeLow, -1.0}, {kAttributeAIMaximum, 0.1}}, 1, 20, 1},
      {"PXI-8311",
       {{kAttributeAIVoltageUnits, kVoltageUnitsMillivolts},
        {kAttributeAIMinimum, -500.0},
        {kAttributeAIMaximum, 500.0}},
       1,
       20,
       1},
      // The ends of the range are volts in any unit.
      {"PXI-8311",
       {{kAttributeAIVoltageUnits, kVoltageUnitsKilovolts}, {kAttributeAIRangeLow, -1.0}, {kAttributeAIRangeHigh, 1.0}},
       1,
       20,
       1},
      // No range of the 8315 holds this, although its inputs withstand it.
      {"PXI-8315", {{kAttributeAIMaximum, 20.0}}, 10, 0, 10},
      {"PXI-8315", {{kAttributeAIGain, 17.0}}, 1.4142200821420488, 17, 1.4142200821420488},
      {"USB-8302", {}, 40, -20, 40},
      {"PXI-8322", {{kAttributeAIGain, 3.0}}, 10, 0, 10},
      {"PXI-8322", {{kAttributeAIVoltageUnits, kVoltageUnitsMillivolts}, {kAttributeAIMaximum, 500.0}}, 10, 0, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestInput input(c.model);
    input.set(c.settings);
    // The second round changes nothing and must give the same answer. It would differ if the
    // limits written back by the first round were taken for requests of the user, or were
    // converted from the user's unit once more.
    for (int round = 0; round < 2; ++round) {
      const tStatus2 status = input.verify();
      ASSERT_OK(status);
      EXPECT_EQ(input.get(kAttributeAIRangeLow), -c.range);
      EXPECT_EQ(input.get(kAttributeAIRangeHigh), c.range);
      EXPECT_EQ(input.get(kAttributeAIGain), c.gain);
      // The limits read back are widened to what the chosen range offers: a request for 0 to 0.5 V
      // reads back as -1 to 1 V.
      EXPECT_EQ(input.get(kAttributeAIMinimum), -c.maximum);
      EXPECT_EQ(input.get(kAttributeAIMaximum), c.maximum);
      // The actual values are in volts whatever unit the user gave, so a request for 500 mV reads
      // back as 1 and not as 1000.
      EXPECT_EQ(input.get<int32_t>(kAttributeAIVoltageUnits), kVoltageUnitsVolts);
    }
  }
}

TEST(AIChannel, ALaterLimitIsStillInTheUsersUnit) {
  tTestInput input("PXI-8311");
  input.set({{kAttributeAIVoltageUnits, kVoltageUnitsMillivolts},
             {kAttributeAIMinimum, -20.0},
             {kAttributeAIMaximum, 500.0}});
  ASSERT_TRUE(input.verify().isSuccess());
  // Verification has left the actual unit at volts, but this 30 must still count as millivolts.
  // Then -20 to 30 mV fits the range of about 0.316 V at a gain of 30; taken as 30 V it would need
  // the 31.62 V range at a gain of -10.
  input.set({{kAttributeAIMaximum, 30.0}});
  ASSERT_TRUE(input.verify().isSuccess());
  EXPECT_EQ(input.get(kAttributeAIGain), 30);
}

// In a report, 43 names an attribute by its decimal ID, 36 is the refused value, and 115 and 116
// are the upper and lower bound. Limits and their bounds are in the user's unit, so 10001 mV is
// held against 10000, while an end of the range stays in volts and its 50 is held against 10.
TEST(AIChannel, RefusesARangeThatCannotBeHad) {
  const struct {
    const char* model;
    tSettings settings;
    // Limits in the wrong order have a code of their own, -200082, and the report lists both with
    // their values. Equal ones count as wrong too, also when an end of the range stands in for a
    // limit, as with a low end of 3 and a maximum of 3.
    int32_t code;
    const char* report;
  } cases[] = {
      {"PXI-8311", {{kAttributeAIMinimum, -50.0}}, -200077, "43=#6110; 36=-50; 115=42.4; 116=-42.4; 0=probe"},
      {"PXI-8346", {{kAttributeAIMaximum, 10.000006}}, -200077, "43=#6109; 36=10.000006; 115=10; 116=-10; 0=probe"},
      {"PXI-8346",
       {{kAttributeAIVoltageUnits, kVoltageUnitsMillivolts}, {kAttributeAIMaximum, 10001.0}},
       -200077,
       "43=#6109; 36=10001; 115=10000; 116=-10000; 0=probe"},
      {"PXI-8315",
       {{kAttributeAIVoltageUnits, kVoltageUnitsMillivolts}, {kAttributeAIRangeHigh, 50.0}},
       -200077,
       "43=#6165; 36=50; 115=10; 116=-10; 0=probe"},
      {"PXI-8311",
       {{kAttributeAIMinimum, 5.0}, {kAttributeAIMaximum, 3.0}},
       -200082,
       "43=#6110; 83=5; 43=#6109; 83=3; 0=probe"},
      {"PXI-8311",
       {{kAttributeAIRangeLow, 3.0}, {kAttributeAIMaximum, 3.0}},
       -200082,
       "43=#6166; 83=3; 43=#6109; 83=3; 0=probe"},
      {"PXI-8311", {{kAttributeAIGain, 12.0}}, -223092, "0=probe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestInput input(c.model);
    input.set(c.settings);
    input.expectRefusal(c.code, c.report);
  }
}

// A request goes down to the next source and not to the nearest, so 0.0099 becomes 0.004 and not
// 0.01. Below the smallest source it may go up: 0.002 becomes 0.004, but 0.001 is refused. How far
// a request may exceed the largest source depends on the model: the PXI-8311 turns 0.02 into 0.01,
// while the USB-8301 refuses 0.004 although it has 0.0021.
TEST(AIChannel, SnapsTheExcitationCurrentToASourceOfTheModel) {
  const struct {
    const char* model;
    const char16_t* channel;
    double requested, actual;
    const char* report = nullptr;
    // An external source keeps the user's current without a snap, as in the row where 0.001 stays
    // 0.001. Input ai4 of the USB-8302 accepts only 0, even with an external source.
    int32_t source = kExcitationSourceInternal;
  } cases[] = {
      {"PXI-8311", u"ai0", 0.012, 0.01},
      {"PXI-8311", u"ai0", 0.02, 0.01},
      {"PXI-8311", u"ai0", 0.0099, 0.004},
      {"PXI-8311", u"ai0", 0.002, 0.004},
      {"PXI-8346", u"ai15", 0.012, 0.004},
      {"USB-8301", u"ai3", 0.0022, 0.0021},
      {"USB-8302", u"ai4", 0.0, 0.0},
      {"PXI-8311", u"ai0", 0.001, 0.001, nullptr, kExcitationSourceExternal},
      {"PXI-8311", u"ai0", 0.001, 0, "42=0, 0.004, 0.01; 43=#6133; 83=0.001; 0=probe"},
      {"PXI-8311", u"ai0", 0.021, 0, "42=0, 0.004, 0.01; 43=#6133; 83=0.021; 0=probe"},
      {"USB-8301", u"ai0", 0.004, 0, "42=0, 0.0021; 43=#6133; 83=0.004; 0=probe"},
      {"USB-8302", u"ai4", 0.0021, 0, "42=0; 43=#6133; 83=0.0021; 0=probe", kExcitationSourceExternal},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestInput input(c.model, c.channel);
    input.set({{kAttributeAIExcitationSource, c.source}, {kAttributeAIExcitationValue, c.requested}});
    if (c.report) {
      input.expectRefusal(-200077, c.report);
    } else {
      EXPECT_TRUE(input.verify().isSuccess());
      EXPECT_EQ(input.get(kAttributeAIExcitationValue), c.actual);
      // The snap changes the actual value only; the request must survive for a later change of the
      // source.
      EXPECT_EQ(input.expert.aiExcitationValue.desiredValue, c.requested);
    }
  }
}

TEST(AIChannel, AnExternalSourceHasTheUsersCurrentAlsoAfterASnap) {
  tTestInput input("PXI-8311");
  input.set({{kAttributeAIExcitationValue, 0.003}});
  for (const auto& [source, current] :
       {std::pair{kExcitationSourceInternal, 0.004}, {kExcitationSourceExternal, 0.003}}) {
    // Only the source changes between the rounds. Had the snap to 0.004 replaced the request of
    // 0.003, the external source would get 0.004 as well.
    input.set({{kAttributeAIExcitationSource, source}});
    EXPECT_TRUE(input.verify().isSuccess());
    EXPECT_EQ(input.get(kAttributeAIExcitationValue), current);
  }
}

TEST(AIChannel, TurnsItsSampleOfAScanIntoVolts) {
  // From byte 4 on: 0x10200000 as four bytes, 0x200000 as three.
  constexpr uint8_t kScan[] = {1, 2, 3, 4, 0x00, 0x00, 0x20, 0x10};
  const struct {
    const char* model;
    uint32_t packed, bits;
    // The gain is in volts per code. In the first row 0x10200000 / 2^32 is 0.06298828125, times 40
    // gives 2.51953125 V; in the second 0x200000 / 2^24 is 0.125, times 20 gives 2.5 V.
    double gain, volts;
  } cases[] = {
      {"PXI-8311", 0, 32, 40 / 0x1p32, 2.51953125},
      {"PXI-8311", 1, 24, 20 / 0x1p24, 2.5},
      {"PXI-8346", 1, 24, 23 / 0x1p24, 2.875},
      {"USB-8301", 1, 32, 41.44 / 0x1p32, 2.610234375},  // it cannot pack
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tTestInput input(c.model);
    // A sample size of 32 is requested in each row, yet a packed sample must read back as 24. The
    // raw offset is set although the first coefficient is expected to be 0, because it does not
    // count until a scanning protocol has been requested.
    input.set({{kAttributeAIRaw24BitMode, c.packed}, {kAttributeAIRawSampleSize, 32}, {kAttributeAIRawOffset, 100.0}});
    // The argument is the byte at which the sample starts in the scan, so the four bytes in front
    // of it must not influence the result.
    tStatus2 status = input.verify(4);
    auto* provider = castTo<nKVSMVEL200::iInputProviderExpert>(
        input.expert.getInterface(tClass::of<nKVSMVEL200::iInputProviderExpert>(), status));
    ASSERT_OK(status);
    EXPECT_DOUBLE_EQ(provider->getInputExpression(status)->evaluate(kScan, status), c.volts);
    EXPECT_EQ(input.get<uint32_t>(kAttributeAIRawSampleSize), c.bits);
    const auto coefficients = input.get<std::vector<double>>(kAttributeAIScalingCoefficients);
    ASSERT_EQ(coefficients.size(), 2u);
    EXPECT_EQ(coefficients[0], 0);
    EXPECT_DOUBLE_EQ(coefficients[1], c.gain);
  }
}

TEST(AIChannel, KeepsThePlainSampleSizeOnADeviceWithTheStorageProperty) {
  const tExpertBench bench("PXI-8311");
  tStatus2 status;
  tAIChannelExpert expert;
  // The last argument is 1 here, where the allocation test below passes 0. With it the raw 24 bit
  // mode no longer reduces the sample size from 32 to 24.
  expert.initialize(bench.context, nullptr, u"probe", tPhysicalChannelConfiguration(u"ai0"), 1, status);
  expert.aiRaw24BitMode.setUserValue(1, status);
  expert.verifyExcitation(0, 0, nullptr, status);
  EXPECT_OK(status);
  EXPECT_EQ(expert.aiRawSampleSize.actualValue, 32u);
}

// One code is 40 / 2^32 V, so 2^29 is 5 V. Beyond the 10 V range, coercion clips the value without
// an error; otherwise the unclipped result is returned together with the error, as 20 V for 2^31.
TEST(AIChannel, ScalesBetweenRawSamplesAndVolts) {
  const struct {
    tScaleDirection direction;
    double value;
    bool coerce;
    double result;
    int32_t code = 0;
  } cases[] = {
      {kOutwardToHere, 0x1p29, false, 5},  {kOutwardToHere, 0x1p31, false, 20, -200077},
      {kOutwardToHere, 0x1p31, true, 10},  {kOutwardToHere, -0x1p31, true, -10},
      {kInwardToHere, -5, false, -0x1p29}, {kInwardToHere, 20, false, 0x1p31, -200077},
      {kInwardToHere, 20, true, 0x1p30},
  };
  tTestInput input("PXI-8311");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tStatus2 status;
    EXPECT_EQ(input.scale(c.value, c.direction, c.coerce, status), c.result);
    EXPECT_STATUS(status, c.code);
    EXPECT_EQ(reportOf(status), c.code ? "0=probe" : "");
  }
}

TEST(AIChannel, AScanningProtocolLearnsTheSamplesPlaceAndBringsInTheRawOffset) {
  using namespace nKVSYNP100;
  tTestInput input("PXI-8311");
  tStatus2 status;
  EXPECT_EQ(input.expert.getScanningProtocol(), nullptr);
  // The type cannot be deduced from an argument, so the calls below have to name it through
  // operator().
  const auto request = [&]<class Protocol>() {
    return castTo<Protocol>(input.expert.getInterface(tClass::of<Protocol>(), status));
  };
  auto* protocol = request.operator()<iSynchronousScanningProtocol>();
  ASSERT_NE(protocol, nullptr);
  // The protocol comes into being with the first request, as the null check above shows; later
  // requests must return the same object, since it holds the place of the sample.
  EXPECT_EQ(request.operator()<iSynchronousScanningProtocol>(), protocol);
  EXPECT_EQ(input.expert.getScanningProtocol(), protocol);
  EXPECT_EQ(protocol->getChannelName(), u"probe");
  EXPECT_EQ(request.operator()<iTrackHoldProtocol>()->getChannelName(), u"probe");

  input.set({{kAttributeAIRaw24BitMode, 1}, {kAttributeAIRawOffset, 0x1p20}});
  ASSERT_TRUE(input.verify(9).isSuccess());
  EXPECT_EQ(protocol->getByteOffset(), 9u);
  EXPECT_EQ(protocol->getSampleBytes(), 3u);
  // The offset is 2^20 codes of 20 / 2^24 V each, which is 1.25 V. The code 2^21 adds 2.5 V to it
  // and so gives 3.75 V.
  EXPECT_EQ(input.get<std::vector<double>>(kAttributeAIScalingCoefficients), (std::vector{1.25, 20 / 0x1p24}));
  EXPECT_EQ(input.scale(0x1p21, kOutwardToHere, false, status), 3.75);
  EXPECT_EQ(input.scale(3.75, kInwardToHere, false, status), 0x1p21);
}

TEST(AIChannel, GivesTheTriggerItsRangeAndScaleAlsoWhenNothingChanged) {
  tTestInput input("PXI-8311");
  input.addScale(2, 1);
  input.set({{kAttributeAIGain, 20.0}});
  tStatus2 status = input.verify();
  tTriggerSourceRange range;
  // Nothing has changed since verify, but the range is handed over for the first time, so a
  // shortcut for unchanged settings must not skip filling it in.
  input.expert.verifyExcitation(0, 0, &range, status);
  ASSERT_OK(status);
  // The trigger's range is in device volts, before the user's scale; the scaler then turns 1 V
  // into 2 * 1 + 1 = 3.
  EXPECT_EQ((tInterval{range.minimum, range.maximum}), (tInterval{-1, 1}));
  EXPECT_EQ(range.channelExpert, &input.expert);
  ASSERT_NE(range.scaler, nullptr);
  EXPECT_EQ(range.scaler->scale(1, tScaleSelector::kLevel, kOutwardFromHere, false, nullptr, status), 3);
}

TEST(AIChannel, VerifiesAgainWhileCommitted) {
  tTestInput input("PXI-8311");
  tStatus2 status = input.verify();
  input.bench.broker.commit(status);
  ASSERT_OK(status);
  // Verification is allowed in the committed state, whereas setting an attribute there is refused
  // with -200557.
  EXPECT_TRUE(input.verify().isSuccess());
  input.expert.aiGain.setUserValue(20, status);
  EXPECT_STATUS(status, -200557);
  input.bench.broker.uncommit(status);
}

TEST(AIChannel, SurvivesEveryFailedAllocation) {
  const tExpertBench bench("PXI-8311");
  sweepAllocationFailures([&](tStatus2& status) {
    const auto expert = newInstanceAs<tAIChannelExpert>("nKVSIGX100::tAIChannelExpert", status);
    // Without an object there is nothing to initialize or inspect.
    if (!expert) return;
    expert->initialize(bench.context, nullptr, u"a name that needs a buffer", tPhysicalChannelConfiguration(u"ai1"), 0,
                       status);
    expert->getInterface(tClass::of<nKVSYNP100::iSynchronousScanningProtocol>(), status);
    expert->verifyExcitation(0, 0, nullptr, status);
    // A run has to end either with the out of memory code or with a complete expert. Values
    // missing under a good status would mean that a failed allocation went unreported.
    if (status.isFatal()) {
      EXPECT_STATUS(status, kStatusOutOfMemory);
    } else {
      EXPECT_EQ(expert->aiScalingCoefficients.actualValue.size(), 2u);
      EXPECT_EQ(expert->aiInternalChannel.actualValue, u"_external_channel");
    }
  });
}

}  // namespace
}  // namespace nKVSIGX100
