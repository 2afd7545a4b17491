#pragma once

#include <optional>
#include <span>

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/procedureClassNames.h"
#include "kvsigcaps/tDeviceCaps.h"
#include "kvsigr/calibration/providers/channelGroups.h"
#include "kvsigr/calibration/tCalibratedRanges.h"

namespace nKVSIGR100 {

using nKVTRM110::tCalibrationSteps;  // NOLINT(misc-unused-using-decls)

// The range in which the onboard references are measured, in volts.
inline constexpr tInterval kRange0dB{-10.0, 10.0};

// Turns the mean of 32-bit raw samples into the 24-bit offset word that cancels it, on the 834x boards.
inline constexpr double kOffsetWordPerRawCode834x = -1.0 / 256;

// What the inputs are switched to for a measurement.
enum class tCalibrationSignal { kTerminals, kGround, kACReference, kDCReference };

// What tells one measurement step of the inputs from another. An empty optional leaves its entry out of the record.
struct tAIMeasurementStep {
  int32_t itemKind = 0;
  const char16_t* channels = nullptr;  // null for all
  tInterval range = kRange0dB;
  std::optional<int32_t> coupling{};
  std::optional<double> sampleRate{};  // the model's calibration rate when empty
  tCalibrationSignal signal = tCalibrationSignal::kTerminals;
  bool uncalibrated = true;
  const char16_t* supplier = nKVTRMP100::kAIDataSupplier;
  bool separatesChannels = true;  // ahead of the processor
  const char16_t* processor = nullptr;
  std::optional<double> referenceValue{};

  // The step that tells the procedure which voltage this one should have measured.
  tAIMeasurementStep asReferenceInput(double volts) const;
};

// The storage step of one calibration constant of one channel.
struct tStorageStep {
  int32_t itemKind = 0;
  bool isOutput = false;
  std::u16string_view channel{};
  tInterval range = kRange0dB;
  std::optional<int32_t> coupling{};
  std::optional<double> sampleRate{};
  const char16_t* firstStrategy = nKVTRMP100::kBaseScalingStrategy;
  const char16_t* secondStrategy = nullptr;
  tVector<double> coefficients{};
};

// What the info providers share: the properties, and the builders of their step records. A provider has no lock and no
// reset, so it serves one thread and one calibration run. Without a capability record, as after a failed initialize,
// every operation gives kStatusMissingCollaborator. After an error a step list holds what was appended before it.
class tCalInfoProviderBase : public nKVTRM110::iCalibrationInfoProvider {
 public:
  void initialize(uint32_t productID, tStatus2& status) override;
  void getProperty(const void* scope, uint32_t id, nKVVALL100::iValue& receiver, tStatus2& status) final;
  // Leaves the record alone.
  void getAdditionalStorageSteps(const tCalibrationContext& request, uint32_t calibrationType,
                                 tCalibrationContext& record, tStatus2& status) override;
  virtual uint32_t reservedOperation() const { return 0; }

 protected:
  // `flags` names the u32 flags that the family's measurement steps carry, and must outlive the provider.
  explicit tCalInfoProviderBase(std::span<const tAttributeID> flags) : flags_(flags) {}

  void setCaps(const tDeviceCaps* caps) { caps_ = caps; }
  bool requireCaps(tStatus2& status) const { return require(caps_ != nullptr, kStatusMissingCollaborator, status); }
  // Empties the list, and answers whether to go on.
  bool beginList(tCalibrationSteps& steps, tStatus2& status) const;

  // These need the capability record. A model that the framework's procedure does not calibrate has no steps.
  const tDeviceCaps& caps() const { return *caps_; }
  bool hasProcedure() const { return caps_->calibrationDescriptor && caps_->calibrationDescriptor->classNames; }

  // These need a model with inputs.
  const tAIChannelCaps& inputs() const { return *caps_->aiCaps->channels; }
  tCalibratedRanges inputRanges() const { return tCalibratedRanges(*inputs().frontEnd); }
  std::span<const char16_t* const> inputNames() const { return {kAIChannelNames.data(), inputs().channelCount}; }
  bool hasTwoChannelGroups() const { return inputs().channelCount > kChannelsPerGroup; }

  // A request may leave the kind out; another than `served` gives kStatusCalibrationNotSupported.
  static bool requireAdjustmentKind(const tCalibrationContext& request, int32_t served, tStatus2& status);
  static std::optional<int32_t> findI32Value(const tCalibrationContext& request, tAttributeID id);
  // The request's reference voltage. kStatusReferenceVoltageOutOfRange for a NaN, and from the second also for one
  // outside the model's window.
  static double readInternalReference(const tCalibrationContext& request, tStatus2& status);
  double readExternalReference(const tCalibrationContext& request, tStatus2& status) const;

  void appendMeasurementStep(const tAIMeasurementStep& step, tCalibrationSteps& steps, tStatus2& status) const;
  // The step, then its reference input.
  void appendGainSteps(const tAIMeasurementStep& step, double volts, tCalibrationSteps& steps, tStatus2& status) const;
  // One point of the line through the first output's requested and measured voltages.
  static void appendAOMeasurementStep(const tInterval& range, int32_t itemKind, const char16_t* supplier, double volts,
                                      tCalibrationSteps& steps, tStatus2& status);

  static void fillStorageRecord(const tStorageStep& step, tCalibrationContext& record, tStatus2& status);
  static void appendStorageStep(const tStorageStep& step, tCalibrationSteps& steps, tStatus2& status);
  // The gain word of every input in one range, for the families that have one whatever the coupling and rate.
  void appendInputGainStorageSteps(const tInterval& range, tCalibrationSteps& steps, tStatus2& status) const;
  // The user string, the vendor signature and the password.
  static void appendStringSteps(tCalibrationSteps& steps, tStatus2& status);
  // A record of one id without a value.
  static void appendItemStep(tAttributeID id, tCalibrationSteps& steps, tStatus2& status);
  // Of the self-calibration for kCalibrationModeSelf, else of the external one.
  static void appendDateAndTemperatureSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status);

  // Set by every request for an external adjustment, even one that is refused. Until then an external calibration
  // stores only its date.
  bool adjustmentRequested_ = false;

 private:
  const tAICalibrationParameters& aiParameters() const { return *caps_->calibrationDescriptor->aiParameters; }
  void buildAIMeasurementRecord(const tAIMeasurementStep& step, tCalibrationContext& record, tStatus2& status) const;
  tCaseInsensitiveBasicString nameAllInputs() const;

  std::span<const tAttributeID> flags_;
  const tDeviceCaps* caps_ = nullptr;
};

}  // namespace nKVSIGR100
