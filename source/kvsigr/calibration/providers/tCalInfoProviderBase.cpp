/*
 * Turns short descriptions of calibration steps into the attribute records that a calibration
 * procedure works from, and answers property queries from the model's capability record. A derived
 * provider first loads the capabilities, empties its list through beginList, then describes steps
 * and has them appended here. Measurement, storage and single-item steps all pass through one
 * helper, which adds nothing once the status is fatal. Builders can therefore append in loops
 * without checking in between, and the list ends at the first error.
 */
#include "kvsigr/calibration/providers/tCalInfoProviderBase.h"

#include <cmath>

#include "kvsigcaps/tCapsList.h"
#include "kvsigr/calibration/requestChecks.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVTRMP100;
using nKVVALL100::assignValue;

// Where a record keeps the two ends of a range.
struct tIntervalIDs {
  tAttributeID minimum;
  tAttributeID maximum;
};

constexpr tIntervalIDs kAILimits{kAttributeAIMinimum, kAttributeAIMaximum};
constexpr tIntervalIDs kAIRange{kAttributeAIRangeLow, kAttributeAIRangeHigh};
constexpr tIntervalIDs kAOLimits{kAttributeAOMinimum, kAttributeAOMaximum};
constexpr tIntervalIDs kAORange{kAttributeAORangeLow, kAttributeAORangeHigh};

void setInterval(const tIntervalIDs& ids, const tInterval& volts, tCalibrationContext& record, tStatus2& status) {
  record.setF64Value(ids.minimum, volts.minimum, status);
  record.setF64Value(ids.maximum, volts.maximum, status);
}

bool isOffset(int32_t itemKind) { return itemKind == kItemKindOffset || itemKind == kItemKindDCOffset; }
bool isGain(int32_t itemKind) { return itemKind == kItemKindGain || itemKind == kItemKindDCGain; }

int32_t getStorageItemClass(int32_t itemKind) {
  if (isGain(itemKind)) return kStorageItemClassGain;
  // What is neither gain nor offset is stored as a reference.
  return isOffset(itemKind) ? kStorageItemClassOffset : kStorageItemClassReference;
}

bool isFlagSet(tAttributeID flag, const tAIMeasurementStep& step) {
  switch (flag) {
    // Set for every signal but the terminals, together with the switch of the chosen reference: a
    // DC reference sets 2A0D and 2FB9, ground sets 2A0D alone.
    case kAttributeSwitch2A0D: return step.signal != tCalibrationSignal::kTerminals;
    case kAttributeSwitch2A0E: return step.signal == tCalibrationSignal::kACReference;
    case kAttributeSwitch2FB9: return step.signal == tCalibrationSignal::kDCReference;
    case kAttributeSwitch29FC: return step.uncalibrated;
    // The measurement option is 1 in each step of a family that lists it. Another flag without a
    // case here is written as 0, so a new one needs its own case.
    default: return flag == kContextMeasurementOption;
  }
}

void setProcedureClasses(const char16_t* supplier, bool separatesChannels, const char16_t* processor,
                         tCalibrationContext& record, tStatus2& status) {
  tVector<tCaseInsensitiveBasicString> processors;
  // The order matters: the data must be separated by channel before the processor works on it. An
  // output step has a single channel and leaves the separator out.
  if (separatesChannels) processors.push_back(kChannelSeparatingProcessor);
  processors.push_back(processor);
  record.setStringValue(kContextDataSupplier, supplier, status);
  record.setStringVectorValue(kContextDataProcessors, processors, status);
  // Also in the steps of an output.
  record.setStringValue(kContextTaskFacade, kAITaskFacade, status);
}

// Appends the record that `fill(record)` builds, unless that fails.
template <class Fill>
void appendRecord(tCalibrationSteps& steps, tStatus2& status, Fill fill) {
  // With an error already in the status, fill does not run at all, so an earlier failure is not
  // followed by a partly built record.
  if (status.isFatal()) return;
  tCalibrationContext record(status);
  fill(record);
  if (status.isNotFatal()) require(steps.push_back(std::move(record)), kStatusOutOfMemory, status);
}

}  // namespace

