#include "kvacqfu/task/tTaskBroker.h"

#include <algorithm>

#include "kvdrvfu/iDeviceDriver.h"

namespace nKVEXL200 {

using namespace nKVRTL100;

tTaskBroker::tTaskBroker(std::string_view hostName, tStatus2& status)
    : hostName_(hostName), runtime_(nKVRTL110::tRuntimeFactory::createRuntime(hostName, status)) {}

uint32_t tTaskBroker::allocatePrimitiveID(tStatus2& status) {
  return hasRuntime(status) ? runtime_->allocatePrimitiveID(status) : kNoPrimitiveID;
}

void tTaskBroker::releasePrimitiveID(uint32_t id, tStatus2& status) {
  if (!hasRuntime(status)) return;
  runtime_->releasePrimitiveID(id, status);
  forget(id);
}

void tTaskBroker::addSettings(const iPrimitiveSettings& record, std::string_view supervisorClassName,
                              const tEnvironmentID& environment, tStatus2& status) {
  const uint32_t id = record.getRuntimePrimitiveID(status);
  require(id != kNoPrimitiveID, kStatusUnknownPrimitive, status);
  require(!findSettings(id), kStatusDuplicatePrimitive, status);
  if (auto copy = cloneAs<iPrimitiveSettings>(record, status)) {
    held_.push_back({id, std::move(copy), std::string(supervisorClassName), environment});
  }
}

void tTaskBroker::removeSettings(uint32_t id, const tEnvironmentID& environment, tStatus2& status) {
  if (findOrRaise(id, environment, status)) forget(id);
}

void tTaskBroker::updateSettings(const iPrimitiveSettings& record, const tEnvironmentID& environment, uint32_t,
                                 tStatus2& status) {
  tHeldSettings* held = findOrRaise(record.getRuntimePrimitiveID(status), environment, status);
  if (auto copy = cloneAs<iPrimitiveSettings>(record, status)) {
    held->record = std::move(copy);
    ++held->updateCount;
  }
}

void tTaskBroker::sendPrimitiveCommand(const tControlOperation& command, const iControlParameterBlock* input,
                                       iControlParameterBlock* output, tStatus2& status) {
  if (!require(committed_, kStatusWrongRuntimeState, status)) return;
  if (routes_.owns(command)) return routes_.control(command, status);
  runtime_->control(command, input, output, status);
}

bool tTaskBroker::isCommitted(tStatus2& status) { return status.isNotFatal() && committed_; }

iChannelExpert* tTaskBroker::getChannelExpert(std::u16string_view channelName, tStatus2& status) {
  for (const auto& [name, expert] : channels_) {
    if (status.isNotFatal() && compareNoCase(name, channelName) == 0) return expert;
  }
  return nullptr;
}

void tTaskBroker::setChannelExpert(std::u16string_view channelName, iChannelExpert* expert) {
  std::erase_if(channels_, [&](const auto& channel) { return compareNoCase(channel.first, channelName) == 0; });
  if (expert) channels_.emplace_back(channelName, expert);
}

tWString tTaskBroker::getURL(tStatus2& status) {
  tWString url = widenBytes(hostName_);
  checkAllocation(url, status);
  return url;
}

uint32_t tTaskBroker::isRemoteHost(tStatus2& status) const {
  return status.isNotFatal() && !nKVRTL120::isLocalHostName(hostName_);
}

void tTaskBroker::getHostName(tCaseInsensitiveBasicString& hostName, tStatus2& status) const {
  if (status.isNotFatal()) checkAllocation(hostName = tCaseInsensitiveBasicString(widenBytes(hostName_)), status);
}

void tTaskBroker::commit(tStatus2& status) {
  if (!hasRuntime(status) || committed_) return;
  replacePrimitives(status);
  runtime_->reserve(status);
  if (status.isFatal()) return;
  runtime_->commit(status);
  committed_ = status.isNotFatal();
  if (!committed_) onFreshStatus(status, [&](tStatus2& local) { runtime_->unreserve(local); });
}

void tTaskBroker::uncommit(tStatus2& status) {
  if (!std::exchange(committed_, false)) return;
  // A step that failed may have left its supervisor armed, in which state it refuses to go down.
  if (status.isFatal()) {
    for (const uint32_t id : idsGivenToRuntime_) {
      tStatus2 dropped;
      if (auto* supervisor = runtime_->getPrimitiveSupervisor(id, dropped)) supervisor->abort(dropped);
    }
  }
  onFreshStatus(status, [&](tStatus2& local) { runtime_->uncommit(local); });
  onFreshStatus(status, [&](tStatus2& local) { runtime_->unreserve(local); });
}

void tTaskBroker::replacePrimitives(tStatus2& status) {
  const tOwned<iRuntimeSpecificationChangeList> changes(
      tRuntimeSpecificationChangeListFactory::createChangeList(status));
  if (!changes) return;
  // An earlier attempt may have failed halfway, so the runtime is asked what it still has.
  std::erase_if(idsGivenToRuntime_, [&](uint32_t id) { return !runtime_->getPrimitiveSupervisor(id, status); });
  for (const uint32_t id : idsGivenToRuntime_) changes->removePrimitive(id, {}, status);
  for (const tHeldSettings& held : held_) {
    changes->addPrimitive(*held.record, held.supervisorClassName, held.environment, status);
    if (std::ranges::count(idsGivenToRuntime_, held.primitiveID) == 0) idsGivenToRuntime_.push_back(held.primitiveID);
  }
  runtime_->applyChangeList(*changes, status);
}

const tHeldSettings* tTaskBroker::findSettings(uint32_t primitiveID) const {
  const auto found = std::ranges::find(held_, primitiveID, &tHeldSettings::primitiveID);
  return found == held_.end() ? nullptr : &*found;
}

tHeldSettings* tTaskBroker::findOrRaise(uint32_t id, const tEnvironmentID& environment, tStatus2& status) {
  const tHeldSettings* held = findSettings(id);
  const bool known = held && held->environment.getKind() == environment.getKind();
  return require(known, kStatusUnknownPrimitive, status) ? const_cast<tHeldSettings*>(held) : nullptr;
}

void tTaskBroker::forget(uint32_t id) {
  std::erase_if(held_, [&](const tHeldSettings& held) { return held.primitiveID == id; });
}

std::string tTaskBroker::describePrimitive(uint32_t primitiveID) const {
  if (const auto* route = routes_.find(primitiveID)) {
    return ">" + (route->destinations.empty() ? "" : route->destinations.front().name);
  }
  const tHeldSettings* held = findSettings(primitiveID);
  if (!held) return "#" + std::to_string(primitiveID);
  int32_t dropped = 0;
  std::string_view name = held->record->getClass(dropped).getName();
  if (const size_t start = name.rfind("::t"); start != name.npos) name.remove_prefix(start + 3);
  return std::string(name.substr(0, name.rfind("Settings")));
}

std::string tTaskBroker::describe(std::span<const tControlOperation> operations) const {
  std::string text;
  for (const tControlOperation& operation : operations) {
    if (!text.empty()) text += ' ';
    text += describePrimitive(operation.primitiveID) + ':' + std::to_string(operation.code);
  }
  return text;
}

}  // namespace nKVEXL200
