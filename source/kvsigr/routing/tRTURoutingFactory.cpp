#include "kvsigr/routing/tRTURoutingFactory.h"

#include "kvsigr/routing/tRTURouteSpecifierImpl.h"
#include "kvsigr/routing/tRTUTerminalOperationSpecifierImpl.h"
#include "kvsigr/routing/tRTUTerminalUtilitiesImpl.h"
#include "kvsigr/support/hostNames.h"

namespace nKVPATHR000 {
namespace {

// An adapter whose platform object could not be built is not handed out.
template <class Adapter, class... Arguments>
tOwned<Adapter> createAdapter(tStatus2& status, Arguments&&... arguments) {
  tOwned<Adapter> adapter = create<Adapter>(status, std::forward<Arguments>(arguments)..., status);
  if (status.isFatal()) adapter.reset();
  return adapter;
}

}  // namespace

tRTURoutingFactory::tRTURoutingFactory(tObject* broker, tStatus2& status)
    : manager_(castTo<nKVRTU220::iPrimitiveSettingsManager>(broker, status)) {}

tOwned<iRouteSpecifierImpl> tRTURoutingFactory::createRouteSpecifier(tStatus2& status) {
  if (!require(manager_ != nullptr, kStatusNullPointer, status)) return nullptr;
  return createAdapter<nInternal::tRTURouteSpecifierImpl>(status, *manager_);
}

tOwned<iTerminalOperationSpecifierImpl> tRTURoutingFactory::createTerminalOperationSpecifier(tStatus2& status) {
  if (!require(manager_ != nullptr, kStatusNullPointer, status)) return nullptr;
  return createAdapter<nInternal::tRTUTerminalOperationSpecifierImpl>(status, *manager_);
}

tOwned<iTerminalUtilities> tRTURoutingFactory::createTerminalUtilities(std::u16string_view hostName, tStatus2& status) {
  const bool remote = !nKVSIGR100::isHostLocalW(hostName, status);
  return createAdapter<nInternal::tRTUTerminalUtilitiesImpl>(status, remote, hostName);
}

tOwned<iTerminalUtilities> tRTURoutingFactory::createTerminalUtilities(tStatus2& status) {
  if (status.isFatal()) return nullptr;
  tCaseInsensitiveBasicString hostName;
  if (manager_ && manager_->isRemoteHost(status)) manager_->getHostName(hostName, status);
  checkAllocation(hostName, status);
  return createTerminalUtilities(hostName, status);
}

}  // namespace nKVPATHR000