tAIMeasurementStep tAIMeasurementStep::asReferenceInput(double volts) const {
  // Copying keeps the item kind, range, coupling and rate, so that the reference input matches the
  // step it belongs to. Changes made to the original afterwards do not reach the copy.
  tAIMeasurementStep step = *this;
  step.supplier = kCalInputDataSupplier;
  step.processor = kDataDuplicatorProcessor;
  step.referenceValue = volts;
  return step;
}

void tCalInfoProviderBase::initialize(uint32_t productID, tStatus2& status) {
  // When the status is already fatal, the capability pointer stays as it was, which is null for a
  // new provider.
  if (status.isNotFatal()) caps_ = getCapsByProductID(productID, status);
}

void tCalInfoProviderBase::getProperty(const void* /*scope*/, uint32_t id, nKVVALL100::iValue& receiver,
                                       tStatus2& status) {
  const tCalibrationDescriptor* descriptor = caps_ ? caps_->calibrationDescriptor : nullptr;
  // A missing capability record and a model without a calibration descriptor give the same error.
  if (!require(descriptor != nullptr, kStatusMissingCollaborator, status)) return;
  switch (id) {
    case kCalibrationPropertySelfCalibrationSupported:
      return assignValue<uint32_t>(receiver, descriptor->selfCalibrationSupported, status);
    case kCalibrationPropertyInterval: return assignValue(receiver, descriptor->calibrationInterval, status);
    case kCalibrationPropertyInfoProviderWord:
      // The descriptor can exist without class names; such a model still answers the other
      // properties.
      if (!require(descriptor->classNames != nullptr, kStatusUnexpectedSelector, status)) return;
      return assignValue(receiver, descriptor->classNames->infoProviderWord, status);
    case kCalibrationPropertyFeature: return assignValue<uint32_t>(receiver, 1, status);
    case kCalibrationPropertyDataCollectorClass:
      return assignValue<tCaseInsensitiveBasicString>(receiver, kDataCollector, status);
    default: return raise(status, kStatusUnexpectedSelector);
  }
}

void tCalInfoProviderBase::getAdditionalStorageSteps(const tCalibrationContext& /*request*/,
                                                     uint32_t /*calibrationType*/, tCalibrationContext& /*record*/,
                                                     tStatus2& status) {
  requireCaps(status);
}

bool tCalInfoProviderBase::beginList(tCalibrationSteps& steps, tStatus2& status) const {
  if (!checkAllocation(steps, status)) return false;
  // Cleared before the capabilities are checked, so steps of an earlier call do not survive a
  // failure here.
  steps.clear();
  return requireCaps(status);
}

bool tCalInfoProviderBase::requireAdjustmentKind(const tCalibrationContext& request, int32_t served, tStatus2& status) {
  const bool given = request.hasValue(kContextAdjustmentKind, status);
  // The kind is read only when it is present; a request without one passes.
  return require(!given || request.getI32Value(kContextAdjustmentKind, status) == served,
                 kStatusCalibrationNotSupported, status);
}

std::optional<int32_t> tCalInfoProviderBase::findI32Value(const tCalibrationContext& request, tAttributeID id) {
  // A status of its own keeps a missing value from becoming an error of the caller, who sees just
  // an empty optional.
  tStatus2 local;
  const int32_t value = request.getI32Value(static_cast<int32_t>(id), local);
  return local.isFatal() ? std::nullopt : std::optional(value);
}

double tCalInfoProviderBase::readInternalReference(const tCalibrationContext& request, tStatus2& status) {
  const double volts = request.getF64Value(kContextReferenceValue, status);
  // Only NaN is refused here; the model's window is applied to external references alone. The
  // voltage is returned even then, so the status decides.
  require(!std::isnan(volts), kStatusReferenceVoltageOutOfRange, status);
  return volts;
}

