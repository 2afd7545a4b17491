#pragma once

#include "kvdrvfu/tDriverProxy.h"
#include "kvoslu/time.h"

namespace nKVTRM100 {

// Which calibration a date or temperature belongs to. Every other value counts as external.
inline constexpr uint32_t kCalibrationKindSelf = 0;
inline constexpr uint32_t kCalibrationKindExternal = 1;

// What closing a session does with its adjustments. Every other value discards them.
inline constexpr int32_t kCloseActionKeep = 0;
inline constexpr int32_t kCloseActionDiscard = 1;

// A text as the user's program passed it, which may hold NULs.
using tCodeUnits = tVector<char16_t>;

// The calibration of one device, used by one thread at a time. It holds at most one external-calibration session.
class iCalibrationManager : public virtual tObject {
  KV_INTERFACE(nKVTRM100::iCalibrationManager, tObject);
  // Writes the session's token into the handle. kStatusIncorrectPassword or kStatusCalibrationSessionAlreadyOpen.
  virtual void openExternalCalibration(const tWString& password, uint32_t& sessionHandle, tStatus2& status) = 0;
  // Takes the token back and clears the handle; kStatusInvalidSessionHandle for any other.
  virtual void closeExternalCalibration(int32_t action, uint32_t& sessionHandle, tStatus2& status) = 0;
  virtual tHBTimeAbsolute getCalibrationDate(uint32_t kind, tStatus2& status) = 0;
  // In degrees Celsius.
  virtual double getCalibrationTemperature(uint32_t kind, tStatus2& status) = 0;
  // kStatusPasswordTooLong beyond four units; kStatusIncorrectPassword.
  virtual void changePassword(const tWString& oldPassword, const tCodeUnits& newPassword, tStatus2& status) = 0;
  virtual tWString getUserString(tStatus2& status) = 0;
  // A text beyond the maximum length is cut, with kStatusWarningStringTruncated.
  virtual void setUserString(const tCodeUnits& text, tStatus2& status) = 0;
  virtual uint32_t getUserStringMaxLength(tStatus2& status) = 0;
  virtual bool isSelfCalibrationSupported(tStatus2& status) = 0;
  virtual void selfCalibrate(tStatus2& status) = 0;
  virtual uint32_t getCalibrationInterval(tStatus2& status) = 0;
  // Makes the constants of the last external calibration the active ones again.
  virtual void restoreExternalCalibration(tStatus2& status) = 0;
};

}  // namespace nKVTRM100

namespace nKVTRM110 {

class iCalibrationManager : public virtual nKVTRM100::iCalibrationManager {
  KV_INTERFACE(nKVTRM110::iCalibrationManager, nKVTRM100::iCalibrationManager);
  // Called once, before any other operation. A manager that holds on to the proxy clones it.
  virtual void initialize(const nKVRTL120::tDriverProxy& proxy, tStatus2& status) = 0;
  // The object that serves the interface, which stays the manager's; null, without an error, when there is none.
  virtual tObject* getInterface(const tClass& requested, tStatus2& status) = 0;
};

}  // namespace nKVTRM110
