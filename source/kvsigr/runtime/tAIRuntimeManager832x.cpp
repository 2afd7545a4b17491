#include "kvsigr/runtime/tAIRuntimeManager832x.h"

#include <cmath>

#include "kvsigr/runtime/chainClocks.h"

namespace nKVSIGR100 {

tAIRuntimeManager832x::tAIRuntimeManager832x(std::string_view hostName, const tGUID& device, const tDeviceCaps* caps,
                                             tStartMode startMode, tStatus2& status)
    : tAIRuntimeManager({.dispatcherPrefix = "nKVSIGR::tAIRuntimeManager832x::",
                         .stopsEveryStep = false,
                         .initialEventPeriod = 2,
                         .initialPosttriggerSamples = 10},
                        hostName, device, caps, startMode, status) {
  channels_.channelEnable = channelVector(0);
  channels_.internalChannel = channelVector(kInputModeTerminal);
  channels_.dcCoupling = channelVector(1);
  channels_.iepeEnable = channelVector(0);
  channels_.channelConfigFlag = 0;
  checkAllocation(channels_, status);
}

tAIRuntimeManager::tConverterIDs tAIRuntimeManager832x::prepareConverters(tStatus2& status) {
  tConverterIDs ids{};
  ids.adc = runtime_.identify(adc_, kPrimitiveADCConfig8322, status);
  ids.channels = runtime_.identify(channels_, kPrimitiveAIChannelConfig8322, status);
  ids.clock = runtime_.identify(dds_, kPrimitiveDDS8322, status);
  ids.trigger = runtime_.identify(trigger_, kPrimitiveAnalogHWTrigger8322, status);
  ids.decimation = runtime_.identify(decimation_, kPrimitiveAIDecimationFilter, status);

  adc_.adcMode = kADCModeHighRate;
  dds_.groupDelay1 = kInitialDelayMicroseconds;
  dds_.adcConfigPrimitiveID = ids.adc;
  return ids;
}

void tAIRuntimeManager832x::addConverters(tStatus2& status) {
  runtime_.addPrimitive(adc_, kPrimitiveADCConfig8322.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(dds_, kPrimitiveDDS8322.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(trigger_, kPrimitiveAnalogHWTrigger8322.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(decimation_, kPrimitiveAIDecimationFilter.supervisor, kInKernelMode, status);
  runtime_.addPrimitive(channels_, kPrimitiveAIChannelConfig8322.supervisor, kInKernelMode, status);
}

void tAIRuntimeManager832x::configureMeasurement(uint32_t channel, double sampleRate, uint32_t sampleCount,
                                                 tInputMode mode, int32_t source, bool dcCoupling, tStatus2& status) {
  if (!acceptMeasurement(channel, sampleRate, status)) return;
  selectChannel(channel, mode, channels_.channelEnable, channels_.internalChannel);
  channels_.dcCoupling[channel] = dcCoupling;
  if (mode == kInputModeInternal) channels_.internalSource = source;
  runtime_.changePrimitive(channels_, kInKernelMode, kConverterChange, status);
  changeRateAndCount(sampleRate, sampleCount, status);
}

void tAIRuntimeManager832x::retuneTiming(double sampleRate, tStatus2& status) {
  const tOversamplingCaps& oversampling = *caps_->aiCaps->oversampling;
  const bool isLowRate = sampleRate <= oversampling.boundaryRate;
  adc_.adcMode = isLowRate ? kADCModeLowRate : kADCModeHighRate;
  const uint32_t ratio = isLowRate ? oversampling.lowRateFactor : oversampling.midRateFactor;
  dds_.tuningWord = tuningWordFor(*caps_->timingCaps, ratio * sampleRate, status);

  const tFilterConstants& delays = oversampling.filterConstants;
  dds_.filterDelay = delayWordFor(delays.filterDelayAtFactor128 / sampleRate, status);
  dds_.groupDelay2 = delayWordFor(delays.groupDelay2 / sampleRate, status);
  // Whole seconds, which the boards may need to settle.
  dds_.groupDelay1 = delayWordFor(std::ceil(delays.groupDelay1 / sampleRate), status);

  runtime_.changePrimitive(dds_, kInKernelMode, kConverterChange, status);
  changeEventPeriod(sampleRate, status);
  runtime_.changePrimitive(adc_, kInKernelMode, kConverterChange, status);
}

}  // namespace nKVSIGR100
