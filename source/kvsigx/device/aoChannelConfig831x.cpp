/*
 * Translates the attributes of the output channels into the output record of the 831x. Each
 * channel gets two stages, one for the running task and one for the idle output. The running stage
 * is worked out first, because the idle stage may take over its terminal switch or all of it.
 */
#include "kvsigx/device/aoChannelConfig831x.h"

#include <cmath>

#include "kvsigx/device/channelConfig.h"

namespace nKVSIGX100 {
namespace {

using namespace nKVSIGR100;

// What one output does in one of its two states: whether it reaches its terminal, and with which
// gain.
struct tOutputStage {
  bool drivesTerminal;
  int32_t gainCode;
};

// The flag works the other way round: 0 drives the terminal, and any other value set by a user
// keeps it off. Without a user's value 0 is published as the actual one.
bool drivesTerminal(tAttribute<uint32_t>& internalFlag, tStatus2& status) {
  if (internalFlag.isUserSet()) return internalFlag.desiredValue == 0;
  internalFlag.setActualValue(0, status);
  return true;
}

// Unlike an input's gain, an output's is cut to whole decibels.
int32_t getGainCode(double decibels, tStatus2& status) {
  // Cuts towards zero, so -20.7 becomes -20 and is accepted, while -19.9 becomes -19 and is
  // refused.
  const double whole = std::trunc(decibels);
  if (!require(whole == 0 || whole == -20 || whole == -40, kStatusUnexpectedInternalValue, status)) return 0;
  return static_cast<int32_t>(tFrontEndCaps::decibelsToGainCode(whole, status));
}

void raiseCannotHoldValue(tStatus2& status) {
  constexpr tAttributeID kBehavior = kAttributeAOIdleOutputBehavior;
  constexpr int32_t kAccepted[] = {kIdleOutputDisconnected, kIdleOutputZero};
  raise(status, kStatusAOModeNotSupported,
        tAttributeReport()
            .addProperty(kBehavior, kIdleOutputHoldValue, kTagRejectedValue, kTagRelatedProperty)
            .addItem(kTagAllowedValues, nKVDIAG100::tEnumPropertyReportable(kBehavior, kAccepted)));
}

// Zero mutes the gain but leaves the terminal as it is while running, disconnected also takes it
// off the terminal, and hold keeps the running stage unchanged.
tOutputStage getIdleStage(int32_t behavior, const tOutputStage& running, bool externalTimebase, tStatus2& status) {
  if (behavior == kIdleOutputZero) return {running.drivesTerminal, kIdleGainCodeMuted};
  if (behavior == kIdleOutputDisconnected) return {false, kIdleGainCodeMuted};
  // An unknown behavior fails `require`, so the timebase is then not looked at and only one error
  // is raised.
  if (require(behavior == kIdleOutputHoldValue, kStatusUnexpectedInternalValue, status) && externalTimebase) {
    raiseCannotHoldValue(status);
  }
  return running;
}

}  // namespace

void fillOutputStage831x(tAOChannels channels, const tDeviceCaps& caps, bool externalTimebase,
                         tAOChannelConfig831xSettings& record, tStatus2& status) {
  if (status.isFatal()) return;
  resetChannelVectors(caps.aoCaps->channels->channelCount,
                      {{record.channelEnable, 0},
                       {record.outputEnable, 0},
                       {record.gainCode, kGainCode0dB},
                       {record.pseudoDifferential, 0},
                       {record.idleOutputEnable, 0},
                       {record.idleGainCode, kGainCode0dB}},
                      status);
  record.channelOptionFlag = 0;

  for (const auto& channel : channels) {
    const uint32_t index = channel->getChannelIndex(status);
    // Covers a failed reset as well as a failed index, since the vectors are indexed below.
    if (status.isFatal()) return;
    const tOutputStage running{drivesTerminal(channel->aoInternalFlag, status),
                               getGainCode(channel->aoGain.getValue(status), status)};
    const tOutputStage idle =
        getIdleStage(channel->aoIdleOutputBehavior.getValue(status), running, externalTimebase, status);
    record.channelEnable[index] = 1;
    record.outputEnable[index] = running.drivesTerminal;
    record.gainCode[index] = running.gainCode;
    record.idleOutputEnable[index] = idle.drivesTerminal;
    record.idleGainCode[index] = idle.gainCode;
    record.pseudoDifferential[index] = isPseudoDifferential(channel->aoTerminalConfiguration, status);
    markApplied(status, channel->aoTerminalConfiguration);
    // The record has one flag for the whole device, so a single channel that is switched on sets
    // it for all.
    if (isSwitchedOn(channel->channelOptionFlag)) record.channelOptionFlag = 1;
  }
}

}  // namespace nKVSIGX100
