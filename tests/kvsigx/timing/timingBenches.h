/*
 * Provides the benches and helpers with which the timing tests drive an input or output expert. A
 * bench owns the clock manager, the expert and, for input, the trigger comparator, and its
 * constructor initializes them in the order they depend on each other. A test passes settings to
 * verify, which writes them as a user would, hands over a transfer id and runs the expert's
 * verification. The results are then read from the broker with recorded, held and sourceOf, or
 * from the attributes with get. Written settings stay in force until they are overwritten or
 * reset, so successive calls to verify accumulate.
 */
#pragma once

#include "kvacqfu/attributeAccess.h"
#include "kvsigx/clock/tAnalogHWTriggerSubExpert831x.h"
#include "kvsigx/clock/tAnalogHWTriggerSubExpert8322.h"
#include "kvsigx/clock/tClockManagerSubExpert831x.h"
#include "kvsigx/clock/tClockManagerSubExpert8322.h"
#include "kvsigx/timing/tAITimingExpert.h"
#include "kvsigx/timing/tAOTimingExpert.h"
#include "tests/support/tExpertBench.h"

namespace nKVSIGX100 {

struct tUserValue {
  tAttributeID id;
  nKVEXL200::tAnyAttributeValue value;
};
using tUserValues = std::vector<tUserValue>;

// The first list is taken by value, so the caller's list does not change. Order is kept, and set
// writes in that order, so the later of two entries for one id is written last.
inline tUserValues operator+(tUserValues first, const tUserValues& second) {
  for (const tUserValue& setting : second) first.push_back(setting);
  return first;
}

// A timing expert with the real clock manager, driven as a device expert and the user would.
template <class Expert>
class tTimingBench : public tExpertBench {
 public:
  static constexpr uint32_t kTransferID = 4242;

  using tExpertBench::tExpertBench;

  // A null result is a normal answer for an attribute that the model does not offer. The status
  // must be a success even then.
  tAttributeBase* find(tAttributeID id) {
    tStatus2 status;
    tAttributeBase* found = expert.getAttribute(id, status);
    EXPECT_TRUE(status.isSuccess());
    return found;
  }
  // Throws for an attribute that is not there, so that set, reset and get never work on a null
  // pointer.
  tAttributeBase& attribute(tAttributeID id) {
    if (!find(id)) throw std::out_of_range("no attribute " + std::to_string(id));
    return *find(id);
  }
  // All writes share one status, checked after the loop. A value that cannot even be written fails
  // here, apart from an error of the verification.
  void set(const tUserValues& values) {
    tStatus2 status;
    for (const auto& [id, value] : values) writeAttribute(attribute(id), value, status);
    EXPECT_TRUE(status.isSuccess()) << ::describe(status);
  }
  // Takes back a user's setting, which would otherwise take part in all later verifications of the
  // bench.
  void reset(tAttributeID id) {
    tStatus2 status;
    attribute(id).resetToDefault(status);
  }
  // T has to be the exact type that the attribute holds, such as double for a rate, because
  // std::get throws for another one.
  template <class T>
  T get(tAttributeID id) {
    tStatus2 status;
    return std::get<T>(readAttribute(attribute(id), status));
  }

  // The result is null without an active route, so a test should assert on sourceOf before it
  // reads the route's fields.
  const nKVRTU220::tRoute* route(std::string_view destination) {
    return broker.getRouteTable().findActiveTo(destination);
  }
  // Like "/Dev1/UIO0 inverted"; empty without an active route.
  std::string sourceOf(std::string_view destination) {
    const nKVRTU220::tRoute* found = route(destination);
    return !found ? "" : found->source->toString() + (found->signalModifiers == 2 ? " inverted" : "");
  }

  // Returns the first held entry whose record is of the wanted type. It throws when there is none,
  // so the caller needs no null check.
  template <class Record>
  const nKVEXL200::tHeldSettings& held() const {
    for (const nKVEXL200::tHeldSettings& settings : broker.heldSettings()) {
      if (castTo<Record>(settings.record.get())) return settings;
    }
    throw std::out_of_range("no " + std::string(Record::___classID.name()));
  }
  // The reference leads into the broker's own record. Copy it to keep values across another
  // verification.
  template <class Record>
  const Record& recorded() const {
    return *castTo<Record>(held<Record>().record.get());
  }

  std::string commitList() { return list(expert, &Expert::addCommitOperations); }
  std::string startList() { return list(expert, &Expert::addStartOperations); }
  std::string stopList() { return list(expert, &Expert::addStopOperations); }
  std::string uncommitList() { return list(expert, &Expert::addUncommitOperations); }

