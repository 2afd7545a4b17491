/*
 * Checks how attributes convert, limit, store and report values that are written by the user,
 * coerced by the driver or read back as actual values. A set of attributes with defaults and
 * ranges shares one owner, whose committed flag decides whether plain writes are allowed. The
 * table tests build a new set for each row, while the fixture gives the other tests a set, a
 * status and callbacks that can be attached as strategy or observer. Desired value, actual value,
 * state and the applied flag are checked separately, because the kinds of write change them
 * differently.
 */
#include <cmath>
#include <functional>

#include "kvacqfu/attributeAccess.h"
#include "kvacqfu/iPrimitiveSettingsBroker.h"
#include "kvacqfu/tAttribute.h"
#include "kvobmu/tObjectStream.h"
#include "tests/support/status.h"

namespace {

using namespace nKVEXL200;
using namespace std::string_literals;
using tTexts = std::vector<std::u16string>;

constexpr double kGainValues[] = {0, -20, -40};
constexpr tDiscreteRangeFlyweight<double> kGains{kGainValues, 3};
constexpr tContinuousRangeFlyweight<double> kTenVolts{-10, 10};
constexpr tContinuousRangeFlyweight<uint64_t> kCounts{2, 1000};
constexpr int32_t kCouplingValues[] = {kCouplingAC, kCouplingDC};
constexpr tDiscreteRangeFlyweight<int32_t> kCouplings{kCouplingValues, 2};
constexpr const char16_t* kClockValues[] = {u"", u"OnboardClock"};
constexpr tDiscreteRangeFlyweight<const char16_t*> kClocks{kClockValues, 2};

// The owner of the attributes. Only isCommitted() matters here; the other overrides do nothing so
// that the class can be instantiated.
class tTask : public iPrimitiveSettingsBroker {
  KV_CLASS(tTask, iPrimitiveSettingsBroker);
  uint32_t allocatePrimitiveID(tStatus2&) override { return 0; }
  void releasePrimitiveID(uint32_t, tStatus2&) override {}
  void addSettings(const nKVRTL100::iPrimitiveSettings&, std::string_view, const nKVRTL100::tEnvironmentID&,
                   tStatus2&) override {}
  void removeSettings(uint32_t, const nKVRTL100::tEnvironmentID&, tStatus2&) override {}
  void updateSettings(const nKVRTL100::iPrimitiveSettings&, const nKVRTL100::tEnvironmentID&, uint32_t,
                      tStatus2&) override {}
  void sendPrimitiveCommand(const nKVRTL100::tControlOperation&, const nKVRTL100::iControlParameterBlock*,
                            nKVRTL100::iControlParameterBlock*, tStatus2&) override {}
  bool isCommitted(tStatus2&) override { return committed; }

  bool committed = false;
};

// Stands for everything that an attribute calls back.
struct tCallbacks : iAttributeCommittalStrategy, iAttributeRetrievalStrategy, iAttributeObserver {
  bool commit(tAttributeBase& attribute, tStatus2& status) override {
    // Recorded before the result is raised, so that a value whose commit fails is listed too.
    committed.push_back(readDesiredValue(attribute));
    raise(status, commitResult);
    return true;
  }
  void retrieve(tAttributeBase& attribute, tStatus2& status) override {
    // The cast limits this strategy to attributes of uint32_t. Each call raises the actual value
    // by one, which makes the number of retrievals visible in the value itself.
    auto* counter = castToAttribute<uint32_t>(&attribute, status);
    counter->setActualValue(counter->actualValue + 1, status);
  }
  void onChanged(tAttributeBase&) override { ++changes; }

  std::vector<tAnyAttributeValue> committed;
  int32_t commitResult = 0;
  int changes = 0;
};

// A full set of attributes, ready for use after construction. The owner pointers and the list
// point into the object itself, so a copy would still refer to the members of the original.
struct tAttributes {
  tAttributes() {
    tStatus2 status;
    // The owner must be set before a test relies on the committed flag, since that is where an
    // attribute asks for it.
    for (tAttributeBase* attribute : all) attribute->owner = &task;
    gain.setDefaultValue(0, status);
    gain.setRange(kGains, status);
    level.setDefaultValue(1, status);
    level.setRange(kTenVolts, status);
    count.setDefaultValue(0, status);  // outside its range
    count.setRange(kCounts, status);
    coupling.setDefaultValue(kCouplingDC, status);
    coupling.setRange(kCouplings, status);
    clock.setRange(kClocks, status);
  }

