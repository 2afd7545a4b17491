/*
 * Sets up the digital triggers of the input and output engines, together with the counter that can
 * stand between an engine and its clock. Initialization keeps the device context and creates the
 * routes. Verification settles the triggers, then whether the counter is needed, and the commit
 * and uncommit methods turn that outcome into steps of the control lists. The two experts share
 * the counter code of their base class and differ in their triggers, their counter and the order
 * in which they undo a commit. Initialization has to precede verification, which works with the
 * kept context.
 */
#include "kvsigx/trigger/digitalEdgeTriggerExperts.h"

#include "kvsigx/support/expertSupport.h"

namespace nKVSIGX100 {

using namespace nKVPATHR000;

namespace {

// Both start roles carry both start terminals, so the input and the output trigger share one list;
// the reference role has a list of its own.
constexpr std::array kStartSignals{kTerminalAIStartTrigger, kTerminalAOStartTrigger};
constexpr std::array kReferenceSignals{kTerminalAIReferenceTrigger};

constexpr tDigitalTriggerRole kAIStartTrigger{.sourceAttribute = kAttributeStartTriggerDigitalSource,
                                              .edgeAttribute = kAttributeStartTriggerDigitalEdge,
                                              .destination = kTerminalAIStartTrigger,
                                              .counterSignals = kStartSignals};
constexpr tDigitalTriggerRole kAIReferenceTrigger{.sourceAttribute = kAttributeReferenceTriggerDigitalSource,
                                                  .edgeAttribute = kAttributeReferenceTriggerDigitalEdge,
                                                  .destination = kTerminalAIReferenceTrigger,
                                                  .counterSignals = kReferenceSignals};
constexpr tDigitalTriggerRole kAOStartTrigger{.sourceAttribute = kAttributeStartTriggerDigitalSource,
                                              .edgeAttribute = kAttributeStartTriggerDigitalEdge,
                                              .destination = kTerminalAOStartTrigger,
                                              .counterSignals = kStartSignals,
                                              .isOutput = true};

// The base class keeps a reference to the role it is given, so the roles need static storage to
// outlive the experts. Input takes counter 0 and output counter 1, so neither engine claims the
// other's counter.
constexpr tTriggerCounterRole kAICounter{.name = nKVTKCR100::kTKCCounter0Name,
                                         .engineClock = kTerminalTKCAIClock,
                                         .source = kTerminalCtr0Source,
                                         .gate = kTerminalCtr0Gate,
                                         .output = kTerminalCtr0InternalOutput};
constexpr tTriggerCounterRole kAOCounter{.name = nKVTKCR100::kTKCCounter1Name,
                                         .engineClock = kTerminalTKCAOClock,
                                         .source = kTerminalCtr1Source,
                                         .gate = kTerminalCtr1Gate,
                                         .output = kTerminalCtr1InternalOutput};

// The words belong to the timing-controller library.
constexpr nKVTKCR100::tTKCCounterPrimitiveSettings::tConfiguration kCounterConfiguration{0, 7, 3, 2, 0, 1};

}  // namespace

tAttributeBase* tDigitalEdgeTriggerExpert::getAttributeVariant(tAttributeID, uint32_t, tStatus2& status) {
  return refuse(kStatusNotImplemented, status);
}

// The expert's own table is searched first; an id that it lacks goes on to the trigger expert.
tAttributeBase* tDigitalEdgeTriggerExpert::getAttribute(tAttributeID id, tStatus2& status) {
  tAttributeBase* own = attributes().find(id, status);
  return own ? own : triggerExpert_.getAttribute(id, status);
}

void tDigitalEdgeTriggerExpert::exportAttributes(iObjectWriter& writer, tStatus2& status) const {
  attributes().exportTo(writer, status);
  triggerExpert_.exportAttributes(writer, status);
}

// The capability is a parameter because the experts differ: input passes the context's own value,
// output passes kernel mode whatever the context says. It decides both the supervisor's name and
// the environment that the counter settings are bound to.
void tDigitalEdgeTriggerExpert::initializeCounter(const tDeviceContext& context, int32_t environmentCapability,
                                                  tStatus2& status) {
  const bool userMode = environmentCapability == nKVSMV100::kEnvironmentCapabilityUserMode;
  const tPrimitiveName name{
      counter_.name, userMode ? nKVSIGR100::kAtomicTKCCounterSupervisorName : nKVTKCR100::kTKCCounterSupervisorName};
  counterSettings_.bind(context, environmentIDFromCapability(environmentCapability, status), name, status);
  counterSettings_.settings.configuration = kCounterConfiguration;
  counterSourceRoute_.create(context, {}, status);
  counterGateRoute_.create(context, {}, status);
}

// The counter has steps in the control lists exactly while its record and routes stand.
void tDigitalEdgeTriggerExpert::verifyCounter(bool wanted, tStatus2& status) {
  // After a fatal status the earlier decision stands, and with it the answer of getClockSource.
  if (status.isFatal()) return;
  counterUsed_ = wanted && !context_.caps->isUSB();
  if (counterUsed_) {
    // The timebase drives the counter's source and the engine clock its gate, while getClockSource
    // now names the counter's output. The input engine, for example, is then told to take its
    // clock from counter 0's internal output instead of the AI clock terminal.
    counterSourceRoute_.connect(kTerminal20MHzTimebase, counter_.source, status);
    counterGateRoute_.connect(counter_.engineClock, counter_.gate, status);
    counterSettings_.submit(status);
  } else {
    // Also runs when nothing was connected, as on a USB device. Without it, a counter wanted by an
    // earlier verification would keep its steps in the lists.
    counterSourceRoute_.release(status);
    counterGateRoute_.release(status);
    counterSettings_.remove(status);
  }
}

void tDigitalEdgeTriggerExpert::addCounterCommitOperations(iControlOperationAdder& adder, tStatus2& status) const {
  addOperations(adder, kPrimitiveControlCommit, status, counterSettings_, counterSourceRoute_, counterGateRoute_);
  // Added last, so that the counter's settings and both of its input routes are in the list before
  // the start.
  counterSettings_.addOperation(adder, kPrimitiveControlStart, status);
}

tAIDigitalEdgeTriggerExpert::tAIDigitalEdgeTriggerExpert(tTriggerExpert& triggerExpert)
    : tDigitalEdgeTriggerExpert(triggerExpert, kAICounter), start_(kAIStartTrigger), reference_(kAIReferenceTrigger) {}

void tAIDigitalEdgeTriggerExpert::initialize(const tDeviceContext& context, tStatus2& status) {
  // A fatal status on entry leaves the context unset and the routes uncreated.
  if (status.isFatal()) return;
  context_ = context;
  attributes_.setOwner(context.broker, status);
  start_.createRoutes(context, status);
  reference_.createRoutes(context, status);
  initializeCounter(context, context.environmentCapability, status);
  const auto& initializers = context.caps->timingCaps->timingRangeInitializers;
  applyAttributeRangeInitializer(*this, initializers.startDigitalEdgeTrigger, status);
  applyAttributeRangeInitializer(*this, initializers.refDigitalEdgeTrigger, status);
}

void tAIDigitalEdgeTriggerExpert::verify(tStatus2& status) {
  // The triggers are verified before they are asked for usesCounter. One counter serves both, so
  // either trigger is enough to require it.
  start_.verify(context_, triggerExpert_.startTriggerType.getValue(status), status);
  reference_.verify(context_, triggerExpert_.referenceTriggerType.getValue(status), status);
  verifyCounter(start_.usesCounter() || reference_.usesCounter(), status);
}

void tAIDigitalEdgeTriggerExpert::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) const {
  for (const tDigitalTrigger* trigger : {&start_, &reference_}) {
    trigger->addSelectOperation(adder, kPrimitiveControlCommit, status);
    trigger->addTriggerOperation(adder, kPrimitiveControlCommit, status);
  }
  addCounterCommitOperations(adder, status);
}

