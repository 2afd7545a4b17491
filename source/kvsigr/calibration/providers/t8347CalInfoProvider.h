#pragma once

#include "kvsigr/calibration/providers/t8347ExternalCalStepChecklist.h"
#include "kvsigr/calibration/providers/t8347SelfCalSequence.h"
#include "kvsigr/calibration/providers/tCalInfoProviderBase.h"

namespace nKVSIGR100 {

// The calibration of the 8342, 8347 and 8349, whose constants also depend on the coupling and the sample rate.
// A self-calibration takes one request for each stage of t8347SelfCalSequence, and then starts over. An external one
// takes one adjustment for each gain and coupling, in any order.
class t8347CalInfoProvider final : public tCalInfoProviderBase {
  KV_CLASS(nKVSIGR100::t8347CalInfoProvider, iCalibrationInfoProvider);
  t8347CalInfoProvider();

  void initialize(uint32_t productID, tStatus2& status) override;
  // An adjustment counts as done as soon as its request is accepted, before anything is measured.
  void getMeasurementSteps(tCalibrationContext request, tCalibrationSteps& steps, tStatus2& status) override;
  // kStatusCalibrationStepsOutstanding, with the missing adjustments, when only some of them were made.
  void getStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) override;
  // For kCalibrationTypeScaling: how the raw offset of the request's channel and range becomes volts.
  void getAdditionalStorageSteps(const tCalibrationContext& request, uint32_t calibrationType,
                                 tCalibrationContext& record, tStatus2& status) override;

 private:
  // A signal path that has constants of its own in every range.
  struct tPath {
    int32_t coupling;
    double sampleRate;  // S/s
  };

  static constexpr tPath kPaths[] = {{kCouplingAC, kLowRate8347},
                                     {kCouplingAC, kHighRate8347},
                                     {kCouplingDC, kLowRate8347},
                                     {kCouplingDC, kHighRate8347}};

  // In t8347MeasurementSteps.cpp
  void buildSelfCalibrationStage(const tCalibrationContext& request, tCalibrationSteps& steps, tStatus2& status);
  void buildExternalAIAdjustmentSteps(const tCalibrationContext& request, tCalibrationSteps& steps, tStatus2& status);
  void buildPostAdjustmentSteps(tCalibrationSteps& steps, tStatus2& status) const;
  static tAIMeasurementStep describeOffsetMeasurement(const tPath& path, const tInterval& range);
  static tAIMeasurementStep describeGainMeasurement(const tPath& path, const tInterval& range);

  void buildConstantStorageSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) const;
  static void buildReferenceStorageSteps(tCalibrationSteps& steps, tStatus2& status);
  static tStorageStep describeOffsetStorage(const tPath& path, const tInterval& range, std::u16string_view channel);
  static tStorageStep describeGainStorage(const tPath& path, const tInterval& range, std::u16string_view channel);
  void reportOutstandingSteps(tStatus2& status) const;

  t8347ExternalCalStepChecklist checklist_;
  uint32_t selfCalibrationStagesBuilt_ = 0;
};

}  // namespace nKVSIGR100
