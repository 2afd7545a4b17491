/*
 * Wraps one route specifier through its life. create obtains it from the routing factory and
 * attaches the attributes given in the options, connect sets both ends and compiles, addOperation
 * queues the commit or uncommit step, and release lets go of the route. Each of these except
 * create tests the pointer first, so a route that was never created is skipped silently.
 */
#include "kvsigx/support/tExpertRoute.h"

namespace nKVSIGX100 {

void tExpertRoute::create(const tDeviceContext& context, const tRouteOptions& options, tStatus2& status) {
  if (!require(context.routingFactory != nullptr, kStatusNullArgument, status)) return;
  // connect puts the destination on this device, and its short overload takes the source from it
  // too.
  device_ = context.deviceGUID;
  replaceRouteSpecifier(specifier_, *context.routingFactory, status);
  // The options below go through the pointer, so a failed replacement must stop here.
  if (status.isFatal()) return;
  if (options.source) specifier_->attachAttributeToSource(static_cast<int32_t>(*options.source), status);
  if (options.destination) specifier_->attachAttributeToDestination(static_cast<int32_t>(*options.destination), status);
  if (options.polarity) specifier_->attachAttributeToPolarity(static_cast<int32_t>(*options.polarity), status);
  if (options.errorOnIdenticalTerminals)
    specifier_->setErrorOnIdenticalTerminals(*options.errorOnIdenticalTerminals, status);
}

void tExpertRoute::connect(const tDeviceTerminal& source, std::string_view destination, tStatus2& status,
                           std::optional<uint32_t> signalModifiers) {
  if (!specifier_) return;
  specifier_->setSource(source.device, source.name, status);
  specifier_->setDestination(device_, destination, status);
  if (signalModifiers) specifier_->setSignalModifiers(*signalModifiers, status);
  // Compiling comes last because it works on the ends and modifiers just set.
  specifier_->compile(status);
}

void tExpertRoute::release(tStatus2& status) {
  if (specifier_) specifier_->release(status);
}

void tExpertRoute::addOperation(iControlOperationAdder& adder, uint32_t code, tStatus2& status) const {
  if (!specifier_ || !specifier_->expectsControlOperations(status)) return;
  if (code == kPrimitiveControlCommit) adder.add(specifier_->getCommitControlOperation(status), status);
  if (code == kPrimitiveControlUncommit) adder.add(specifier_->getUncommitControlOperation(status), status);
}

}  // namespace nKVSIGX100
