/*
 * Takes a device's task from its channels to running. Channels and scales can be changed only
 * before the commit; the first channel creates the device expert, and the broker holds the
 * outermost expert of each channel. commit and start send the device expert's control operations
 * and keep the matching undo lists in uncommitSteps_ and stopSteps_. The presence of these lists
 * is also the record of the task being committed or started. Attributes are looked up by channel
 * or across the whole task, and samples move through the first stream that the device expert
 * provides.
 */
#include "kvacqfu/task/tTask.h"

#include <algorithm>

#include "kvacqfu/experts/iControlProviderExpert.h"
#include "kvacqfu/experts/iTimingExpert.h"
#include "kvdcfgu/tDHWConfiguration.h"
#include "kvdiagu/tStatus2Description.h"
#include "kvserl/arrayStreams.h"
#include "kvstrmu/streamSupervisors.h"

namespace nKVEXL200 {
namespace {

using nKVDCFG100::tPhysicalChannelInfo;
using nKVRTL100::tControlOperation;

void raiseWithItem(tStatus2& status, int32_t code, int32_t tag, const nKVDIAG100::iVariantReportable& value,
                   const tRaiseSite& site = {}) {
  nKVDIAG100::tStatus2Description description;
  tStatus2 dropped;
  description.addReportItem(tag, value, dropped);
  raise(status, code, description, site);
}

void raiseForChannel(tStatus2& status, int32_t code, std::u16string_view name, const tRaiseSite& site = {}) {
  tStatus2 dropped;
  raiseWithItem(status, code, kTagChannelName, nKVDIAG100::tIntrinsicTypeReportable<tWString>(tWString(name), dropped),
                site);
}

}  // namespace

tTask::tTask(const tGUID& device, std::string_view hostName, tStatus2& status)
    : device_(device), broker_(hostName, status) {
  nKVDCFG100::tDHWConfiguration configuration;
  configuration.getCapabilityAccess().getDevicePhysicalChannels(device_, physicalChannels_, status);
}

tTask::~tTask() {
  // A destructor has no caller to report to, so errors of the last clean-up are dropped.
  tStatus2 dropped;
  uncommit(dropped);
}

void tTask::addChannel(std::u16string_view physicalName, std::u16string_view name, tStatus2& status) {
  if (!requireUncommitted(status)) return;
  const tPhysicalChannelInfo* physical = findPhysicalChannel(physicalName, status);
  if (!physical) return;
  provideDeviceExpert(physical->getExpert(), status);
  // One device expert serves the whole task. The first channel fixes its class, and a later
  // channel that names another class is refused.
  if (physical->getExpert() != deviceExpertClassName_) raiseForChannel(status, kStatusValueNotSupportedByDevice, name);

  const tPhysicalChannelConfiguration configuration(physical->getName());
  if (!checkAllocation(configuration, status)) return;
  iChannelExpert* expert =
      deviceExpert_->addPhysicalChannel(name, tPhysicalChannelConfigurationItr(configuration), status);
  if (!require(expert != nullptr, kStatusNullPointer, status)) return;
  // Recorded only after the device expert has delivered the channel, so an earlier failure leaves
  // the list as it was.
  channels_.push_back({std::u16string(name)});
  broker_.setChannelExpert(name, expert);
}

void tTask::removeChannel(std::u16string_view name, tStatus2& status) {
  const tChannel* channel = requireUncommitted(status) ? findChannel(name, status) : nullptr;
  if (!channel) return;
  // deviceExpert_ exists here, since a channel gets into the list only through it.
  deviceExpert_->removeChannel(name, status);
  if (status.isFatal()) return;
  // The broker may be pointing to the scale that the channel's entry owns, so it must let go
  // before the erase destroys that scale.
  broker_.setChannelExpert(name, nullptr);
  channels_.erase(channels_.begin() + (channel - channels_.data()));
}

void tTask::addScale(std::u16string_view channelName, double slope, double offset, std::u16string_view scaleName,
                     tStatus2& status) {
  tChannel* channel = requireUncommitted(status) ? findChannel(channelName, status) : nullptr;
  if (!channel) return;
  auto scale = std::make_unique<tLinearScaleExpert>(slope, offset, scaleName);
  // Wraps whatever expert the broker holds for the channel. If that is already a scale, its
  // setOuterExpert raises kStatusNotImplemented and the first scale stays in place.
  scale->initialize(channelName, &broker_, broker_.getChannelExpert(channelName, status), status);
  if (status.isFatal()) return;
  broker_.setChannelExpert(channelName, scale.get());
  // Moving the pointer does not move the expert, so the address given to the broker remains valid.
  channel->scale = std::move(scale);
}

tAttributeBase* tTask::getAttribute(std::u16string_view channelName, tAttributeID id, tStatus2& status) {
  const auto attributes = findAttributes(channelName, id, status);
  // With an empty channel name several channels may answer. A read takes the first of them, while
  // write and reset go through all.
  return attributes.empty() ? nullptr : attributes.front();
}

tAnyAttributeValue tTask::read(std::u16string_view channelName, tAttributeID id, tStatus2& status) {
  tAttributeBase* attribute = getAttribute(channelName, id, status);
  return attribute ? readAttribute(*attribute, status) : tAnyAttributeValue();
}

void tTask::write(std::u16string_view channelName, tAttributeID id, const tAnyAttributeValue& value, tStatus2& status) {
  for (tAttributeBase* attribute : findAttributes(channelName, id, status)) writeAttribute(*attribute, value, status);
}

void tTask::reset(std::u16string_view channelName, tAttributeID id, tStatus2& status) {
  for (tAttributeBase* attribute : findAttributes(channelName, id, status)) attribute->resetToDefault(status);
}

void tTask::verifyTiming(tStatus2& status) {
  if (deviceExpert_ && !uncommitSteps_) deviceExpert_->verifyTiming(status);
}

void tTask::verify(tStatus2& status) {
  if (!deviceExpert_ || uncommitSteps_) return;
  deviceExpert_->updateScanningProtocols(status);
  deviceExpert_->verify(status);
}

void tTask::commit(tStatus2& status) {
  if (status.isFatal() || uncommitSteps_) return;
  verify(status);
  const tControlOperations steps = listOperations(tControlList::kCommit, status);
  // The undo list is fetched before the first step is sent, so it is at hand if a step fails.
  tControlOperations undo = listOperations(tControlList::kUncommit, status);
  broker_.commit(status);
  runOrUndo(steps, undo, status);
  if (status.isFatal()) return broker_.uncommit(status);
  // Set last, because from here on the task counts as committed. An empty list counts too: what
  // matters is that the optional holds one.
  uncommitSteps_ = std::move(undo);
}

void tTask::start(tStatus2& status) {
  if (status.isFatal() || stopSteps_) return;
  // Does nothing if the task is already committed. A start that fails later does not take the
  // commit back.
  commit(status);
  const tControlOperations steps = listOperations(tControlList::kStart, status);
  tControlOperations undo = listOperations(tControlList::kStop, status);
  if (status.isFatal()) return;
  broker_.getRuntime()->start(status);
  runOrUndo(steps, undo, status);
  if (status.isNotFatal()) stopSteps_ = std::move(undo);
}

void tTask::stop(tStatus2& status) {
  // The list is taken out before its steps run, so a second stop does nothing, even if a step
  // failed the first time.
  if (const auto steps = std::exchange(stopSteps_, std::nullopt)) runAll(*steps, status);
}

void tTask::uncommit(tStatus2& status) {
  // A started task is stopped first, which reverses the order of start. The broker is released
  // last, as the steps are sent through it.
  stop(status);
  if (const auto steps = std::exchange(uncommitSteps_, std::nullopt)) runAll(*steps, status);
  broker_.uncommit(status);
}

tControlOperations tTask::listOperations(tControlList list, tStatus2& status) {
  auto* provider = getDeviceInterface<iControlProviderExpert>(status);
  // No provider gives an empty list, just like a provider without operations.
  if (!provider) return {};
  tItemCollector<tControlOperation> collector;
  switch (list) {
    case tControlList::kCommit: provider->addCommitOperations(collector, status); break;
    case tControlList::kStart: provider->addStartOperations(collector, status); break;
    case tControlList::kStop: provider->addStopOperations(collector, status); break;
    case tControlList::kUncommit: provider->addUncommitOperations(collector, status); break;
  }
  return {collector.items.begin(), collector.items.end()};
}

std::optional<nKVSMVEL200::tStreamTerminal> tTask::getStream(tStatus2& status) {
  tItemCollector<nKVSMVEL200::tStreamTerminal> streams;
  if (auto* provider = getDeviceInterface<nKVSMVEL200::iTerminalProviderExpert>(status)) {
    // The same collector is passed for both arguments, so terminals of either kind land in one
    // list, of which the first is used.
    provider->provideTerminals(streams, streams, status);
  }
  return streams.items.empty() ? std::nullopt : std::optional(streams.items.front());
}

nKVRTL100::iPrimitiveSupervisor* tTask::findStreamSupervisor(uint32_t& aggregateBytes, tStatus2& status) {
  const auto stream = uncommitSteps_ ? getStream(status) : std::nullopt;
  // A scan size of zero is treated as no stream. The callers divide by aggregateBytes, and they
  // return before that when they get null.
  if (!stream || stream->scanSize == 0) return nullptr;
  aggregateBytes = stream->scanSize;
  return broker_.getRuntime()->getPrimitiveSupervisor(stream->primitiveID, status);
}

uint64_t tTask::readRaw(std::span<int32_t> samples, tStatus2& status) {
  uint32_t aggregateBytes = 0;
  auto* stream =
      castTo<nKVSMVRL100::iBufferInputStreamPrimitiveSupervisor>(findStreamSupervisor(aggregateBytes, status));
  auto* reader = stream ? stream->getReader(status) : nullptr;
  // Reading needs a started task; a committed one is not enough.
  if (!require(reader && stopSteps_, kStatusTaskNotRunning, status)) return 0;
  nKVSERL100::tArrayWriter2<uint8_t> bytes(reinterpret_cast<uint8_t*>(samples.data()), samples.size_bytes());
  nKVSERL100::tVirtualWriter2 sink(bytes);
  // The count is in whole scans. With 10 samples, or 40 bytes, and a scan size of 16 bytes, 2
  // scans are asked for and the last 8 bytes are left over.
  return reader->read({.aggregateCount = samples.size_bytes() / aggregateBytes}, sink, status);
}

uint64_t tTask::writeRaw(std::span<const int32_t> samples, tStatus2& status) {
  uint32_t aggregateBytes = 0;
  auto* stream =
      castTo<nKVSMVRL100::iBufferOutputStreamPrimitiveSupervisor>(findStreamSupervisor(aggregateBytes, status));
  auto* writer = stream ? stream->getWriter(status) : nullptr;
  // Unlike reading, writing does not ask for stopSteps_: a committed task will do, so samples can
  // be written before the start.
  if (!require(writer != nullptr, kStatusTaskNotRunning, status)) return 0;
  nKVSERL100::tArrayReader2<uint8_t> bytes(reinterpret_cast<const uint8_t*>(samples.data()), samples.size_bytes());
  nKVSERL100::tVirtualReader2 source(bytes);
  return writer->write({.aggregateCount = samples.size_bytes() / aggregateBytes}, source, status);
}

iChannelExpert* tTask::getChannelExpert(std::u16string_view name, tStatus2& status) {
  return findChannel(name, status) ? broker_.getChannelExpert(name, status) : nullptr;
}

bool tTask::requireUncommitted(tStatus2& status) {
  return require(!uncommitSteps_, kStatusAttributeLockedWhileCommitted, status);
}

// The result points into channels_ and holds only until a channel is added or removed.
tTask::tChannel* tTask::findChannel(std::u16string_view name, tStatus2& status) {
  if (status.isFatal()) return nullptr;
  for (tChannel& channel : channels_) {
    if (compareNoCase(channel.name, name) == 0) return &channel;
  }
  raiseForChannel(status, kStatusPhysicalChannelNotFound, name);
  return nullptr;
}

const tPhysicalChannelInfo* tTask::findPhysicalChannel(std::u16string_view name, tStatus2& status) {
  for (const tPhysicalChannelInfo& channel : physicalChannels_) {
    // Physical names must match exactly, whereas findChannel ignores case in the names given to
    // addChannel.
    if (channel.getName() == name) return &channel;
  }
  raiseForChannel(status, kStatusPhysicalChannelNotFound, name);
  return nullptr;
}

// An expert whose initialisation failed is not kept.
void tTask::provideDeviceExpert(std::string_view className, tStatus2& status) {
  if (deviceExpert_) return;
  auto expert = newInstanceAs<iDeviceExpert>(className, status);
  if (expert) expert->initialize(&broker_, nKVDCFG100::openDeviceStorage(device_, status), status);
  if (status.isFatal()) return;
  deviceExpert_ = std::move(expert);
  deviceExpertClassName_ = className;
}

std::vector<tAttributeBase*> tTask::findAttributes(std::u16string_view channelName, tAttributeID id, tStatus2& status) {
  std::vector<tAttributeBase*> found;
  // Answers whether anything has been found so far, which lets the condition below stop at the
  // first expert that has the attribute.
  const auto ask = [&](auto* expert) {
    if (tAttributeBase* attribute = expert ? expert->getAttribute(id, status) : nullptr) found.push_back(attribute);
    return !found.empty();
  };
  if (!channelName.empty()) {
    // A named channel is the only one asked; there is no falling back to the device or the timing.
    ask(getChannelExpert(channelName, status));
  } else if (!ask(deviceExpert_.get()) && !ask(getDeviceInterface<iTimingExpert>(status))) {
    // Reached only if neither the device nor the timing has the attribute. Each channel that has
    // it adds its own.
    for (const tChannel& channel : channels_) ask(broker_.getChannelExpert(channel.name, status));
  }
  if (found.empty())
    raiseWithItem(status, kStatusAttributeNotSupported, kTagProperty, nKVDIAG100::tPropertyIDReportable(id));
  // After an error the callers get nothing to work on, even if some attributes were found.
  if (status.isFatal()) found.clear();
  return found;
}

void tTask::runOrUndo(const tControlOperations& steps, const tControlOperations& undo, tStatus2& status) {
  std::vector<uint32_t> reached;
  for (const tControlOperation& step : steps) {
    broker_.sendPrimitiveCommand(step, nullptr, nullptr, status);
    // If the steps address primitives 4, 5 and 6 and the one for 5 fails, only 4 is noted, and
    // only the undo steps for 4 are sent. They keep the order of the undo list.
    if (status.isNotFatal()) reached.push_back(step.primitiveID);
  }
  if (status.isNotFatal()) return;
  tControlOperations due = undo;
  std::erase_if(due, [&](const tControlOperation& step) { return std::ranges::count(reached, step.primitiveID) == 0; });
  runAll(due, status);
}

void tTask::runAll(const tControlOperations& steps, tStatus2& status) {
  for (const tControlOperation& step : steps) {
    // Each step runs with a status of its own, so that an error already present, such as the one
    // that led to the undoing, does not hold back the remaining steps.
    onFreshStatus(status, [&](tStatus2& local) { broker_.sendPrimitiveCommand(step, nullptr, nullptr, local); });
  }
}

}  // namespace nKVEXL200
