/*
 * Lets a test drive one model's clock manager without a whole task. The constructor picks the
 * sub-expert by family, and the bench itself is the attribute provider that the range initializers
 * and set go through. A test changes attributes, routing or decimation, calls plan or verify, and
 * reads the results from the same members, from the broker's records or from the operation lists.
 * A changed field has no effect until the next verify hands it to the clock.
 */
#pragma once

#include <memory>

#include "kvsigx/clock/tClockManagerSubExpert831x.h"
#include "kvsigx/clock/tClockManagerSubExpert8322.h"
#include "kvsigx/support/expertSupport.h"
#include "tests/support/tExpertBench.h"

namespace nKVSIGX100 {

using namespace nKVSIGR100;

// The model's clock manager, and the part of a timing expert that drives it. Attributes have the model's defaults.
class tClockBench : public tExpertBench, public iAttributeProvider {
 public:
  explicit tClockBench(std::string_view model, tArbitrationDirection direction = kDirectionAnalogInput)
      : tExpertBench(model) {
    tStatus2 status;
    if (context.caps->family == kFamily832x) {
      clock = std::make_unique<tClockManagerSubExpert8322>(context, status);
    } else {
      // The sub-expert is given the address of channelCount, which has to outlive it. Members are
      // destroyed in reverse order, so clock, declared later, goes first.
      clock = std::make_unique<tClockManagerSubExpert831x>(context, direction, &channelCount, status);
    }
    const tTimingCaps& timing = *context.caps->timingCaps;
    // The clock has to exist by now, because getAttribute falls back on it for attributes that the
    // bench does not own.
    applyAttributeRangeInitializer(*this, timing.timingRangeInitializers.generalTiming, status);
    // Only the timing caps of the chosen direction are read, so a model needs aoTiming just for an
    // output bench.
    applyAttributeRangeInitializer(*this,
                                   direction == kDirectionAnalogInput ? timing.aiTiming->aiTimingRangeInitializer
                                                                      : timing.aoTiming->aoTimingRangeInitializer,
                                   status);
    clock->hideAttributes(status);
    EXPECT_OK(status);
  }

  tAttributeBase* getAttributeVariant(tAttributeID, uint32_t, tStatus2&) override { return nullptr; }
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override {
    // The bench's own four attributes take precedence over the clock's.
    tAttributeBase* own = attributes_.find(id, status);
    return own ? own : clock->getAttribute(id, status);
  }

  // T is deduced from the value and selects tAttribute<T>, so a double attribute needs 13107200.0
  // and not 13107200.
  template <class T>
  void set(tAttributeID id, const T& value) {
    tStatus2 status;
    if (auto* attribute = getAttributeAs<tAttribute<T>>(*this, id, status)) attribute->setUserValue(value, status);
    EXPECT_OK(status);
  }

  // Both steps are needed: a timebase rate without the routing flag is refused with -200308. The
  // flag stays set for later plans.
  void useExternalTimebase(double hertz) {
    set(kAttributeSampleClockTimebaseRate, hertz);
    routing.externalTimebase = true;
  }

  void verify(tStatus2& status) {
    if (!context.caps->isUSB()) clock->resolveReferenceClock(followsReferenceClock, status);
    clock->configureClocks({sampleRate, timebaseRate, decimation, minimumDelay, syncPulseDelay, u"OnboardClock",
                            routing, discreteRatesOnly},
                           status);
  }

  // Empty on success, else the code and its report items.
  std::string plan(double rate) {
    set(kAttributeSampleRate, rate);
    // A fresh status for each plan keeps an earlier refusal out of this result.
    tStatus2 status;
    verify(status);
    return status.isSuccess() ? "" : std::to_string(status.getCode()) + " " + reportOf(status);
  }

  // Fails the test when the broker holds no such record.
  template <class Record>
  const Record& held() const {
    if (const Record* found = record<Record>()) return *found;
    throw std::runtime_error("the record was not submitted");
  }

  std::string nameOf(uint32_t primitiveID) const { return broker.describePrimitive(primitiveID); }

  // In the order of submission.
  std::string submitted() const {
    std::string names;
    for (const auto& settings : broker.heldSettings())
      names += (names.empty() ? "" : " ") + nameOf(settings.primitiveID);
    return names;
  }

  // Commit, start, stop and uncommit.
  std::vector<std::string> lists() const {
    return {list(*clock, &iClockManagerSubExpert::addCommitOperations),
            list(*clock, &iClockManagerSubExpert::addStartOperations),
            list(*clock, &iClockManagerSubExpert::addStopOperations),
            list(*clock, &iClockManagerSubExpert::addUncommitOperations)};
  }

  tAttribute<double> sampleRate{kAttributeSampleRate};
  tAttribute<double> timebaseRate{kAttributeSampleClockTimebaseRate};
  tAttribute<double> minimumDelay{kAttributeSyncPulseMinimumDelay};
  tAttribute<double> syncPulseDelay{kAttributeSyncPulseDelay};
  tDecimationDecision decimation;
  tTimebaseRouting routing;
  bool discreteRatesOnly = false;
  bool followsReferenceClock = false;
  uint32_t channelCount = 4;
  std::unique_ptr<iClockManagerSubExpert> clock;

 private:
  tAttributeTable attributes_{{&sampleRate, &timebaseRate, &minimumDelay, &syncPulseDelay}};
};

using tWords = std::vector<uint32_t>;
using tTexts = std::vector<std::string>;

}  // namespace nKVSIGX100
