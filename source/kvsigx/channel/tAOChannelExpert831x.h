#pragma once

#include "kvsigx/channel/tDeviceChannelExpert.h"

namespace nKVSIGX100 {

// One analog-output channel of a task: its attributes, its range and attenuation, and the step between DAC codes and
// volts.
class tAOChannelExpert831x : public tDeviceChannelExpert, public virtual nKVSMVEL200::iOutputProviderExpert {
  KV_CLASS(nKVSIGX100::tAOChannelExpert831x, tScalingChannelExpert, iOutputProviderExpert);

  using tDeviceChannelExpert::initialize;
  // Once. kStatusNullArgument for a model without outputs; kStatusChannelNotInMap unless the configuration's first name
  // is one of the model's outputs.
  virtual void initialize(const tDeviceContext& context, iChannelExpert* innerExpert, std::u16string_view channelName,
                          const tPhysicalChannelConfiguration& configuration, tStatus2& status);

  tObject* getInterface(const tClass& requested, tStatus2& status) override;
  tAttributeBase* getAttributeVariant(tAttributeID, uint32_t, tStatus2&) override { return nullptr; }
  // The limit check, then the scale to DAC codes, then the channel's place in a scan.
  const nKVSMVEL200::iOutputExpression* getOutputExpression() override { return &outputLimits_; }

  // DAC codes to volts, and back.
  double scaleOutward(double value, tScaleSelector selector, bool coerce, bool* inverted, tStatus2& status) override;
  double scaleInward(double value, tScaleSelector selector, bool coerce, bool* inverted, tStatus2& status) override;

  // The channel's whole share of a verification: sets up the output expression for the sample at `byteOffset` of a
  // scan. An error names the channel.
  void configureOutput(uint32_t streamReference, uint32_t byteOffset, tStatus2& status);

  tAttributeEnum<nKVACQA100::tChannelType> channelType{kAttributeChannelType};
  tStringAttribute channelText{kAttributeChannelText};
  tAttributeEnum<nKVACQA100::tUsageTypeAO> aoOutputType{kAttributeAOOutputType};
  tAttribute<double> aoMinimum{kAttributeAOMinimum};
  tAttribute<double> aoMaximum{kAttributeAOMaximum};
  tAttributeEnum<nKVACQA100::tVoltageUnits> aoVoltageUnits{kAttributeAOVoltageUnits};
  tAttributeEnum<nKVACQA100::tTerminalConfiguration> aoTerminalConfiguration{kAttributeAOTerminalConfiguration};
  tAttributeEnum<nKVACQA100::tResolutionType> aoResolutionType{kAttributeAOResolutionType};
  tAttribute<double> aoResolution{kAttributeAOResolution};
  tAttribute<double> aoRangeLow{kAttributeAORangeLow};
  tAttribute<double> aoRangeHigh{kAttributeAORangeHigh};
  tAttribute<double> aoGain{kAttributeAOGain};
  tAttributeEnum<nKVACQA100::tGainUnits> aoGainUnits{kAttributeAOGainUnits};
  tAttributeEnum<nKVACQA100::tDataTransferActiveTransferMode> aoDataTransferMechanism{
      kAttributeAODataTransferMechanism};
  tAttributeEnum<nKVACQA100::tOutputDataTransferCondition> aoDataTransferRequestCondition{
      kAttributeAODataTransferRequestCondition};
  tAttribute<tVector<double>> aoScalingCoefficients{kAttributeAOScalingCoefficients};
  tAttributeEnum<nKVACQA100::tAOIdleOutputBehavior> aoIdleOutputBehavior{kAttributeAOIdleOutputBehavior};
  tAttribute<uint32_t> aoExtraFlag{kAttributeAOExtraFlag};
  tAttribute<uint32_t> channelOptionFlag{kAttributeChannelOptionFlag};
  tAttribute<uint32_t> aoInternalFlag{kAttributeAOInternalFlag};

 private:
  // NaN on an error.
  struct tScaling {
    tInterval range;
    double codesPerVolt;
  };

  const tAttributeTable& attributeTable() const override { return attributes_; }
  bool isOffered(tAttributeID id) const override;
  void reportLimitsNotAscending(const tAttribute<double>& lower, const tAttribute<double>& upper,
                                tStatus2& status) override;

  tScaling computeScaling(tStatus2& status);
  void selectRange(const tRangeAttributes& attributes, tStatus2& status);
  void reportLimitsOutsideRange(tStatus2& status) const;

  tAttributeTable attributes_{
      {&channelType, &channelText, &aoOutputType, &aoMinimum, &aoMaximum, &aoVoltageUnits, &aoTerminalConfiguration,
       &aoResolutionType, &aoResolution, &aoRangeLow, &aoRangeHigh, &aoGainUnits, &aoGain, &aoDataTransferMechanism,
       &aoDataTransferRequestCondition, &aoIdleOutputBehavior, &aoExtraFlag, &channelOptionFlag},
      {&aoScalingCoefficients, &aoInternalFlag}};
  nKVSMVEL200::tOutputLinearScaleExpression outputScale_;
  nKVSMVEL200::tOutputDataSpecification outputDataSpecification_;
  nKVSMVEL200::tOutputLimitVerifyingExpression outputLimits_;
};

}  // namespace nKVSIGX100
