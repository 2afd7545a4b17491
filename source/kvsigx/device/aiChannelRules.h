#pragma once

#include <optional>

#include "kvsigx/channel/tAIChannelExpert.h"
#include "kvsigx/support/iClockManagerSubExpert.h"

// What the input channels of one device have to agree on, and what the device decides for all of them. Nothing is
// written or raised while the status holds an error.
namespace nKVSIGX100 {

using tAIChannels = std::span<const tOwned<tAIChannelExpert>>;

// When the device asks for its FIFO to be emptied.
struct tTransferRequest {
  int32_t condition = kInputTransferConditionNotEmpty;
  uint32_t threshold = 0;        // samples
  uint32_t customThreshold = 0;  // as the user gave it
};

// The channel's request, which has to be that of the channels before it. The threshold in force becomes the actual
// value of the channel's custom threshold.
tTransferRequest verifyTransferRequest(tAIChannelExpert& channel, const std::optional<tTransferRequest>& earlier,
                                       const tDeviceCaps& caps, tStatus2& status);

// Off on a model that cannot decimate. Each channel's choice, or else the model's default, becomes its actual value.
tDecimationDecision decideLowRateDecimation(tAIChannels channels, const tDeviceCaps& caps, tStatus2& status);
// After the clock plan, which may have turned decimation off; that is an error when a user asked for it.
void publishLowRateDecimation(tAIChannels channels, bool enabled, tStatus2& status);

// kStatusNotAvailable for a rate above the model's table.
void updateChannelFilterDelays(tAIChannels channels, const tDeviceCaps& caps, bool decimation, double rate,
                               tStatus2& status);

// 0 on a model that does not make up for the analog trigger's delay, and on an error.
uint32_t commonTriggerDelayOption(tAIChannels channels, const tDeviceCaps& caps, tStatus2& status);

// The internal channels of a device all measure one source. Call this for each of them in turn, starting with an empty
// `chosen`; a second source gives kStatusInternalChannelConflict.
void chooseInternalSource(std::u16string_view& chosen, std::u16string_view source, tStatus2& status);

// kStatusUnexpectedInternalValue for a coupling that is neither AC nor DC.
bool isACCoupled(tAIChannelExpert& channel, tStatus2& status);
// Whether the excitation is to be a direct current from the device's own source. The amount is not looked at.
bool asksForIEPE(tAIChannelExpert& channel, const tDeviceCaps& caps, tStatus2& status);
// Marks coupling, excitation and internal channel, which the channel configuration of every family consumes.
void markFrontEndApplied(tAIChannelExpert& channel, const tStatus2& status);

}  // namespace nKVSIGX100
