/*
 * Builds the contexts that describe calibration steps and drives a calibration manager through
 * them on a test board. Most step functions start from a simpler context and add or replace
 * values. The bench's calibration calls clear the shared status, call the manager and return the
 * status code, so status keeps the details of the last call.
 */
#include "tests/support/tCalibrationBench.h"

#include "emulator/tDriver.h"
#include "kvacqfu/calibration/iCalibrationDataCollector.h"

namespace {

tCalibrationContext adjustmentStep(int32_t kind, tStatus2& status) {
  tCalibrationContext step;
  step.setI32Value(kContextCalibrationType, kCalibrationTypeExternalAdjustment, status);
  step.setI32Value(kContextAdjustmentKind, kind, status);
  return step;
}

// Takes the context by value and returns the changed copy; an error in setting the value is not
// passed on.
tCalibrationContext with(tCalibrationContext step, tAttributeID id, int32_t value) {
  tStatus2 status;
  step.setI32Value(id, value, status);
  return step;
}

}  // namespace

tCalibrationContext referenceStep(int32_t adjustmentKind, double reference) {
  tStatus2 status;
  tCalibrationContext step = adjustmentStep(adjustmentKind, status);
  step.setF64Value(kContextReferenceValue, reference, status);
  return step;
}

tCalibrationContext outputStep(const char16_t* channel, double attenuation, const tVector<double>& values) {
  tStatus2 status;
  tCalibrationContext step = adjustmentStep(kAdjustmentKindAO, status);
  step.setStringValue(kContextChannels, channel, status);
  step.setF64Value(kAttributeAOGain, attenuation, status);
  step.setF64VectorValue(kContextAOReferenceValues, values, status);
  return step;
}

tCalibrationContext toneStep(double volts) {
  return with(referenceStep(kAdjustmentKindAI, volts), kAttributeChannelType, kChannelTypeAI);
}

// Replaces the external adjustment type that adjustmentStep() set, and keeps a reference of 0.
tCalibrationContext dcOffsetStep() { return with(toneStep(0), kContextCalibrationType, kCalibrationTypeDCOffset); }

tCalibrationContext rangeStep(double decibels, int32_t coupling, double volts) {
  tCalibrationContext step = with(toneStep(volts), kContextAdjustmentKind, kAdjustmentKindAIGainAndCoupling);
  tStatus2 status;
  step.setF64Value(kAttributeAIGain, decibels, status);
  return with(step, kAttributeAICoupling, coupling);
}

tCalibrationContext outputStepOfChannelType(double decibels, const tVector<double>& values) {
  return with(outputStep(u"ao0", decibels, values), kAttributeChannelType, kChannelTypeAO);
}

tCalibrationBench::tCalibrationBench(std::string_view model, std::string_view hostName, bool simulated) : board(model) {
  board->setHostName(hostName);
  board->setSimulated(simulated);
  // The manager is made last, on a board that already has its name and simulation setting.
  renewManager();
}

void tCalibrationBench::renewManager() {
  calibration_.emplace(*board, status.clear());
  // Throws because the bench's calibration calls go through the manager.
  if (status.isFatal()) throw std::runtime_error("no calibration manager: " + describe(status));
}

int32_t tCalibrationBench::open(const char16_t* password) {
  // A handle of 0 becomes 1; any other is passed on as it stands, also when opening again.
  if (handle == 0) handle = 1;
  (*this)->openExternalCalibration(password, handle, status.clear());
  return status.getCode();
}

int32_t tCalibrationBench::close(int32_t action) {
  (*this)->closeExternalCalibration(action, handle, status.clear());
  return status.getCode();
}

int32_t tCalibrationBench::selfCalibrate() {
  (*this)->selfCalibrate(status.clear());
  return status.getCode();
}

int32_t tCalibrationBench::adjust(const tCalibrationContext& step) {
  using nKVTRM110::iCalibrationDataCollector;
  // The status is cleared here only, so that an error of the lookup is still there to be returned
  // when no collector is found.
  tObject* served = (*this)->getInterface(tClass::of<iCalibrationDataCollector>(), status.clear());
  if (auto* collector = castTo<iCalibrationDataCollector>(served, status))
    collector->collectCalibrationData(step, status);
  return status.getCode();
}

int32_t tCalibrationBench::adjustAI(double volts) {
  // The signal is connected before the step that refers to it, and both get the same value.
  board.analog().connectAllInputs({.dcVolts = volts});
  return adjust(referenceStep(kAdjustmentKindAI, volts));
}

int32_t tCalibrationBench::adjustTimebase(double hertz) {
  board.analog().connectAllInputs({.amplitude = 9.0, .frequency = hertz});
  return adjust(referenceStep(kAdjustmentKindTimebase, hertz));
}

bool tCalibrationBench::isDriverIdle() const { return board->part<nKVEMU100::tDriver>().openCalibrationTokens.empty(); }
