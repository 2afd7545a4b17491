/*
 * Checks the analog start and reference triggers of an input task and sets the comparator and the
 * routes that serve them. A caller can ask for the active source to find its range, which
 * verification then needs. Verification looks up the channel, makes sure that two analog triggers
 * agree, and configures each trigger in turn through a comparator planner. The routes and the
 * comparator then supply the commit and uncommit steps. Where one trigger has to stand for both,
 * it is the start trigger.
 */
#include "kvsigx/trigger/tAnalogEdgeTriggerExpert.h"

#include "kvsigx/support/attributeErrors.h"
#include "kvsigx/support/expertSupport.h"
#include "kvsigx/trigger/tComparatorPlanner.h"

namespace nKVSIGX100 {

using namespace nKVPATHR000;

namespace {

constexpr tAnalogTriggerRole kStartTrigger{.edgeSource = kAttributeStartTriggerAnalogEdgeSource,
                                           .slope = kAttributeStartTriggerAnalogEdgeSlope,
                                           .level = kAttributeStartTriggerAnalogEdgeLevel,
                                           .hysteresis = kAttributeStartTriggerAnalogEdgeHysteresis,
                                           .windowSource = kAttributeStartTriggerAnalogWindowSource,
                                           .condition = kAttributeStartTriggerAnalogWindowCondition,
                                           .top = kAttributeStartTriggerAnalogWindowTop,
                                           .bottom = kAttributeStartTriggerAnalogWindowBottom,
                                           .digitalSource = kAttributeStartTriggerDigitalSource,
                                           .destination = kTerminalAIStartTrigger};
// An empty reference window is reported top before bottom; the start role keeps the default,
// bottom before top.
constexpr tAnalogTriggerRole kReferenceTrigger{.edgeSource = kAttributeReferenceTriggerAnalogEdgeSource,
                                               .slope = kAttributeReferenceTriggerAnalogEdgeSlope,
                                               .level = kAttributeReferenceTriggerAnalogEdgeLevel,
                                               .hysteresis = kAttributeReferenceTriggerAnalogEdgeHysteresis,
                                               .windowSource = kAttributeReferenceTriggerAnalogWindowSource,
                                               .condition = kAttributeReferenceTriggerAnalogWindowCondition,
                                               .top = kAttributeReferenceTriggerAnalogWindowTop,
                                               .bottom = kAttributeReferenceTriggerAnalogWindowBottom,
                                               .digitalSource = kAttributeReferenceTriggerDigitalSource,
                                               .destination = kTerminalAIReferenceTrigger,
                                               .reportsTopFirst = true};

// In the user's units.
constexpr double kLevelAgreementTolerance = 1e-7;

template <class T>
void raiseMismatch(const tAttribute<T>& start, const tAttribute<T>& reference, tStatus2& status) {
  raise(status, kStatusAnalogTriggersMismatch,
        tAttributeReport().addProperty(start.id, start.actualValue).addProperty(reference.id, reference.actualValue));
}

// Values are compared as doubles, so the integer types, slopes and conditions share this code with
// the levels. A start of 2.00000001 agrees with a reference of 2.0, being 1e-8 away; 2.000001 is
// 1e-6 away and raises the mismatch. Different integers are at least 1 apart, so the tolerance is
// too small to join them.
template <class T>
void requireAgreement(tAttribute<T>& start, tAttribute<T>& reference, tStatus2& status) {
  // What the two reads report is dropped; the caller's status receives a mismatch or nothing.
  tStatus2 dropped;
  const tTolerantDouble startValue{static_cast<double>(start.getValue(dropped)), kLevelAgreementTolerance};
  if (startValue != static_cast<double>(reference.getValue(dropped))) raiseMismatch(start, reference, status);
}

struct tResolvedSource {
  tResolvedSource(tStringAttribute& source, const tDeviceContext& context, tStatus2& status) {
    context.terminalUtilities->resolveTerminal(source.getValue(status), context.deviceGUID, owner, localName, status);
  }

