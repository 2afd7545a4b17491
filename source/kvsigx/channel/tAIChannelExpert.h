/*
 * Declares the expert that holds an analog input channel's attributes and derives its scaling from
 * them. Callers initialize it once, let the framework request the protocols it needs, run a
 * verification, and then use the input expression. The attributes are public members that are also
 * reachable by id through a table of their addresses. Range, gain and limits are settled together,
 * while the sample width is remembered from one verification to the next and used by the scaling
 * calls in between.
 */
#pragma once

#include "kvsigx/channel/tDeviceChannelExpert.h"
#include "kvsigx/support/tTriggerSourceRange.h"
#include "kvsynpu/scanningProtocols.h"

namespace nKVSIGX100 {

// One analog-input channel of a task, on every family: its attributes, its range and gain, its excitation current, and
// the step between raw samples and volts.
class tAIChannelExpert : public tDeviceChannelExpert, public virtual nKVSMVEL200::iInputProviderExpert {
  KV_CLASS(nKVSIGX100::tAIChannelExpert, tScalingChannelExpert, iInputProviderExpert);

  using tDeviceChannelExpert::initialize;
  // Once. kStatusNullArgument for a model without inputs; kStatusChannelNotInMap unless the configuration's first name
  // is one of the model's inputs.
  virtual void initialize(const tDeviceContext& context, iChannelExpert* innerExpert, std::u16string_view channelName,
                          const tPhysicalChannelConfiguration& configuration, uint32_t storageProperty,
                          tStatus2& status);

  // Creates the scanning and the track-and-hold protocol on the first request for each.
  tObject* getInterface(const tClass& requested, tStatus2& status) override;
  // Refuses every request with kStatusNotImplemented.
  tAttributeBase* getAttributeVariant(tAttributeID id, uint32_t variant, tStatus2& status) override;
  // Null only if the status is already fatal. The expression belongs to this object, and its
  // scaling and sample position are those that verifyExcitation last set.
  const nKVSMVEL200::iInputExpression* getInputExpression(tStatus2& status) override;

  // Raw sample units to volts, and back.
  double scaleOutward(double value, tScaleSelector selector, bool coerce, bool* inverted, tStatus2& status) override;
  // Both directions may select the range if none is applied yet. They ignore the selector and
  // leave `inverted` untouched.
  double scaleInward(double value, tScaleSelector selector, bool coerce, bool* inverted, tStatus2& status) override;

  // The channel's whole share of a verification: checks the excitation current, then configures the input scaling for
  // the sample at `byteOffset` of a scan. `triggerRange` is filled unless it is null. An error names the channel.
  void verifyExcitation(uint32_t streamReference, uint32_t byteOffset, tTriggerSourceRange* triggerRange,
                        tStatus2& status);

  // Null unless the framework has asked for it.
  nKVSYNP100::iSynchronousScanningProtocol* getScanningProtocol() const { return scanningProtocol_.get(); }