  // The ID must belong to an attribute in the list, because the result of the search is
  // dereferenced directly.
  tAttributeBase& operator[](tAttributeID id) { return **std::ranges::find(all, id, &tAttributeBase::id); }

  tTask task;
  tAttribute<double> gain{kAttributeAOGain};
  tAttributeObservable<double> level{kAttributeStartTriggerAnalogEdgeLevel};
  tAttribute<double> offset{kAttributeAIRawOffset};
  tAttribute<uint64_t> count{kAttributeSamplesPerChannel};
  tAttribute<uint32_t> word{kAttributeAIDividerWord1};
  tAttributeEnum<nKVACQA100::tCoupling> coupling{kAttributeAICoupling};
  tStringAttribute clock{kAttributeSampleClockSource};
  tStringListAttribute terminals{kAttributeExportedSyncPulseTerminals};
  tAttribute<tVector<double>> coefficients{kAttributeAIScalingCoefficients};
  // An attribute missing here gets no owner and cannot be found by its ID. The order is also that
  // in which the import test writes and reads the stream.
  std::vector<tAttributeBase*> all{&gain, &level, &offset, &count, &word, &coupling, &clock, &terminals, &coefficients};
};

class Attribute : public testing::Test, protected tAttributes {
 protected:
  tStatus2 status;
  tCallbacks callbacks;
};

// Each name must lead to its ID and back, so neither may occur twice in the table. An unknown name
// gives no ID, and an unknown ID gives an empty name.
TEST(AttributeNames, MapBothWays) {
  for (const auto& [id, name] : nKVACQA100::getAttributeNames()) {
    EXPECT_EQ(nKVACQA100::findAttributeID(name), id);
    EXPECT_EQ(nKVACQA100::getAttributeName(id), name);
  }
  EXPECT_EQ(nKVACQA100::findAttributeID("sampleRate"), 0x1344U);
  EXPECT_EQ(nKVACQA100::findAttributeID("noSuchAttribute"), std::nullopt);
  EXPECT_EQ(nKVACQA100::getAttributeName(0x1234), "");
}

// A value is first converted to the attribute's type and then fitted to its range. Discrete
// numbers go to the nearest entry: -29 is 9 away from -20 and 11 from -40, so it becomes -20,
// while -31 becomes -40. Text matches in any case but keeps its spelling, and a single text
// becomes a list of one.
TEST(AttributeWrite, TakesWhatTheRangeAllows) {
  const struct {
    tAttributeID id;
    tAnyAttributeValue written, actual;
  } cases[] = {
      {kAttributeStartTriggerAnalogEdgeLevel, -10.0, -10.0},
      {kAttributeStartTriggerAnalogEdgeLevel, 10, 10.0},
      {kAttributeAOGain, -29.0, -20.0},
      {kAttributeAOGain, -31.0, -40.0},
      {kAttributeAOGain, -1e300, -40.0},
      {kAttributeSamplesPerChannel, 1000.0, uint64_t{1000}},
      {kAttributeAIDividerWord1, 4294967295.0, 4294967295U},
      {kAttributeAICoupling, kCouplingAC, 10045},
      {kAttributeSampleClockSource, u"ONBOARDCLOCK"s, u"ONBOARDCLOCK"s},
      {kAttributeExportedSyncPulseTerminals, u"UIO0"s, tTexts{u"UIO0"}},
      {kAttributeAIScalingCoefficients, std::vector{1.5, 2.0}, std::vector{1.5, 2.0}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    tAttributes attributes;
    tAttributeBase& attribute = attributes[test.id];
    // Set by hand so that the check below can show that the write cleared it.
    attribute.applied = true;
    tStatus2 status;
    writeAttribute(attribute, test.written, status);
    EXPECT_EQ(readAttribute(attribute, status), test.actual);
    EXPECT_OK(status);
    EXPECT_TRUE(attribute.isUserSet());
    EXPECT_FALSE(attribute.applied);
  }
}

// A value that does not fit the type or the range gives -200077, and a value of the wrong kind,
// such as text for a number, gives -89000. The report lists the value and the limits only when the
// range refused it: 1 is below the minimum of 2 for the sample count, but 2.5 already fails in the
// conversion to an integer, which leaves just the attribute. NaN is refused even where no range is
// set.
TEST(AttributeWrite, ARefusalChangesNothing) {
  const struct {
    tAttributeID id;
    tAnyAttributeValue written;
    int32_t code;
    const char* report;
  } cases[] = {
      {kAttributeStartTriggerAnalogEdgeLevel, 10.5, -200077, "43=#5014; 36=10.5; 115=10; 116=-10"},
      {kAttributeStartTriggerAnalogEdgeLevel, std::nan(""), -200077, "43=#5014; 36=nan; 115=10; 116=-10"},
      {kAttributeAOGain, std::nan(""), -200077, "43=#280; 36=nan; 19=0, -20, -40"},
      {kAttributeAIRawOffset, std::nan(""), -200077, "43=#6430"},
      {kAttributeSamplesPerChannel, 1, -200077, "43=#4880; 36=1; 115=1000; 116=2"},
      {kAttributeSamplesPerChannel, 2.5, -200077, "43=#4880"},
      {kAttributeAIDividerWord1, -1, -200077, "43=#10812"},
      {kAttributeAIDividerWord1, 4294967296.0, -200077, "43=#10812"},
      {kAttributeAICoupling, 10046, -200077, "43=#100; 36=10046; 19=10045, 10050"},
      {kAttributeSampleClockSource, u"UIO0"s, -200077, "43=#6226; 36=UIO0; 19=, OnboardClock"},
      {kAttributeAOGain, u"0"s, -89000, "43=#280"},
      {kAttributeExportedSyncPulseTerminals, 1, -89000, "43=#8764"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(&test - cases);
    tAttributes attributes;
    tAttributeBase& attribute = attributes[test.id];
    // Copied before the write, to prove that the refusal did not mark the attribute as set by the
    // user.
    const tAttributeState state = attribute.state;
    attribute.applied = true;
    tStatus2 status;
    writeAttribute(attribute, test.written, status);
    EXPECT_STATUS(status, test.code);
    EXPECT_EQ(reportOf(status), test.report);
    // The status still holds the error of the refused write, and reading has to work under it.
    EXPECT_EQ(readAttribute(attribute, status), readDefaultValue(attribute));
    EXPECT_EQ(readDesiredValue(attribute), readDefaultValue(attribute));
    EXPECT_EQ(attribute.state, state);
    EXPECT_TRUE(attribute.applied);
  }
}

TEST_F(Attribute, ACoercedValueOverridesTheUserAndCountsOnlyChanges) {
  gain.setUserValue(-25, status);
  // The number is the same as the user's, but the state goes from user-set to coerced, and that
  // alone counts as a change.
  EXPECT_TRUE(gain.setCoercedValue(-25, status));
  EXPECT_TRUE(gain.isCoerced());
  EXPECT_EQ(gain.desiredValue, -25);
  // The desired value keeps what was asked for, while the actual value is the nearest entry of the
  // range.
  EXPECT_EQ(gain.actualValue, -20);

  markApplied(status, gain, level);
  // Neither value nor state differs now, so the call returns false and leaves the applied flag
  // alone.
  EXPECT_FALSE(gain.setCoercedValue(-25, status));
  EXPECT_TRUE(allApplied(gain, level));
  EXPECT_TRUE(gain.setCoercedValue(-40, status));
  EXPECT_FALSE(allApplied(gain, level));

  // NaN is not equal to itself, so a list that holds one counts as changed on each call.
  const tVector<double> withNaN{0, std::nan("")};
  EXPECT_TRUE(coefficients.setCoercedValue(withNaN, status));
  EXPECT_TRUE(coefficients.setCoercedValue(withNaN, status));
  EXPECT_OK(status);
}

TEST_F(Attribute, AnActualValueIsWrittenAloneAndUnchecked) {
  clock.setUserValue(u"OnboardClock", status);
  clock.applied = true;
  // Text that differs only in case is no change, so the result is false.
  EXPECT_FALSE(clock.setActualValue(u"onboardclock", status));
  // This name is not among the allowed clocks, yet it is taken, because the range applies to
  // desired values only.
  EXPECT_TRUE(clock.setActualValue(u"/Dev1/SampleClock", status));
  EXPECT_EQ(narrowASCII(clock.getValue(status)), "/Dev1/SampleClock");
  EXPECT_EQ(narrowASCII(clock.desiredValue), "OnboardClock");
  EXPECT_TRUE(clock.isUserSet() && clock.applied);
  EXPECT_OK(status);
}

// The default of 0 lies below the minimum of 2. The reset must not pass it through the range
// check, or the attribute could never return to its default.
TEST_F(Attribute, AResetRestoresEvenADefaultOutsideTheRange) {
  count.setUserValue(500, status);
  count.applied = true;
  count.resetToDefault(status);
  EXPECT_OK(status);
  EXPECT_TRUE(count.isDefault() && !count.applied);
  EXPECT_EQ(count.desiredValue + count.actualValue, 0U);
}

// Under an earlier error the numeric and list setters, the coercion and markApplied() do nothing,
// but a text default is stored all the same. The level therefore keeps its default of 1, which can
// still be read.
TEST_F(Attribute, OnlyTextDefaultsAreSetAfterAnError) {
  raise(status, kStatusNotAvailable);
  word.setDefaultValue(1, status);
  coefficients.setDefaultValue({1}, status);
  clock.setDefaultValue(u"x", status);
  EXPECT_FALSE(level.setCoercedValue(2, status));
  EXPECT_FALSE(level.setActualValue(2, status));
  markApplied(status, level);

  EXPECT_FALSE(word.isDefault() || coefficients.isDefault() || level.applied);
  EXPECT_EQ(level.getValue(status), 1);
  EXPECT_EQ(narrowASCII(clock.actualValue), "x");
}

TEST_F(Attribute, ACommittedTaskRefusesEveryWrite) {
  // Written before the task is committed, so that there is a user value for the refused writes to
  // leave alone.
  gain.setUserValue(-20, status);
  task.committed = true;
  const std::function<void()> writes[] = {[&] { EXPECT_FALSE(gain.setCoercedValue(-40, status)); },
                                          [&] { gain.setUserValue(-40, status); },
                                          [&] { gain.resetToDefault(status); }};
  for (const auto& write : writes) {
    // The first error stays, so without this the later writes would be judged by the error of the
    // first one.
    status.clear();
    write();
    EXPECT_STATUS(status, -200557);
    EXPECT_EQ(reportOf(status), "43=#280");
    EXPECT_TRUE(gain.isUserSet() && gain.actualValue == -20);
  }
}

// With a committal strategy attached, writes are allowed although the task is committed. The
// strategy gets the desired value, -25 and not the -20 it is fitted to. When it raises an error,
// value, state and applied flag return to what they were before the write.
TEST_F(Attribute, ACommittalStrategySeesEveryWriteAndCanTakeItBack) {
  task.committed = true;
  gain.committalStrategy = &callbacks;
  gain.setCoercedValue(-20, status);
  // Without a strategy a repeated value would return false. Here it is committed again and counts
  // as written.
  EXPECT_TRUE(gain.setCoercedValue(-20, status));
  gain.setUserValue(-25, status);
  ASSERT_OK(status);

  gain.applied = true;
  callbacks.commitResult = kStatusNotAvailable;
  // This write would have made the attribute coerced and cleared the applied flag, so both must be
  // restored along with the value.
  EXPECT_FALSE(gain.setCoercedValue(-40, status));
  EXPECT_STATUS(status, -50150);
  EXPECT_EQ(callbacks.committed, (std::vector<tAnyAttributeValue>{-20.0, -20.0, -25.0, -40.0}));
  EXPECT_TRUE(gain.isUserSet() && gain.applied);
  EXPECT_EQ(gain.desiredValue, -25);
  EXPECT_EQ(gain.actualValue, -20);
}

// The actual value starts at 0 and grows by one for each retrieval, so 1 and then 2 prove that
// both ways of reading run the strategy.
TEST_F(Attribute, EveryReadRunsTheRetrievalStrategy) {
  word.retrievalStrategy = &callbacks;
  EXPECT_EQ(word.getValue(status), 1U);
  EXPECT_EQ(readAttribute(word, status), tAnyAttributeValue(2U));
}

// The user's write of 2 and the reset are heard. The coercion is not, and neither is the 11, which
// the range refuses.
TEST_F(Attribute, AnObserverHearsOfTheUsersChangesOnly) {
  level.observer = &callbacks;
  level.setUserValue(2, status);
  level.resetToDefault(status);
  level.setCoercedValue(3, status);
  level.setUserValue(11, status);
  EXPECT_EQ(callbacks.changes, 2);
}

TEST_F(Attribute, CastsKnowEachInstantiation) {
  // An enum attribute is also reachable through its int32_t base, and the cast must give the same
  // object.
  EXPECT_EQ(castToAttribute<int32_t>(&coupling, status), &coupling);
  EXPECT_EQ(castToAttributeEnum<nKVACQA100::tCoupling>(&coupling, status), &coupling);
  EXPECT_EQ(castToAttribute<double>(&level, status), &level);
  EXPECT_EQ(castTo<tAttributeObservable<double>>(&(*this)[level.id], status), &level);
  EXPECT_OK(status);

  EXPECT_FALSE(castToAttributeEnum<nKVACQA100::tEdge>(&coupling, status));
  EXPECT_STATUS(status, -89000);
  // The status is cleared first so that the -89000 checked next comes from the null pointer and
  // not from the cast before it.
  EXPECT_FALSE(castToAttribute<double>(nullptr, status.clear()));
  EXPECT_STATUS(status, -89000);
  // Without a status argument a failed cast just gives null.
  EXPECT_FALSE(castTo<tAttribute<uint32_t>>(&coupling));
  EXPECT_FALSE(castTo<tAttributeObservable<double>>(&gain));
  EXPECT_FALSE(castTo<tAttributeObservable<int32_t>>(&level));
}

TEST_F(Attribute, AnImportRestoresWhatTheUserSetAndNothingElse) {
  gain.setUserValue(-25, status);
  // A coerced value is not the user's, so the import must not bring it back.
  word.setCoercedValue(195, status);
  terminals.setUserValue({u"UIO0", u"PXI_Trig1"}, status);
  nKVOBM100::tObjectStream stream;
  for (const tAttributeBase* attribute : all) attribute->exportUserDesiredValue(stream, status);

  tAttributes loaded;
  // The stream says that the level was not set by the user, so importing it must undo this 5 and
  // give the default of 1 again.
  loaded.level.setUserValue(5, status);
  for (tAttributeBase* attribute : loaded.all) attribute->importUserDesiredValue(stream, status);
  ASSERT_OK(status);
  // Each attribute has to read exactly what its counterpart wrote, or the following ones would
  // start at the wrong place.
  EXPECT_TRUE(stream.atEnd());
  for (tAttributeBase* attribute : loaded.all) {
    EXPECT_EQ(attribute->isUserSet(), (*this)[attribute->id].isUserSet());
  }
  EXPECT_EQ(loaded.gain.desiredValue, -25);
  EXPECT_EQ(loaded.level.actualValue, 1);
  EXPECT_EQ(readAttribute(loaded.terminals, status), tAnyAttributeValue(tTexts{u"UIO0", u"PXI_Trig1"}));

  // The stream begins with the entry of the gain, which the level must refuse although both hold a
  // double.
  nKVOBM100::tObjectStream gainFirst(stream.bytes());
  level.importUserDesiredValue(gainFirst, status);
  EXPECT_STATUS(status, kStatusObjectStreamWrongType);
}

TEST_F(Attribute, AWriteWithoutMemoryKeepsTheOldValue) {
  // The texts are long because a short string may be stored without an allocation, which would
  // leave the sweep less to fail.
  const tTexts before{u"a terminal with a long name"};
  const tTexts after{u"another terminal with a long name", u"and a third one, as long"};
  sweepAllocationFailures([&](tStatus2& status) {
    tStringListAttribute list;
    writeAttribute(list, before, status);
    // If the first write failed there is no old value to compare with.
    if (status.isFatal()) return;
    // Attached late, so that only the second write goes through commit(), which raises nothing
    // here because commitResult stays 0.
    list.committalStrategy = &callbacks;
    writeAttribute(list, after, status);
    // The list must be wholly old or wholly new; a partly copied one would match neither.
    EXPECT_EQ(readDesiredValue(list), tAnyAttributeValue(status.isFatal() ? before : after));
    EXPECT_EQ(readAttribute(list, status), readDesiredValue(list));
  });
}

}  // namespace
