/*
 * Carries out one calibration run against a device. The constructor attaches a driver client and
 * takes the info provider and the storage from it, and the other methods work through these two.
 * Measuring runs the provider's steps and gathers their results in the run; storing then passes
 * those results to the storage steps of a mode and commits. Each use of the storage goes through
 * withStorage, which opens it, sets the mode and closes it again.
 */
#include "kvtrmpu/tCalibrationRun.h"

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvdrvfu/tDriverBroker.h"
#include "kvtrmpu/measurementSteps.h"
#include "kvtrmpu/storageSteps.h"

namespace nKVTRMP100 {
namespace {

using nKVTRM110::tCalibrationSteps;
using nKVVALL100::tValue;

tCalibrationContext textItem(int32_t selector, tStatus2& status) {
  tCalibrationContext item;
  item.setI32Value(kContextStringSelector, selector, status);
  return item;
}

}  // namespace

tCalibrationRun::tCalibrationRun(const nKVRTL120::tDriverProxy* device, tStatus2& status) : device_(device) {
  if (!require(device != nullptr, kStatusMissingCollaborator, status)) return;
  client_ = nKVRTL120::tDriverBroker::attachDriverClient(device->getDeviceGUID(), device->getHostName(), status);
  // Without a client there is nothing to query, so both interface pointers stay null. The methods
  // test the status before they use them, which is why a caller must pass on the constructor's
  // error.
  if (!client_) return;
  provider_ = nKVRTL120::getInterfaceAs<nKVTRM110::iCalibrationInfoProvider>(*client_, status);
  storage_ = nKVRTL120::getInterfaceAs<nKVTRM110::iCalibrationStorage>(*client_, status);
}

uint32_t tCalibrationRun::getProperty(uint32_t id, tStatus2& status) {
  tValue<uint32_t> value;
  // On a fatal status the provider is not touched and the caller gets the value of a default
  // tValue.
  if (status.isNotFatal()) provider_->getProperty(nullptr, id, value, status);
  return value.get();
}

tWString tCalibrationRun::loadText(int32_t selector, tStatus2& status) {
  tValue<tCaseInsensitiveBasicString> value;
  withStorage(kCalibrationModeSelf, status, [&] { storage_->loadValue(textItem(selector, status), value, status); });
  tWString text(value.get());
  return checkAllocation(text, status) ? std::move(text) : tWString();
}

void tCalibrationRun::storeText(int32_t selector, std::u16string_view text, tStatus2& status) {
  tValue<tCaseInsensitiveBasicString> value(tCaseInsensitiveBasicString(text), status);
  withStorage(kCalibrationModeSelf, status,
              [&] { storage_->storeValueWriteThrough(textItem(selector, status), value, status); });
}

void tCalibrationRun::measure(const tCalibrationContext& request, tStatus2& status) {
  // The provider takes a copy, which is empty when there was no memory for it.
  tCalibrationContext copy = request;
  if (!checkAllocation(copy, status)) return;
  tCalibrationSteps steps;
  provider_->getMeasurementSteps(std::move(copy), steps, status);
  checkAllocation(steps, status);
  // An empty list would otherwise pass as a successful measurement that produced nothing.
  require(!steps.empty(), kStatusCalibrationNotSupported, status);

  // The steps fill a separate set, merged only if the status is still not fatal after the last
  // one. If the second of three steps fails, the first one's result is dropped too and results_
  // keeps what earlier requests measured.
  tResults newer;
  for (const tCalibrationContext& step : steps) runMeasurementStep(step, *device_, newer, status);
  if (status.isNotFatal()) results_.update(newer);
}

void tCalibrationRun::store(uint32_t mode, tStatus2& status) {
  if (status.isFatal()) return;
  tCalibrationSteps steps;
  // The steps are listed before the storage is opened, so a fatal error here means that it is
  // never opened.
  provider_->getStorageSteps(mode, steps, status);
  checkAllocation(steps, status);
  withStorage(mode, status, [&] {
    for (const tCalibrationContext& step : steps) runStorageStep(step, results_, *provider_, *storage_, status);
    storage_->commit(status);
  });
}

void tCalibrationRun::restoreExternalCalibration(tStatus2& status) {
  withStorage(kCalibrationModeSelf, status, [&] { storage_->restoreExternalCalibration(status); });
}

}  // namespace nKVTRMP100