  tAttributeEnum<nKVACQA100::tChannelType> channelType{kAttributeChannelType};
  tStringAttribute channelText{kAttributeChannelText};
  tAttributeEnum<nKVACQA100::tUsageTypeAI> aiMeasurementType{kAttributeAIMeasurementType};
  tAttributeEnum<nKVACQA100::tTerminalConfiguration> aiTerminalConfiguration{kAttributeAITerminalConfiguration};
  // In raw sample units: the scaling multiplies it by the gain to get volts. It has no effect
  // until the scanning protocol exists.
  tAttribute<double> aiRawOffset{kAttributeAIRawOffset};
  // In selectRange the limits, their units and the range ends receive their actual values and are
  // marked as applied in one go.
  tAttribute<double> aiMinimum{kAttributeAIMinimum};
  tAttribute<double> aiMaximum{kAttributeAIMaximum};
  tAttributeEnum<nKVACQA100::tVoltageUnits> aiVoltageUnits{kAttributeAIVoltageUnits};
  tAttribute<double> aiRangeLow{kAttributeAIRangeLow};
  tAttribute<double> aiRangeHigh{kAttributeAIRangeHigh};
  // Empty by default. A verification writes the offset and the gain, in that order.
  tAttribute<tVector<double>> aiScalingCoefficients{kAttributeAIScalingCoefficients};
  // The two input limits are only read here: they go into the requested range when no gain is set,
  // and into the actual values of the limits.
  tAttribute<double> aiInputLimitLow{kAttributeAIInputLimitLow};
  tAttribute<double> aiInputLimitHigh{kAttributeAIInputLimitHigh};
  // In decibels. A gain set by the user takes precedence over the requested limits, except on the
  // 832x family, where it leads to the widest range instead.
  tAttribute<double> aiGain{kAttributeAIGain};
  tAttributeEnum<nKVACQA100::tGainUnits> aiGainUnits{kAttributeAIGainUnits};
  tAttributeEnum<nKVACQA100::tResolutionType> aiResolutionUnits{kAttributeAIResolutionUnits};
  tAttribute<double> aiResolution{kAttributeAIResolution};
  // Coerced to 32 for plain samples and to 24 for packed ones, the latter only if storageProperty_
  // is zero.
  tAttribute<uint32_t> aiRawSampleSize{kAttributeAIRawSampleSize};
  tAttributeEnum<nKVACQA100::tDataJustification> aiDataJustification{kAttributeAIDataJustification};
  tAttributeEnum<nKVACQA100::tDataTransferActiveTransferMode> aiDataTransferMechanism{
      kAttributeAIDataTransferMechanism};
  tAttributeEnum<nKVACQA100::tInputDataTransferCondition> aiDataTransferRequestCondition{
      kAttributeAIDataTransferRequestCondition};
  // Offered only by models whose transfer features include a custom threshold.
  tAttribute<uint32_t> aiDataTransferCustomThreshold{kAttributeAIDataTransferCustomThreshold};
  // The 832x family gets its default and its list of names from the channel range initializer, the
  // others from initialize.
  tStringAttribute aiInternalChannel{kAttributeAIInternalChannel};
  tAttributeEnum<nKVACQA100::tCoupling> aiCoupling{kAttributeAICoupling};
  tAttributeEnum<nKVACQA100::tExcitationSource> aiExcitationSource{kAttributeAIExcitationSource};
  // In amperes. A verification replaces it with the nominal current of a source on the board, so
  // 0.015 can become 0.01. With an external source the requested value stands.
  tAttribute<double> aiExcitationValue{kAttributeAIExcitationValue};
  tAttributeEnum<nKVACQA100::tExcitationDCorAC> aiExcitationDCorAC{kAttributeAIExcitationDCorAC};
  tAttributeEnum<nKVACQA100::tExcitationVoltageOrCurrent> aiExcitationVoltageOrCurrent{
      kAttributeAIExcitationVoltageOrCurrent};
  tAttribute<uint32_t> aiLowRateDecimationEnable{kAttributeAILowRateDecimationEnable};
  tAttribute<uint32_t> switch2A0E{kAttributeSwitch2A0E};
  tAttribute<uint32_t> switch2A0D{kAttributeSwitch2A0D};
  tAttribute<uint32_t> switch2FB9{kAttributeSwitch2FB9};
  tAttribute<uint32_t> switch29FC{kAttributeSwitch29FC};
  // Offered only where the model supports packed samples.
  tAttributeEnum<nKVACQA100::tRawDataCompressionType> aiRawDataCompressionType{kAttributeAIRawDataCompressionType};
  // Any value other than zero selects packed 24-bit samples. It is read during a verification, so
  // a change does not reach the scaling calls before the next one.
  tAttribute<uint32_t> aiRaw24BitMode{kAttributeAIRaw24BitMode};
  tAttribute<uint32_t> aiAnalogTriggerDelayOption{kAttributeAIAnalogTriggerDelayOption};
  tAttribute<double> aiFilterDelay{kAttributeAIFilterDelay};
  tAttribute<int32_t> aiFilterDelayUnits{kAttributeAIFilterDelayUnits};

