/*
 * Fills one tRoute that a specifier shares with its task's route table, so the table sees each
 * setting at once. Setters go through change when the route becomes a different one, which
 * withdraws its compiled mark, and through record when it does not. Compiling checks the route and
 * sets the mark again; with at least one destination the route is then active, and the table
 * accepts a commit for it. An error already in the status makes these steps do nothing, so a chain
 * of calls can be checked once at its end.
 */
#include "kvrtu2u/specifiers.h"

#include "kvdcfgu/installedDevices.h"
#include "kvdcfgu/tDHWConfiguration.h"
#include "kvdiagu/tStatus2Description.h"

using nKVRTL100::tControlOperation;

namespace nKVRTU220 {
namespace {

bool isInstalled(const tTerminal& terminal) {
  return nKVDCFG100::findInstalledDevice(tGUID(terminal.device)).has_value();
}

// Needs a route with a source. An attribute that is not attached is left out of the report, and
// trouble in building the report goes to a status of its own, so that the caller still gets the
// error about the terminals.
void raiseIdenticalTerminals(const tRoute& route, tStatus2& status) {
  nKVDIAG100::tStatus2Description description;
  tStatus2 dropped;
  for (const auto& attribute : {route.sourceAttribute, route.destinationAttribute}) {
    if (attribute) description.addReportItem(kTagProperty, nKVDIAG100::tPropertyIDReportable(*attribute), dropped);
  }
  const nKVDIAG100::tIntrinsicTypeReportable<tWString> terminal(widenBytes(route.source->toString()), dropped);
  description.addReportItem(kTagValue, terminal, dropped);
  raise(status, kStatusRouteTerminalsIdentical, description);
}

}  // namespace

// With an error in the status the manager is not asked, and the specifier gets a route that no
// table knows. So route_ is never null, and the other methods use it unchecked.
tSpecifier::tSpecifier(iPrimitiveSettingsManager& manager, tStatus2& status)
    : route_(status.isFatal() ? std::make_shared<tRoute>() : manager.getRouteTable().addRoute()) {}

// The table keeps the entry, because the ids of later routes depend on its place. Without the
// compiled mark it is no longer active, so it cannot be committed, though it can still be
// uncommitted.
tSpecifier::~tSpecifier() { route_->compiled = false; }

void tSpecifier::setDefaultDevice(const tGUID& device, tStatus2& status) {
  if (status.isNotFatal()) defaultDevice_ = device;
}

void tSpecifier::setDefaultDevice(std::u16string_view deviceName, tStatus2& status) {
  nKVDCFG100::tDeviceConfiguration().getDeviceGuidByDeviceIdentifier(deviceName, defaultDevice_, status);
}

tControlOperation tSpecifier::getCommitControlOperation(tStatus2& status) const {
  return operation(nKVRTL100::kPrimitiveControlCommit, status);
}

tControlOperation tSpecifier::getUncommitControlOperation(tStatus2& status) const {
  return operation(nKVRTL100::kPrimitiveControlUncommit, status);
}

// Does not ask whether the route is active; the expects methods tell that, and the table refuses
// to commit an inactive route.
tControlOperation tSpecifier::operation(uint32_t code, const tStatus2& status) const {
  if (status.isFatal()) return {nKVRTL100::kNoPrimitiveID, 0};
  return {route_->primitiveID, code};
}

// Afterwards the route is inactive and has no source, so a tRouteSpecifier that is compiled again
// gets kStatusRouteIncomplete until a new source is set. The entry and its primitive id stay in
// use.
void tSpecifier::release(tStatus2& status) {
  change(&tRoute::source, std::nullopt, status);
  change(&tRoute::destinations, std::vector<tTerminal>(), status);
  change(&tRoute::signalModifiers, 0U, status);
}

void tSpecifier::setDestination(const tGUID& device, std::string_view terminal, tStatus2& status) {
  // With the device given, the name is stored as it comes: it is not split, escaped or matched
  // with "None", and the default device plays no part.
  change(&tRoute::destinations, std::vector{tTerminal{device.words(), std::string(terminal)}}, status);
}

void tSpecifier::setDestination(std::u16string_view terminal, tStatus2& status) {
  // A list of one, viewed in place; the parameter outlives the call that reads it. The braces give
  // the compiler nothing to deduce Name from, so it is spelled out.
  setNamedDestinations<std::u16string_view>({&terminal, 1}, status);
}

void tSpecifier::setDestination(std::string_view terminal, tStatus2& status) {
  setNamedDestinations<std::string_view>({&terminal, 1}, status);
}

void tSpecifier::setDestinations(std::span<const tGUID> devices, std::span<const tString> terminals, tStatus2& status) {
  // The loop below indexes both lists by the length of the first, so this check must come before
  // it. On a mismatch the earlier destinations and the compiled mark stay.
  if (!require(devices.size() == terminals.size(), kStatusRouteIncomplete, status)) return;
  std::vector<tTerminal> destinations(devices.size());
  for (size_t i = 0; i < devices.size(); ++i) destinations[i] = {devices[i].words(), terminals[i].c_str()};
  change(&tRoute::destinations, std::move(destinations), status);
}

void tSpecifier::setDestinations(std::span<const tString> terminals, tStatus2& status) {
  setNamedDestinations(terminals, status);
}

void tSpecifier::setDestinations(std::span<const tCaseInsensitiveBasicString> terminals, tStatus2& status) {
  setNamedDestinations(terminals, status);
}

template <class Name>
void tSpecifier::setNamedDestinations(std::span<const Name> names, tStatus2& status) {
  std::vector<tTerminal> destinations;
  // An error in one name does not end the loop, but it makes the change below do nothing: the list
  // is replaced whole or not at all. An empty list is accepted and leaves the route inactive.
  for (const Name& name : names) destinations.push_back(parse(name, status));
  change(&tRoute::destinations, std::move(destinations), status);
}

tTerminal tSpecifier::parse(std::u16string_view terminal, tStatus2& status) const {
  return parseTerminal(terminal, defaultDevice_, status);
}

tTerminal tSpecifier::parse(std::string_view terminal, tStatus2& status) const {
  const tWString wide = widenBytes(terminal);
  checkAllocation(wide, status);
  return parse(wide, status);
}

bool tSpecifier::compileRoute(bool complete, tStatus2& status) {
  if (status.isFatal()) return false;
  // Counts attempts, failed ones too, but not calls that came with an error.
  ++route_->compileCount;
  const bool installed =
      (!route_->source || isInstalled(*route_->source)) && std::ranges::all_of(route_->destinations, isInstalled);
  // An incomplete route is reported as such even if a device is missing too. A failure also clears
  // the mark of an earlier success. Having no destinations is no failure: the route is then
  // compiled but not active.
  route_->compiled =
      require(complete, kStatusRouteIncomplete, status) && require(installed, kStatusDeviceNotFound, status);
  return route_->compiled;
}

void tRouteSpecifier::setSource(const tGUID& device, std::string_view terminal, tStatus2& status) {
  change(&tRoute::source, tTerminal{device.words(), std::string(terminal)}, status);
}

void tRouteSpecifier::setSource(std::u16string_view terminal, tStatus2& status) {
  // The argument is parsed before change looks at the status, so a name that fails to parse leaves
  // the old source and the compiled mark in place.
  change(&tRoute::source, parse(terminal, status), status);
}

void tRouteSpecifier::setSource(std::string_view terminal, tStatus2& status) {
  change(&tRoute::source, parse(terminal, status), status);
}

void tRouteSpecifier::setSignalModifiers(uint32_t modifiers, tStatus2& status) {
  change(&tRoute::signalModifiers, modifiers, status);
}

// This setter and the ones after it in the class only record: a route that is already compiled
// stays compiled and active with the new value.
void tRouteSpecifier::setPreferredTriggerGroupName(std::string_view group, tStatus2& status) {
  record(&tRoute::preferredTriggerGroup, group, status);
}

void tRouteSpecifier::bounceOffPreferredTriggerGroup(uint32_t flag, tStatus2& status) {
  record(&tRoute::bouncesOffTriggerGroup, flag != 0, status);
}

void tRouteSpecifier::setPassthroughTerminalGroupName(std::string_view group, tStatus2& status) {
  record(&tRoute::passthroughTerminalGroup, group, status);
}

void tRouteSpecifier::attachAttributeToPolarity(int32_t attributeID, tStatus2& status) {
  record(&tRoute::polarityAttribute, attributeID, status);
}

void tRouteSpecifier::detachAttributeFromPolarity(tStatus2& status) {
  record(&tRoute::polarityAttribute, std::nullopt, status);
}

void tRouteSpecifier::attachAttributeToSource(int32_t attributeID, tStatus2& status) {
  record(&tRoute::sourceAttribute, attributeID, status);
}

void tRouteSpecifier::detachAttributeFromSource(tStatus2& status) {
  record(&tRoute::sourceAttribute, std::nullopt, status);
}

void tRouteSpecifier::attachAttributeToDestination(int32_t attributeID, tStatus2& status) {
  record(&tRoute::destinationAttribute, attributeID, status);
}

void tRouteSpecifier::detachAttributeFromDestination(tStatus2& status) {
  record(&tRoute::destinationAttribute, std::nullopt, status);
}

// Switching it off does not withdraw an earlier compilation.
void tRouteSpecifier::setCompileEnabled(uint32_t flag, tStatus2& status) {
  record(&tRoute::compileEnabled, flag != 0, status);
}

void tRouteSpecifier::setErrorOnIdenticalTerminals(uint32_t flag, tStatus2& status) {
  record(&tRoute::errorOnIdenticalTerminals, flag != 0, status);
}

void tRouteSpecifier::compile(tStatus2& status) {
  // While compiling is disabled, not even the attempt is counted. Past this line the source is
  // known to be set, which the lines below rely on when they dereference it.
  if (!route_->compileEnabled || !compileRoute(route_->source.has_value(), status)) return;
  // Equality of terminals ignores the case of the name, so a route from PFI0 to pfi0 on one device
  // is caught. The mark that compileRoute just set is taken back, which keeps the route from being
  // committed.
  if (route_->errorOnIdenticalTerminals && std::ranges::count(route_->destinations, *route_->source) != 0) {
    route_->compiled = false;
    raiseIdenticalTerminals(*route_, status);
  }
}

}  // namespace nKVRTU220

namespace nKVRTU230 {

using nKVRTU220::tRoute;

void tTerminalOperationSpecifier::setWhatToDo(tTerminalOperationFlavor flavor, tStatus2& status) {
  change(&tRoute::terminalOperation, flavor, status);
}

void tTerminalOperationSpecifier::setErrorOnReservationFailure(uint32_t flag, tStatus2& status) {
  record(&tRoute::errorOnReservationFailure, flag != 0, status);
}

// Needs no source, as the terminals are the route's destinations, and pays no heed to
// compileEnabled. The answer can be dropped because the route and the status already hold it.
void tTerminalOperationSpecifier::compile(tStatus2& status) {
  compileRoute(route_->terminalOperation.has_value(), status);
}

}  // namespace nKVRTU230