void tAIDigitalEdgeTriggerExpert::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) const {
  // The counter's part, added last on commit, is undone first: it stops before its routes and
  // settings are taken back. The triggers follow, reference before start.
  counterSettings_.addOperation(adder, kPrimitiveControlStop, status);
  addOperations(adder, kPrimitiveControlUncommit, status, counterGateRoute_, counterSourceRoute_, counterSettings_);
  for (const tDigitalTrigger* trigger : {&reference_, &start_}) {
    trigger->addSelectOperation(adder, kPrimitiveControlUncommit, status);
    trigger->addTriggerOperation(adder, kPrimitiveControlUncommit, status);
  }
}

tAODigitalEdgeTriggerExpert::tAODigitalEdgeTriggerExpert(tTriggerExpert& triggerExpert)
    : tDigitalEdgeTriggerExpert(triggerExpert, kAOCounter), start_(kAOStartTrigger) {}

void tAODigitalEdgeTriggerExpert::initialize(const tDeviceContext& context, tStatus2& status) {
  if (status.isFatal()) return;
  context_ = context;
  attributes_.setOwner(context.broker, status);
  start_.createRoutes(context, status);
  initializeCounter(context, nKVSMV100::kEnvironmentCapabilityKernelMode, status);
  applyAttributeRangeInitializer(*this, context.caps->timingCaps->timingRangeInitializers.startDigitalEdgeTrigger,
                                 status);
}

void tAODigitalEdgeTriggerExpert::verify(tStatus2& status) {
  start_.verify(context_, triggerExpert_.startTriggerType.getValue(status), status);
  verifyCounter(start_.usesCounter(), status);
}

void tAODigitalEdgeTriggerExpert::addCommitOperations(iControlOperationAdder& adder, tStatus2& status) const {
  start_.addSelectOperation(adder, kPrimitiveControlCommit, status);
  start_.addTriggerOperation(adder, kPrimitiveControlCommit, status);
  addCounterCommitOperations(adder, status);
}

void tAODigitalEdgeTriggerExpert::addUncommitOperations(iControlOperationAdder& adder, tStatus2& status) const {
  // Unlike the input expert, this one takes back its trigger before the counter, and the trigger
  // operation before the select operation. The counter still stops before its settings and routes
  // are undone.
  start_.addTriggerOperation(adder, kPrimitiveControlUncommit, status);
  start_.addSelectOperation(adder, kPrimitiveControlUncommit, status);
  counterSettings_.addOperation(adder, kPrimitiveControlStop, status);
  addOperations(adder, kPrimitiveControlUncommit, status, counterSettings_, counterSourceRoute_, counterGateRoute_);
}

}  // namespace nKVSIGX100
