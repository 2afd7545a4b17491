/*
 * Turns the source and edge attributes of one trigger into two routes: one carries the source
 * terminal to the role's destination, the other switches the UIO0 input to the trigger.
 * createRoutes has to run first. verify then connects or releases both routes and records which
 * are configured. The operation adders read those records later, so they describe the latest
 * verification.
 */
#include "kvsigx/trigger/tDigitalTrigger.h"

#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {

using namespace nKVPATHR000;

namespace {

bool isAmong(std::string_view terminal, std::span<const std::string_view> names) {
  return std::ranges::any_of(names, [&](std::string_view name) { return isSameTerminalName(terminal, name); });
}

bool isBackplaneTriggerLine(std::string_view terminal) { return isAmong(terminal, kBackplaneTriggerLines); }

}  // namespace

void tDigitalTrigger::createRoutes(const tDeviceContext& context, tStatus2& status) {
  triggerRoute_.create(context, {.source = source.id, .polarity = edge.id, .errorOnIdenticalTerminals = true}, status);
  selectRoute_.create(context, role_.isOutput ? tRouteOptions{} : tRouteOptions{.source = source.id}, status);
}

void tDigitalTrigger::verify(const tDeviceContext& context, int32_t type, tStatus2& status) {
  if (status.isFatal()) return;
  if (type == kTriggerTypeDigitalEdge) return routeEdge(context, status);

  // Only the type for no trigger keeps a route here, from the software terminal. Any other type
  // that is not a digital edge ends with both routes released.
  triggerRouteConfigured_ = type == kTriggerTypeNone;
  bounceOffTriggerGroup(false, status);
  if (triggerRouteConfigured_) {
    triggerRoute_.connect(kTerminalSoftware, role_.destination, status, kSignalModifierNone);
  } else {
    triggerRoute_.release(status);
  }
  selectTriggerInput(false, status);
  usesCounter_ = false;
}

void tDigitalTrigger::routeEdge(const tDeviceContext& context, tStatus2& status) {
  // Only a falling edge inverts the signal; any other value passes it unchanged.
  const uint32_t modifiers = edge.getValue(status) == kEdgeFalling ? kSignalModifierInvert : kSignalModifierNone;
  tGUID owner;
  tString terminal;
  context.terminalUtilities->resolveTerminal(source.getValue(status), context.deviceGUID, owner, terminal, status);
  if (status.isFatal()) return;
  // This return comes before any route or flag is touched, so they keep what an earlier
  // verification left in them.
  if (terminal.empty()) {
    return raise(status, kStatusTriggerSourceEmpty, tAttributeReport().addProperty(source.id, source.actualValue));
  }

  const bool usb = context.caps->isUSB();
  // With UIO0 as source, a board that is not USB gets both routes, while a USB board gets the
  // trigger route alone.
  selectTriggerInput(!usb && isSameTerminalName(terminal, kTerminalUIO0), status);
  usesCounter_ = needsCounter(terminal);
  // The owner counts as well as the name: the AI start trigger of another device does not set the
  // flag.
  const bool followsOwnInput =
      isSameDevice(owner, context.deviceGUID) && isSameTerminalName(terminal, kTerminalAIStartTrigger);
  bounceOffTriggerGroup(role_.isOutput && !usb && followsOwnInput, status);
  triggerRoute_.connect({owner, terminal}, role_.destination, status, modifiers);
  triggerRouteConfigured_ = true;
}

// The comparator drives the same selector, so a trigger that does not use the input must let go of it.
void tDigitalTrigger::selectTriggerInput(bool selected, tStatus2& status) {
  if (selected) {
    selectRoute_.connect(kTerminalUIO0, kTerminalUIO0Select, status);
  } else {
    selectRoute_.release(status);
  }
  selectRouteConfigured_ = selected;
}

// A route keeps the flag from one source to the next.
void tDigitalTrigger::bounceOffTriggerGroup(bool bounces, tStatus2& status) {
  // A route that never had the flag is left alone. Clearing is passed on only after an earlier
  // call has set it.
  if (!bounces && !bouncesOffTriggerGroup_) return;
  triggerRoute_->bounceOffPreferredTriggerGroup(bounces ? 1 : 0, status);
  // After a fatal status the old value stays, so a clearing that failed is tried again at the next
  // verification.
  if (status.isNotFatal()) bouncesOffTriggerGroup_ = bounces;
}

bool tDigitalTrigger::needsCounter(std::string_view terminal) const {
  return isBackplaneTriggerLine(terminal) || isAmong(terminal, role_.counterSignals);
}

void tDigitalTrigger::addTriggerOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const {
  addOperation(triggerRoute_, triggerRouteConfigured_, adder, code, status);
}

void tDigitalTrigger::addSelectOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const {
  addOperation(selectRoute_, selectRouteConfigured_, adder, code, status);
}

// An output task lists a route that it has configured even when the route expects no steps.
void tDigitalTrigger::addOperation(const tExpertRoute& route, bool configured, iControlOperationAdder& adder,
                                   uint32_t code, tStatus2& status) const {
  // For an input task, or a route that is not configured, the route itself decides whether there
  // is a step to add.
  if (!role_.isOutput || !configured) return route.addOperation(adder, code, status);
  // Every code other than commit yields the uncommit operation.
  const bool commit = code == kPrimitiveControlCommit;
  adder.add(commit ? route->getCommitControlOperation(status) : route->getUncommitControlOperation(status), status);
}

}  // namespace nKVSIGX100