double tCalInfoProviderBase::readExternalReference(const tCalibrationContext& request, tStatus2& status) const {
  const double volts = request.getF64Value(kContextReferenceValue, status);
  // Dereferences the capability record, so the caller must have checked it first.
  checkAIReference(*caps_, volts, status);
  return volts;
}

// As in "ai0:15".
tCaseInsensitiveBasicString tCalInfoProviderBase::nameAllInputs() const {
  constexpr std::u16string_view kPrefix = u"ai";
  // Joins the first name to the number of the last: with 16 inputs, "ai0", a colon and "ai15"
  // without its prefix give "ai0:15". A single input gives "ai0:0". There must be at least one
  // input, or front and back have nothing to refer to.
  tCaseInsensitiveBasicString text = inputNames().front();
  text += u':';
  text += std::u16string_view(inputNames().back()).substr(kPrefix.size());
  return text;
}

void tCalInfoProviderBase::buildAIMeasurementRecord(const tAIMeasurementStep& step, tCalibrationContext& record,
                                                    tStatus2& status) const {
  record.setStringValue(kContextChannels, step.channels ? step.channels : nameAllInputs(), status);
  // The expected limits and the range are the same interval, so the measurement uses the full
  // range.
  setInterval(kAILimits, step.range, record, status);
  setInterval(kAIRange, step.range, record, status);
  if (step.coupling) record.setI32Value(kAttributeAICoupling, *step.coupling, status);
  // Each flag of the family is written, also when it is 0, so the record states the position of
  // every switch it lists.
  for (const tAttributeID flag : flags_) record.setU32Value(flag, isFlagSet(flag, step), status);
  record.setI32Value(kAttributeAIMeasurementType, kUsageTypeAIVoltage, status);
  // The model's calibration parameters are needed even when the step brings its own rate: the
  // fallback is evaluated regardless, and the sample count comes from there too.
  record.setF64Value(kAttributeSampleRate, step.sampleRate.value_or(aiParameters().sampleRate), status);
  record.setU32Value(kAttributeSamplesPerChannel, aiParameters().sampleCount, status);
  record.setI32Value(kContextItemKind, step.itemKind, status);
  // Coarser than the item kind: both offset kinds become offset, and gains and references become
  // gain.
  record.setI32Value(kContextMeasurementKind, isOffset(step.itemKind) ? kMeasurementKindOffset : kMeasurementKindGain,
                     status);
  setProcedureClasses(step.supplier, step.separatesChannels, step.processor, record, status);
  if (step.referenceValue) record.setF64Value(kContextReferenceValue, *step.referenceValue, status);
}

void tCalInfoProviderBase::appendMeasurementStep(const tAIMeasurementStep& step, tCalibrationSteps& steps,
                                                 tStatus2& status) const {
  appendRecord(steps, status, [&](tCalibrationContext& record) { buildAIMeasurementRecord(step, record, status); });
}

void tCalInfoProviderBase::appendGainSteps(const tAIMeasurementStep& step, double volts, tCalibrationSteps& steps,
                                           tStatus2& status) const {
  appendMeasurementStep(step, steps, status);
  appendMeasurementStep(step.asReferenceInput(volts), steps, status);
}

void tCalInfoProviderBase::appendAOMeasurementStep(const tInterval& range, int32_t itemKind, const char16_t* supplier,
                                                   double volts, tCalibrationSteps& steps, tStatus2& status) {
  appendRecord(steps, status, [&](tCalibrationContext& record) {
    // The measurement names the first output alone, and carries neither coupling nor sample rate.
    record.setStringValue(kContextChannels, kAOChannelNames.front(), status);
    setInterval(kAOLimits, range, record, status);
    setInterval(kAORange, range, record, status);
    record.setI32Value(kContextItemKind, itemKind, status);
    setProcedureClasses(supplier, false, kDataDuplicatorProcessor, record, status);
    record.setF64Value(kContextReferenceValue, volts, status);
  });
}