  tGUID owner;
  tString localName;
};

}  // namespace

tAnalogEdgeTriggerExpert::tAnalogEdgeTriggerExpert(tTriggerExpert& triggerExpert)
    : triggerExpert_(triggerExpert),
      start_(kStartTrigger, triggerExpert.startTriggerType),
      reference_(kReferenceTrigger, triggerExpert.referenceTriggerType) {}

void tAnalogEdgeTriggerExpert::initialize(const tDeviceContext& context, iAnalogHWTriggerSubExpert& comparator,
                                          tStatus2& status) {
  if (status.isFatal()) return;
  context_ = context;
  // Kept as a bare pointer and not owned. Verification and both list methods use it without a null
  // test, so initialize must have run before them.
  comparator_ = &comparator;
  attributes_.setOwner(context.broker, status);
  for (tAnalogTrigger* trigger : {&start_, &reference_}) {
    trigger->triggerRoute.create(context, {.errorOnIdenticalTerminals = true}, status);
    trigger->comparatorRoute.create(context, {.source = trigger->role.digitalSource}, status);
  }
  applyAttributeRangeInitializer(*this, context.caps->timingCaps->timingRangeInitializers.analogEdgeTrigger, status);
}

tAttributeBase* tAnalogEdgeTriggerExpert::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusUnsupportedSelector, status);
}

tAttributeBase* tAnalogEdgeTriggerExpert::getAttribute(tAttributeID id, tStatus2& status) {
  tAttributeBase* own = attributes_.find(id, status);
  return own ? own : triggerExpert_.getAttribute(id, status);
}

void tAnalogEdgeTriggerExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) const {
  attributes_.exportTo(writer, status);
  triggerExpert_.exportAttributes(writer, status);
}

tAnalogTrigger* tAnalogEdgeTriggerExpert::findActiveTrigger(tStatus2& status) {
  if (isAnalogTriggerType(start_.type.getValue(status))) return &start_;
  return isAnalogTriggerType(reference_.type.getValue(status)) ? &reference_ : nullptr;
}

std::u16string_view tAnalogEdgeTriggerExpert::getActiveSource(tStatus2& status) {
  tAnalogTrigger* trigger = findActiveTrigger(status);
  return trigger ? trigger->getActiveSource(status).getValue(status).view() : std::u16string_view();
}

void tAnalogEdgeTriggerExpert::verify(const tChannelIndexMap* channels, const tTriggerSourceRange& range,
                                      tStatus2& status) {
  if (!require(channels != nullptr, kStatusNullArgument, status) || !checkAllocation(*channels, status)) return;
  const uint32_t channel = resolveTriggerChannel(*channels, status);
  // Both calls below set the same comparator, with one channel and one range, so a disagreement
  // has to be found before them.
  checkAnalogTriggerConflict(status);
  configureTrigger(start_, channel, range, status);
  configureTrigger(reference_, channel, range, status);
  // Decided after both triggers, because one that is not analog must not switch off the comparator
  // that the other one uses.
  if (!findActiveTrigger(status)) comparator_->setEnabled(false, status);
}

uint32_t tAnalogEdgeTriggerExpert::resolveTriggerChannel(const tChannelIndexMap& channels, tStatus2& status) {
  // Edge triggers are looked up before window triggers, and start before reference within each
  // kind. If a start window and a reference edge both name channels outside the task, the
  // reference edge is raised first.
  for (const int32_t type : {kTriggerTypeAnalogEdge, kTriggerTypeAnalogWindow}) {
    for (tAnalogTrigger* trigger : {&start_, &reference_}) {
      if (trigger->type.getValue(status) != type) continue;
      auto& source = trigger->getActiveSource(status);
      if (channels.find(source.getValue(status))) continue;
      raise(status, kStatusTriggerSourceNotInTask, tAttributeReport().addProperty(source.id, source.actualValue));
    }
  }
  // The active trigger's channel serves both triggers. A failed lookup gives channel 0: either the
  // error has been raised above, or no trigger is analog and configureTrigger returns before it
  // uses the channel.
  const uint32_t* channel = channels.find(getActiveSource(status));
  return channel ? *channel : 0;
}

