#include "kvsigr/runtime/tAIRuntimeManager831x.h"

#include "kvsigr/runtime/chainClocks.h"

namespace nKVSIGR100 {

tAIRuntimeManager831x::tAIRuntimeManager831x(std::string_view hostName, const tGUID& device, const tDeviceCaps* caps,
                                             tStartMode startMode, tStatus2& status)
    : tAIRuntimeManager({.dispatcherPrefix = "nKVSIGR::tAIRuntimeManager831x::",
                         .stopsEveryStep = true,
                         .initialEventPeriod = 0,
                         .initialPosttriggerSamples = 100},
                        hostName, device, caps, startMode, status) {
  channels_.channelEnable = channelVector(0);
  channels_.internalChannel = channelVector(kInputModeTerminal);
  channels_.acCoupling = channelVector(0);
  channels_.iepeEnable = channelVector(0);
  channels_.iepeCurrentCode = channelVector(kIEPECurrentNone);
  channels_.gainCode = channelVector(kGainCode0dB);
  channels_.pseudoDifferential = channelVector(1);
  checkAllocation(channels_, status);
  arbitrator_.tuningWord = 0;
  arbitrator_.oversamplingRatio = 0;
}

tAIRuntimeManager::tConverterIDs tAIRuntimeManager831x::prepareConverters(tStatus2& status) {
  tConverterIDs ids{};
  ids.adc = runtime_.identify(adc_, kPrimitiveADCConfig831x, status);
  ids.channels = runtime_.identify(channels_, kPrimitiveAIChannelConfig831x, status);
  arbitrator_.ddsPrimitiveID = runtime_.identify(dds_, kPrimitiveDDS831x, status);
  // The arbitrator programs the DDS, the divider and the sync pulse, which get no command of their own.
  ids.clock = runtime_.identify(arbitrator_, kPrimitiveAIAOTimingArbitrator831x, status);
  arbitrator_.dividerPrimitiveID = runtime_.identify(divider_, kPrimitiveAIDivider831x, status);
  ids.trigger = runtime_.identify(trigger_, kPrimitiveAnalogHWTrigger831x, status);
  ids.decimation = runtime_.identify(decimation_, kPrimitiveAIDecimationFilter, status);
  arbitrator_.syncPulsePrimitiveID = runtime_.identify(syncPulse_, kPrimitiveSyncPulse, status);

  prepareArbitrator();
  adc_.oversamplingRatio = 1;
  divider_.adcConfigPrimitiveID = ids.adc;
  divider_.filterDelay = divider_.groupDelay1 = kInitialDelayMicroseconds;
  return ids;
}

void tAIRuntimeManager831x::prepareArbitrator() {
  arbitrator_.direction = kDirectionAnalogInput;
  arbitrator_.tuningFactor = caps_->timingCaps->tuningFactor;
  arbitrator_.maximumClockDivider = caps_->timingCaps->aiTiming->clockDivider.maximum;
  arbitrator_.maximumOversamplingRatio = caps_->aiCaps->oversampling->maximumFactor;
  arbitrator_.clockDivider = 0;
  arbitrator_.sampleRate = 0.0;
}

void tAIRuntimeManager831x::addConverters(tStatus2& status) {
  runtime_.addPrimitive(adc_, kPrimitiveADCConfig831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(dds_, kPrimitiveDDS831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(arbitrator_, kPrimitiveAIAOTimingArbitrator831x.supervisor, kInUserMode, status);
  runtime_.addPrimitive(divider_, kPrimitiveAIDivider831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(trigger_, kPrimitiveAnalogHWTrigger831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(decimation_, kPrimitiveAIDecimationFilter.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(channels_, kPrimitiveAIChannelConfig831x.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(syncPulse_, kPrimitiveSyncPulse.supervisor, kInKernelMode, status);
}

void tAIRuntimeManager831x::configureMeasurement(uint32_t channel, double sampleRate, uint32_t sampleCount,
                                                 tInputMode mode, uint32_t gainCode, int32_t source, tStatus2& status) {
  if (!acceptMeasurement(channel, sampleRate, status)) return;
  selectChannel(channel, mode, channels_.channelEnable, channels_.internalChannel);
  channels_.gainCode[channel] = static_cast<int32_t>(gainCode);
  if (mode == kInputModeInternal) channels_.internalReferenceMode = source;
  runtime_.changePrimitive(channels_, kInKernelMode, kConverterChange, status);
  changeRateAndCount(sampleRate, sampleCount, status);
}

void tAIRuntimeManager831x::retuneTiming(double sampleRate, tStatus2& status) {
  const tChainClock831x clock = planInputClock831x(*caps_, sampleRate, status);
  clock.applyTo(arbitrator_);
  arbitrator_.maximumSampleRate = caps_->timingCaps->aiTiming->maximumRate;
  arbitrator_.minimumSampleRate = caps_->timingCaps->aiTiming->minimumRate;
  adc_.oversamplingRatio = clock.oversamplingRatio;

  // The longest filter delay serves every ratio.
  const tFilterConstants& delays = caps_->aiCaps->oversampling->filterConstants;
  divider_.filterDelay = delayWordFor(delays.filterDelayAtFactor64 / sampleRate, status);
  divider_.groupDelay1 = delayWordFor(delays.groupDelay1 / sampleRate, status);

  changeEventPeriod(sampleRate, status);
  runtime_.changePrimitive(adc_, kInKernelMode, kConverterChange, status);
  runtime_.changePrimitive(dds_, kInKernelMode, kConverterChange, status);
  runtime_.changePrimitive(arbitrator_, kInUserMode, kConverterChange, status);
  runtime_.changePrimitive(divider_, kInKernelMode, kConverterChange, status);
}

}  // namespace nKVSIGR100