  // The clock manager gets the address of this count, so the count is declared before it and
  // destroyed after it.
  uint32_t channelCount = 2;
  std::unique_ptr<iClockManagerSubExpert> clock;
  // Stays null on an output bench.
  std::unique_ptr<iAnalogHWTriggerSubExpert> comparator;
  // Declared last and so destroyed first, while the clock and comparator that were passed to
  // initialize still exist.
  Expert expert;
};

// Its task has the channels "ai0" and "ai3", with a range of 10 V.
class tInputBench : public tTimingBench<tAITimingExpert> {
 public:
  explicit tInputBench(std::string_view model, int32_t environment = nKVSMV100::kEnvironmentCapabilityKernelMode)
      : tTimingBench(model) {
    tStatus2 status;
    // The environment has to be in the context before initialize, which can refuse it.
    context.environmentCapability = environment;
    // The family decides which pair of helpers fits. The 8322 clock manager takes neither a
    // direction nor a channel count.
    if (context.caps->family == nKVSIGR100::kFamily832x) {
      clock = std::make_unique<tClockManagerSubExpert8322>(context, status);
      comparator = std::make_unique<tAnalogHWTriggerSubExpert8322>(context, status);
    } else {
      clock = std::make_unique<tClockManagerSubExpert831x>(context, nKVSIGR100::kDirectionAnalogInput, &channelCount,
                                                           status);
      comparator = std::make_unique<tAnalogHWTriggerSubExpert831x>(context, status);
    }
    expert.initialize(context, *clock, *comparator, status);
    EXPECT_TRUE(status.isSuccess()) << ::describe(status);
    channels.set(u"ai0", 0);
    channels.set(u"ai3", 3);
  }

  tStatus2 verify(const tUserValues& values = {}) {
    set(values);
    tStatus2 status;
    // The expert works on a copy of the decision and may change it. The member keeps what the test
    // asked for, so each verification starts from the same request.
    tDecimationDecision decision = decimation;
    expert.setTransferPrimitiveID(kTransferID, status);
    expert.verify(&channels, range, decision, transferCondition, status);
    // Comes after verify, because it needs the decision as verify left it and not as the test
    // requested it.
    expert.computeTriggerSampleCounts(decision.enabled, triggerDelayOption, status);
    return status;
  }

  tChannelIndexMap channels;
  tTriggerSourceRange range{.minimum = -10.0, .maximum = 10.0};
  tDecimationDecision decimation;
  int32_t transferCondition = kInputTransferConditionNotEmpty;
  uint32_t triggerDelayOption = 0;
};

// The output side needs no comparator, channels, range or decimation, and it uses the 831x clock
// manager for every model.
class tOutputBench : public tTimingBench<tAOTimingExpert> {
 public:
  // `prepare` changes the board before the expert looks at it.
  explicit tOutputBench(std::string_view model, void (*prepare)(tTestBoard&) = nullptr) : tTimingBench(model) {
    if (prepare) prepare(board);
    tStatus2 status;
    // The storage is opened after prepare has run and before the context goes to the clock and the
    // expert.
    context.storageHandle = nKVDCFG100::openDeviceStorage(board.guid(), status);
    clock = std::make_unique<tClockManagerSubExpert831x>(context, nKVSIGR100::kDirectionAnalogOutput, &channelCount,
                                                         status);
    expert.initialize(context, *clock, status);
    EXPECT_TRUE(status.isSuccess()) << ::describe(status);
  }

  tStatus2 verify(const tUserValues& values = {}) {
    set(values);
    tStatus2 status;
    // The id is given before verify, whose controller record has to contain it.
    expert.setTransferPrimitiveID(kTransferID, status);
    expert.verify(status);
    return status;
  }
};

// Fails the test unless a verification gives this error, and the next one too.
template <class Bench>
void expectRefusal(Bench& bench, const tUserValues& values, int32_t code, std::string_view report) {
  // The values themselves must be writable, since set reports a failed write as a test failure of
  // its own. The error expected here has to come from the verification.
  const tStatus2 status = bench.verify(values);
  EXPECT_STATUS(status, code);
  EXPECT_EQ(reportOf(status), report);
  // The second call passes no values, so the refused setting is still in place. A caller that goes
  // on with the bench has to reset or replace it.
  EXPECT_EQ(bench.verify().getCode(), code) << "when verified again";
}

// The settings are variadic because the preprocessor splits a braced list at its commas, and
// __VA_ARGS__ joins it again. As a macro it also lets ASSERT_OK act in the body of the calling
// test.
#define ASSERT_VERIFIES(bench, ...)                        \
  do {                                                     \
    const tStatus2 verified = (bench).verify(__VA_ARGS__); \
    ASSERT_OK(verified);                                   \
  } while (false)

inline tUserValues digitalStart(std::u16string source) {
  return {{kAttributeStartTriggerType, kTriggerTypeDigitalEdge}, {kAttributeStartTriggerDigitalSource, source}};
}
inline tUserValues digitalReference(std::u16string source) {
  return {{kAttributeReferenceTriggerType, kTriggerTypeDigitalEdge}, {kAttributeReferenceTriggerDigitalSource, source}};
}
// The default source is one of the two channels that tInputBench puts in its channel map.
inline tUserValues edgeStart(std::u16string source = u"ai3") {
  return {{kAttributeStartTriggerType, kTriggerTypeAnalogEdge}, {kAttributeStartTriggerAnalogEdgeSource, source}};
}
inline tUserValues edgeReference(std::u16string source = u"ai3") {
  return {{kAttributeReferenceTriggerType, kTriggerTypeAnalogEdge},
          {kAttributeReferenceTriggerAnalogEdgeSource, source}};
}

}  // namespace nKVSIGX100