// The first difference is the one reported.
void tAnalogEdgeTriggerExpert::checkAnalogTriggerConflict(tStatus2& status) {
  if (!isAnalogTriggerType(start_.type.getValue(status)) || !isAnalogTriggerType(reference_.type.getValue(status))) {
    return;
  }
  // Comes first because the type decides which source is read below. An edge start with a window
  // reference is thus reported as differing types, not as differing sources or levels.
  requireAgreement(start_.type, reference_.type, status);

  auto& startSource = start_.getActiveSource(status);
  auto& referenceSource = reference_.getActiveSource(status);
  const tResolvedSource startChannel(startSource, context_, status);
  const tResolvedSource referenceChannel(referenceSource, context_, status);
  // Compares the resolved local names, not the texts as they were set.
  if (startChannel.localName != referenceChannel.localName) raiseMismatch(startSource, referenceSource, status);

  // The start trigger's kind picks the attributes for both. Those of the other kind play no part
  // and may differ.
  if (start_.isWindow(status)) {
    requireAgreement(start_.condition, reference_.condition, status);
    requireAgreement(start_.top, reference_.top, status);
    requireAgreement(start_.bottom, reference_.bottom, status);
  } else {
    requireAgreement(start_.slope, reference_.slope, status);
    requireAgreement(start_.level, reference_.level, status);
    requireAgreement(start_.hysteresis, reference_.hysteresis, status);
  }
}

void tAnalogEdgeTriggerExpert::configureTrigger(tAnalogTrigger& trigger, uint32_t channel,
                                                const tTriggerSourceRange& range, tStatus2& status) {
  // Drops the routes that an earlier verification may have connected while the trigger was analog.
  if (!isAnalogTriggerType(trigger.type.getValue(status))) {
    trigger.comparatorRoute.release(status);
    trigger.triggerRoute.release(status);
    return;
  }

  tComparatorPlanner planner(trigger, range, comparator_->getCodeCount());
  // Precedes the device test, so the levels are checked even when the channel belongs to another
  // device. It also fills in the converted levels that plan reads below. If it leaves a fatal
  // status, no route is connected and the comparator stays untouched.
  planner.checkLevels(status);
  // A channel of another device is left to that device's expert.
  const tResolvedSource source(trigger.getActiveSource(status), context_, status);
  if (status.isFatal() || !isSameDevice(source.owner, context_.deviceGUID)) return;

  const bool usb = context_.caps->isUSB();
  // On devices other than USB the signal takes two hops, into the UIO0 select terminal and from
  // the buffered UIO0 terminal on to the engine. USB has one direct route and leaves
  // comparatorRoute unconnected.
  if (!usb) trigger.comparatorRoute.connect(kTerminalAnalogChannel, kTerminalUIO0Select, status);
  const tComparatorSetting setting = planner.plan(status);
  comparator_->configureTrigger(channel, setting.mode, setting.firstLevel, setting.secondLevel, range, true, status);
  if (usb) {
    trigger.triggerRoute.connect(kTerminalAnalogChannel, trigger.role.destination, status);
  } else {
    // The slope is already part of the comparator's mode, so the route needs no modifier.
    trigger.triggerRoute.connect(kTerminalUIO0Buffered, trigger.role.destination, status, kSignalModifierNone);
  }
}

void tAnalogEdgeTriggerExpert::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) const {
  addOperations(adder, kPrimitiveControlCommit, status, start_.comparatorRoute, start_.triggerRoute,
                reference_.comparatorRoute, reference_.triggerRoute);
  comparator_->addCommitOperations(adder, status);
}

void tAnalogEdgeTriggerExpert::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) const {
  // Each pair is undone in reverse, the route to the engine before the one that feeds it. The
  // comparator's own steps come last, as they do in the commit list.
  addOperations(adder, kPrimitiveControlUncommit, status, start_.triggerRoute, start_.comparatorRoute,
                reference_.triggerRoute, reference_.comparatorRoute);
  comparator_->addUncommitOperations(adder, status);
}

}  // namespace nKVSIGX100
