/*
 * Turns the attributes of a task's input channels into the channel configuration record of the
 * 8322. The record is first reset for all channels of the model, then the entries of the task's
 * channels are overwritten, and the finished vectors are checked in pairs. One source name is
 * carried through the channel loop, so that each internal channel is compared with those before
 * it.
 */
#include "kvsigx/device/aiChannelConfig8322.h"

#include "kvsigx/device/channelConfig.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSIGR100;
using tRecord = tAIChannelConfig8322Settings;

// An amount of zero or less means no current, and the source attributes are then not read. A
// positive amount only switches the current on: 0.001 on a model whose current is 0.004 makes
// 0.004 the actual value.
bool decideIEPE(tAIChannelExpert& channel, const tDeviceCaps& caps, tStatus2& status) {
  const bool enable = channel.aiExcitationValue.getValue(status) > 0.0 && asksForIEPE(channel, caps, status);
  channel.aiExcitationValue.setActualValue(enable ? caps.aiCaps->channels->excitationCurrent : 0.0, status);
  return enable;
}

// Answers whether the channel measures an internal signal.
bool selectInput(const tCaseInsensitiveBasicString& name, std::u16string_view& chosen, tRecord& record,
                 tStatus2& status) {
  // An external channel leaves `chosen` alone, so it can stand beside either internal source.
  if (name == kInternalChannelExternal) return false;
  if (name == kInternalChannel5VReference) {
    // The constant is passed instead of `name`, so `chosen` does not refer to a string of this
    // channel.
    chooseInternalSource(chosen, kInternalChannel5VReference, status);
    record.internalSource = kInternalSource5VReference;
  } else if (name == kInternalChannelGround) {
    // The caller has preset the record to ground, so only the conflict check is needed here.
    chooseInternalSource(chosen, kInternalChannelGround, status);
  } else {
    raiseForProperty(status, kStatusValueOutOfRange, kTagUnrecognisedProperty, kAttributeAIInternalChannel);
  }
  return true;
}

// The inputs are switched in pairs, and only one pair at a time can be on the internal source.
void checkChannelPairs(const tRecord& record, tStatus2& status) {
  // Counts pairs, not channels: internal channels 0 and 1 make one pair and pass, 0 and 2 make two
  // and fail.
  uint32_t internalPairs = 0;
  for (size_t even = 0; even + 1 < record.channelEnable.size() && status.isNotFatal(); even += 2) {
    const size_t odd = even + 1;
    if (record.internalChannel[even] || record.internalChannel[odd]) ++internalPairs;
    require(internalPairs <= 1, kStatusTooManyChannelPairs, status);
    // A channel outside the task has 0 in internalChannel, so comparing it with an internal
    // partner would give a false mismatch.
    if (record.channelEnable[even] && record.channelEnable[odd]) {
      require(record.internalChannel[even] == record.internalChannel[odd], kStatusChannelPairMismatch, status);
    }
  }
}

}  // namespace

void fillFrontEnd8322(tAIChannels channels, const tDeviceCaps& caps, tRecord& record, tStatus2& status) {
  if (status.isFatal()) return;
  resetChannelVectors(
      caps.aiCaps->channels->channelCount,
      {{record.channelEnable, 0}, {record.dcCoupling, 1}, {record.iepeEnable, 0}, {record.internalChannel, 0}}, status);
  record.internalSource = kInternalSourceGround;

  std::u16string_view internalSource;
  for (const auto& channel : channels) {
    const uint32_t index = channel->getChannelIndex(status);
    // Also stops here when the reset failed, before a vector without its elements is indexed.
    if (status.isFatal()) return;
    record.channelEnable[index] = 1;
    record.dcCoupling[index] = !isACCoupled(*channel, status);
    record.iepeEnable[index] = decideIEPE(*channel, caps, status);
    record.internalChannel[index] =
        selectInput(channel->aiInternalChannel.getValue(status), internalSource, record, status);
    markFrontEndApplied(*channel, status);
  }
  // Has to wait for the loop, because a partner may come later in the task.
  checkChannelPairs(record, status);
}

}  // namespace nKVSIGX100
