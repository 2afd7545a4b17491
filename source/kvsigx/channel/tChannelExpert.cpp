/*
 * Links the experts of one channel into a chain and passes interface requests along it. Each link
 * asks itself first and then its inner or outer neighbour, until one answers or the chain ends.
 * The inner neighbour comes with initialize, the outer one separately through setOuterExpert.
 */
#include "kvsigx/channel/tChannelExpert.h"

#include "kvdiagu/tStatus2Description.h"

namespace nKVSIGX100 {

void tChannelExpert::setOuterExpert(iChannelExpert* expert, tStatus2& status) {
  if (status.isNotFatal()) outerExpert_ = expert;
}

tObject* tChannelExpert::getInterfaceOrInner(const tClass& requested, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  tObject* own = getInterface(requested, status);
  return own || !innerExpert_ ? own : innerExpert_->getInterfaceOrInner(requested, status);
}

tObject* tChannelExpert::getInterfaceOrOuter(const tClass& requested, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  tObject* own = getInterface(requested, status);
  return own || !outerExpert_ ? own : outerExpert_->getInterfaceOrOuter(requested, status);
}

void tChannelExpert::initialize(std::u16string_view channelName, iPrimitiveSettingsBroker* broker,
                                iChannelExpert* innerExpert, tStatus2& status) {
  if (status.isFatal()) return;
  broker_ = broker;
  innerExpert_ = innerExpert;
  channelName_ = channelName;
  checkAllocation(channelName_, status);
}

iChannelExpert* tChannelExpert::findOutermostExpert() const {
  tStatus2 dropped;
  // The cast gives null for a broker that is no task facade. An error from the lookup itself is
  // dropped.
  auto* facade = castTo<nKVEXL200::iChannelTaskFacade>(broker_);
  return facade ? facade->getChannelExpert(channelName_, dropped) : nullptr;
}

void tChannelExpert::addChannelNameToStatus(tStatus2& status) const {
  if (status.isNotFatal()) return;
  nKVDIAG100::tStatus2Description* description = status.editDescription();
  if (!description || description->find(kTagChannelName)) return;
  // Trouble with attaching the name goes into a separate status, so the original error stays as it
  // was raised.
  tStatus2 dropped;
  description->addReportItem(kTagChannelName, nKVDIAG100::tIntrinsicTypeReportable<tWString>(channelName_, dropped),
                             dropped);
}

}  // namespace nKVSIGX100