 private:
  // volts = gain * raw + offset
  struct tScaling {
    double gain;
    // In volts; zero while there is no scanning protocol.
    double offset;
  };

  const tAttributeTable& attributeTable() const override { return attributes_; }
  bool isOffered(tAttributeID id) const override;
  void reportLimitsNotAscending(const tAttribute<double>& lower, const tAttribute<double>& upper,
                                tStatus2& status) override;

  // Dereferences without a check and so relies on initialize having refused a model without
  // inputs.
  const nKVSIGR100::tAIChannelCaps& channelCaps() const { return *caps().aiCaps->channels; }
  const nKVSIGR100::tTransferFeatures& transferFeatures() const {
    return caps().aiCaps->dataTransfer->transferFeatures;
  }

  // Selects a range if none is applied. Returns kUnknownRange on an error.
  tInterval computeRange(tTriggerSourceRange* triggerRange, tStatus2& status);
  void selectRange(const tRangeAttributes& attributes, tStatus2& status);
  // Depends on raw24BitMode_, so a verification must update the mode before calling it.
  tScaling computeScaling(const tInterval& range, tStatus2& status);
  // Accepts zero unchecked, otherwise needs a channel with excitation, and then a source that
  // serves the request unless the source is external.
  void coerceExcitationCurrent(tStatus2& status);
  void configureInputScaling(uint32_t streamReference, uint32_t byteOffset, tTriggerSourceRange* triggerRange,
                             tStatus2& status);

  // Holds the addresses of the members above, which ties the table to this object. A new attribute
  // needs an entry here to be found through attributeTable().
  tAttributeTable attributes_{{&aiMinimum,
                               &aiMaximum,
                               &aiVoltageUnits,
                               &aiRangeLow,
                               &aiRangeHigh,
                               &aiGain,
                               &aiGainUnits,
                               &aiResolutionUnits,
                               &aiResolution,
                               &aiRawSampleSize,
                               &aiDataJustification,
                               &aiDataTransferMechanism,
                               &aiDataTransferRequestCondition,
                               &aiDataTransferCustomThreshold,
                               &channelType,
                               &channelText,
                               &aiTerminalConfiguration,
                               &aiMeasurementType,
                               &aiInternalChannel,
                               &aiCoupling,
                               &aiExcitationSource,
                               &aiExcitationValue,
                               &aiExcitationDCorAC,
                               &aiExcitationVoltageOrCurrent,
                               &aiLowRateDecimationEnable,
                               &switch2A0E,
                               &switch2A0D,
                               &switch29FC,
                               &aiRawDataCompressionType,
                               &switch2FB9},
                              {&aiRawOffset, &aiScalingCoefficients, &aiInputLimitLow, &aiInputLimitHigh,
                               &aiRaw24BitMode, &aiAnalogTriggerDelayOption, &aiFilterDelay, &aiFilterDelayUnits}};
  // Stays empty on the 832x family.
  nKVEXL200::tDiscreteRangeFlyweight<const char16_t*> internalChannelFlyweight_{};
  // Linked to inputDataSpecification_ by each verification; the two live and die together in this
  // object.
  nKVSMVEL200::tInputLinearScaleExpression inputExpression_;
  nKVSMVEL200::tInputDataSpecification inputDataSpecification_;
  // Its presence also switches the raw offset on in computeScaling.
  tOwned<nKVSYNP100::tSynchronousScanningProtocol> scanningProtocol_;
  tOwned<nKVSYNP100::tTrackHoldProtocol> trackHoldProtocol_;
  bool raw24BitMode_ = false;  // as of the last verification
  // Set once by initialize. Zero lets a verification coerce the sample size to 24 bits.
  uint32_t storageProperty_ = 0;
};

// The input channels of one device in a task, in the task's order.
using tAIChannelList = tVector<tOwned<tAIChannelExpert>>;

}  // namespace nKVSIGX100
