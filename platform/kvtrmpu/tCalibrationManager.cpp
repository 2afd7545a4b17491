#include "kvtrmpu/tCalibrationManager.h"

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/calibration/tTokenManager.h"

namespace nKVTRMP100 {
namespace {

using nKVSMVAI100::tTokenManager;
using nKVTRM100::kCalibrationKindSelf;
using nKVTRM100::tCodeUnits;

constexpr size_t kPasswordMaxLength = 4;

constexpr nKVOBM100::tClassImplementation kManagers[] = {
    nKVOBM100::concreteClass<tCalibrationManager>(),
    nKVOBM100::concreteClass<tCalibrationManagerWithReferenceVoltage>()};
const nKVOBM100::tClassRegistrations registrations(kManagers);

bool checkPassword(tCalibrationRun& run, const tWString& password, tStatus2& status) {
  checkAllocation(password, status);
  return require(password == run.loadText(kItemSelectorPassword, status), kStatusIncorrectPassword, status);
}

// The results of the procedure's own requests would pass for those of an external reference.
bool isProcedureRequest(const tCalibrationContext& request, tStatus2& status) {
  if (!request.hasValue(kContextCalibrationType, status)) return false;
  const int32_t type = request.getI32Value(kContextCalibrationType, status);
  return type == kCalibrationTypeSelf || type == kCalibrationTypeVerification;
}

tCalibrationContext requestOfType(int32_t type, tStatus2& status) {
  tCalibrationContext request;
  request.setI32Value(kContextCalibrationType, type, status);
  return request;
}

}  // namespace

tCalibrationManager::~tCalibrationManager() {
  tStatus2 dropped;
  if (session_) tTokenManager::deleteToken(session_->token, dropped);
}

void tCalibrationManager::initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) {
  if (require(!device_, kStatusStateTransitionNotAllowed, status)) device_ = proxy.clone(status);
}

tObject* tCalibrationManager::getInterface(const tClass& requested, tStatus2& status) {
  return status.isNotFatal() && requested.is<iCalibrationDataCollector>() ? this : nullptr;
}

void tCalibrationManager::openExternalCalibration(const tWString& password, uint32_t& sessionHandle, tStatus2& status) {
  tCalibrationRun run = startRun(status);
  checkPassword(run, password, status);
  if (!require(!session_, kStatusCalibrationSessionAlreadyOpen, status)) return;
  const uint32_t token = tTokenManager::addPointer(this, status);
  if (status.isFatal()) return;
  session_ = tSession{token, std::move(run)};
  sessionHandle = token;
}

void tCalibrationManager::collectCalibrationData(const tCalibrationContext& step, tStatus2& status) {
  if (!require(session_.has_value(), kStatusInvalidInternalArgument, status)) return;
  require(!isProcedureRequest(step, status), kStatusCalibrationNotSupported, status);
  session_->run.measure(step, status);
  // A provider counts an adjustment as made as soon as it was asked for.
  if (status.isFatal()) session_->hasFailed = true;
}

void tCalibrationManager::closeExternalCalibration(int32_t action, uint32_t& sessionHandle, tStatus2& status) {
  if (!require(session_ && sessionHandle == session_->token, kStatusInvalidSessionHandle, status)) return;
  tTokenManager::deleteToken(std::exchange(sessionHandle, nKVSMVAI100::kNoToken), status);
  if (action == nKVTRM100::kCloseActionKeep) storeSession(*session_, status);
  session_.reset();
}

void tCalibrationManager::storeSession(tSession& session, tStatus2& status) {
  require(!session.hasFailed, kStatusCalibrationIncomplete, status);
  session.run.store(kCalibrationModeExternal, status);
  if (!session.run.hasResults()) return;
  session.run.restoreExternalCalibration(status);
  calibrateReferences(session.run, status);
}

tHBTimeAbsolute tCalibrationManager::getCalibrationDate(uint32_t kind, tStatus2& status) {
  const bool isSelf = kind == kCalibrationKindSelf;
  return startRun(status).load<tHBTimeAbsolute>(isSelf ? kContextSelfCalibrationDate : kContextExternalCalibrationDate,
                                                isSelf ? kCalibrationModeSelf : kCalibrationModeExternal, status);
}

double tCalibrationManager::getCalibrationTemperature(uint32_t kind, tStatus2& status) {
  const bool isSelf = kind == kCalibrationKindSelf;
  return startRun(status).load<double>(
      isSelf ? kContextSelfCalibrationTemperature : kContextExternalCalibrationTemperature,
      isSelf ? kCalibrationModeSelf : kCalibrationModeExternal, status);
}

void tCalibrationManager::changePassword(const tWString& oldPassword, const tCodeUnits& newPassword, tStatus2& status) {
  checkAllocation(newPassword, status);
  require(newPassword.size() <= kPasswordMaxLength, kStatusPasswordTooLong, status);
  tCalibrationRun run = startRun(status);
  if (checkPassword(run, oldPassword, status)) {
    run.storeText(kItemSelectorPassword, {newPassword.data(), newPassword.size()}, status);
  }
}

tWString tCalibrationManager::getUserString(tStatus2& status) {
  return startRun(status).loadText(kItemSelectorUserString, status);
}

// The storage cuts the text.
void tCalibrationManager::setUserString(const tCodeUnits& text, tStatus2& status) {
  checkAllocation(text, status);
  if (text.size() > getUserStringMaxLength(status)) raise(status, kStatusWarningStringTruncated);
  startRun(status).storeText(kItemSelectorUserString, {text.data(), text.size()}, status);
}

uint32_t tCalibrationManager::getUserStringMaxLength(tStatus2& status) {
  return startRun(status).getProperty(kCalibrationPropertyInfoProviderWord, status);
}

bool tCalibrationManager::isSelfCalibrationSupported(tStatus2& status) {
  return startRun(status).getProperty(kCalibrationPropertySelfCalibrationSupported, status) != 0;
}

uint32_t tCalibrationManager::getCalibrationInterval(tStatus2& status) {
  return startRun(status).getProperty(kCalibrationPropertyInterval, status);
}

void tCalibrationManager::restoreExternalCalibration(tStatus2& status) {
  startRun(status).restoreExternalCalibration(status);
}

void tCalibrationManager::selfCalibrate(tStatus2& status) {
  tCalibrationRun run = startRun(status);
  const bool isSupported = run.getProperty(kCalibrationPropertySelfCalibrationSupported, status) != 0;
  if (require(isSupported, kStatusCalibrationNotSupported, status)) runSelfCalibration(run, status);
}

void tCalibrationManager::runSelfCalibration(tCalibrationRun& /*run*/, tStatus2& status) {
  raise(status, kStatusCalibrationNotSupported);
}

// The provider hands out one round of steps for each stored reference, in the order in which they are stored.
void tCalibrationManagerWithReferenceVoltage::runSelfCalibration(tCalibrationRun& run, tStatus2& status) {
  tCalibrationContext request = requestOfType(kCalibrationTypeSelf, status);
  for (const double volts : run.load<tVector<double>>(kContextReferenceValues, kCalibrationModeSelf, status)) {
    request.setF64Value(kContextReferenceValue, volts, status);
    run.measure(request, status);
  }
  run.store(kCalibrationModeSelf, status);
}

void tCalibrationManagerWithReferenceVoltage::calibrateReferences(tCalibrationRun& run, tStatus2& status) {
  run.measure(requestOfType(kCalibrationTypeVerification, status), status);
  run.store(kCalibrationModeFurtherExternal, status);
}

}  // namespace nKVTRMP100