void tCalInfoProviderBase::fillStorageRecord(const tStorageStep& step, tCalibrationContext& record, tStatus2& status) {
  record.setI32Value(kContextItemKind, step.itemKind, status);
  record.setI32Value(kContextStorageItemClass, getStorageItemClass(step.itemKind), status);
  // There are two record classes for three item classes; a reference goes into the offset class.
  record.setI32Value(kContextStorageRecordClass,
                     isGain(step.itemKind) ? kStorageRecordClassGain : kStorageRecordClassOffset, status);
  record.setStringValue(kContextChannels, tCaseInsensitiveBasicString(step.channel), status);
  setInterval(step.isOutput ? kAORange : kAIRange, step.range, record, status);
  // A reference is identified by its range without limits, unlike gains and offsets.
  if (step.itemKind != kItemKindReference) {
    setInterval(step.isOutput ? kAOLimits : kAILimits, step.range, record, status);
  }
  // Coupling and rate are written only for constants that depend on them; without them one
  // constant covers all.
  if (step.coupling) record.setI32Value(kAttributeAICoupling, *step.coupling, status);
  if (step.sampleRate) record.setF64Value(kAttributeSampleRate, *step.sampleRate, status);
  record.setStringValue(kContextFirstStorageStrategy, step.firstStrategy, status);
  if (step.secondStrategy) record.setStringValue(kContextSecondStorageStrategy, step.secondStrategy, status);
  record.setF64VectorValue(kContextStorageCoefficients, step.coefficients, status);
}

void tCalInfoProviderBase::appendStorageStep(const tStorageStep& step, tCalibrationSteps& steps, tStatus2& status) {
  appendRecord(steps, status, [&](tCalibrationContext& record) { fillStorageRecord(step, record, status); });
}

void tCalInfoProviderBase::appendInputGainStorageSteps(const tInterval& range, tCalibrationSteps& steps,
                                                       tStatus2& status) const {
  for (const char16_t* channel : inputNames()) {
    // Coupling and rate stay empty on purpose. A board with 16 inputs gets 16 records per range.
    appendStorageStep({.itemKind = kItemKindGain,
                       .channel = channel,
                       .range = range,
                       .secondStrategy = kDivideActualByMeasuredStrategy,
                       .coefficients = {0.0, kNominalGainWord}},
                      steps, status);
  }
}

void tCalInfoProviderBase::appendStringSteps(tCalibrationSteps& steps, tStatus2& status) {
  // Three records, each holding a selector and no text.
  for (const int32_t selector : {kItemSelectorUserString, kItemSelectorVendorSignature, kItemSelectorPassword}) {
    appendRecord(steps, status,
                 [&](tCalibrationContext& record) { record.setI32Value(kContextStringSelector, selector, status); });
  }
}

void tCalInfoProviderBase::appendItemStep(tAttributeID id, tCalibrationSteps& steps, tStatus2& status) {
  // The presence of the id is the whole message, as its value is left empty.
  appendRecord(steps, status, [&](tCalibrationContext& record) { record.setValue(id, {}, status); });
}

void tCalInfoProviderBase::appendDateAndTemperatureSteps(uint32_t mode, tCalibrationSteps& steps, tStatus2& status) {
  // Any mode other than self takes the external pair, so the caller must have checked the mode.
  // The date comes before the temperature.
  const bool self = mode == kCalibrationModeSelf;
  appendItemStep(self ? kContextSelfCalibrationDate : kContextExternalCalibrationDate, steps, status);
  appendItemStep(self ? kContextSelfCalibrationTemperature : kContextExternalCalibrationTemperature, steps, status);
}

}  // namespace nKVSIGR100
