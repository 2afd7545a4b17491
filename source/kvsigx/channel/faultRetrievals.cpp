#include "kvsigx/channel/faultRetrievals.h"

#include <algorithm>

#include "kvdrvfu/parameterBlocks.h"
#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {
namespace {

using nKVSIGR100::kMaximumChannelCount;

constexpr uint32_t kAllChannels = (uint32_t{1} << kMaximumChannelCount) - 1;

uint32_t bitOf(const tAIChannelExpert& channel, tStatus2& status) {
  return uint32_t{1} << channel.getChannelIndex(status);
}

uint32_t maskOfChannels(const tAIChannelList& channels, tStatus2& status) {
  uint32_t mask = 0;
  for (const auto& channel : channels) mask |= bitOf(*channel, status);
  return mask;
}

uint32_t maskOfFlags(std::span<const int32_t> flags) {
  uint32_t mask = 0;
  for (size_t index = 0; index < std::min<size_t>(flags.size(), kMaximumChannelCount); ++index) {
    if (flags[index] == 1) mask |= uint32_t{1} << index;
  }
  return mask;
}

}  // namespace

void tFaultChansExistAttributeRetrieval::initialize(const tFaultSource& source, tStatus2& status) {
  if (!require(source.broker && source.channels, kStatusNullArgument, status)) return;
  broker_ = source.broker;
  primitiveID_ = source.primitiveID;
  channels_ = source.channels;
  watchedChannels_ = isOverload() ? kAllChannels : maskOfFlags(source.iepeEnable);
  faultyChannels_.reset();
}

void tFaultChansExistAttributeRetrieval::retrieve(tAttributeBase& attribute, tStatus2& status) {
  auto* channelsExist = nKVEXL200::castToAttribute<uint32_t>(&attribute, status);
  if (!requireCommitted(status)) return;
  const nKVRTL100::tFieldBlock<uint32_t> input;
  nKVRTL100::tFieldBlock<uint32_t> reply;
  broker_->sendPrimitiveCommand({primitiveID_, command_}, &input, &reply, status);
  if (status.isFatal()) return;

  const uint32_t mask = isOverload() ? reply.get() | reply.get() >> kMaximumChannelCount : reply.get();
  const uint32_t counted = maskOfChannels(*channels_, status) & watchedChannels_;
  faultyChannels_ = mask & counted;
  if (!isOverload() && counted == 0) return raise(status, kStatusFaultDetectionUnavailable);
  channelsExist->setActualValue(*faultyChannels_ != 0 ? 1 : 0, status);
}

bool tFaultChansExistAttributeRetrieval::requireCommitted(tStatus2& status) const {
  return status.isNotFatal() && require(broker_ && broker_->isCommitted(status), kStatusTaskNotRunning, status);
}

void tFaultChansAttributeRetrieval::retrieve(tAttributeBase& attribute, tStatus2& status) {
  auto* channelNames = nKVEXL200::castToAttribute<tStringList>(&attribute, status);
  if (!partner_.requireCommitted(status)) return;
  if (!partner_.faultyChannels_) {
    const int32_t code = partner_.isOverload() ? kStatusOverloadDetectionNotSupported : kStatusFaultDetectionNotEnabled;
    return raiseForProperty(status, code, kTagListProperty, attribute.id);
  }

  tStringList names;
  for (const auto& channel : *partner_.channels_) {
    if ((*partner_.faultyChannels_ & bitOf(*channel, status)) != 0)
      names.push_back(tCaseInsensitiveBasicString(channel->getChannelName()));
  }
  channelNames->setActualValue(names, status);
}

}  // namespace nKVSIGX100
