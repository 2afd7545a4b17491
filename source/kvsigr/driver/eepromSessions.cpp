/*
 * Gives C callers access to a device's EEPROM through a session. Opening turns the device name
 * into a GUID, the GUID into capabilities and their family into a runtime manager, which the
 * session then owns. The block and checksum calls reach that manager through runOnSession, where
 * the null check and the status handling sit together. A session must be opened first, and its
 * pointer is dead once the close call has destroyed it.
 */
#include "kvsigcaps/tCapsList.h"
#include "kvsigr/calibration/storage/tLumaboxEEPROMRuntimeManager.h"
#include "kvsigr/calibration/storage/tTesseraEEPROMRuntimeManager.h"
#include "kvsigr/eeprom/tEEPROM832xRuntimeManager.h"
#include "kvsigr/support/exportedCall.h"
#include "kvsigr/support/findDeviceByName.h"
#include "kvsigr/tDirectEEPROMAccess.h"

struct tEEPROMSession {
  tOwned<nKVSIGR100::iDirectEEPROMAccessor> accessor;  // never null in a session that was handed out
};

namespace nKVSIGR100 {
namespace {

constexpr std::string_view kLocalHost;

// A manager whose runtime does not open is handed out all the same, with the error.
template <class Manager, class... Arguments>
tOwned<iDirectEEPROMAccessor> openManager(tStatus2& status, const Arguments&... arguments) {
  // The status is passed twice: the first is for create itself, the last goes to the manager's
  // constructor. An error from either, or one that was there before, ends in null, so that
  // openRuntime is not called on a manager that failed to construct.
  auto manager = create<Manager>(status, arguments..., status);
  if (status.isFatal()) return nullptr;
  manager->openRuntime(status);
  return manager;
}

// Maps the family to its manager. Those of 831x and 832x are built from the host and the GUID,
// those of 834x and 830x from the proxy. Any other family raises kStatusUnexpectedSelector and
// gives null.
tOwned<iDirectEEPROMAccessor> openAccessor(tFamily family, const tGUID& device, tStatus2& status) {
  const nKVRTL120::tDriverProxy proxy(device, kLocalHost, status);
  switch (family) {
    case kFamily831x: return openManager<tEEPROM831xRuntimeManager>(status, kLocalHost, device);
    case kFamily832x: return openManager<tEEPROM832xRuntimeManager>(status, kLocalHost, device);
    case kFamily834x: return openManager<tTesseraEEPROMRuntimeManager>(status, proxy);
    case kFamily830x: return openManager<tLumaboxEEPROMRuntimeManager>(status, proxy);
  }
  raise(status, kStatusUnexpectedSelector);
  return nullptr;
}

tEEPROMSession* openSession(const char* deviceName, tStatus2& status) {
  // The pointer is tested before its first character is read, so null and "" both end in the same
  // error.
  if (!require(deviceName && *deviceName, kStatusInvalidEEPROMSessionArgument, status)) return nullptr;
  auto session = create<tEEPROMSession>(status);
  const tWString name = widenBytes(deviceName);
  if (!checkAllocation(name, status)) return nullptr;

  const tGUID device = findDeviceByName(name, status);
  const tDeviceCaps* caps = getCapsForDevice(device, status);
  if (!caps) return nullptr;
  session->accessor = openAccessor(caps->family, device, status);
  // Ownership passes to the caller here. Without an accessor the session is destroyed on return
  // instead, which keeps the rule that a session handed out has one. A session whose runtime did
  // not open still reaches the caller, together with the error, and has to be closed like any
  // other.
  return session->accessor ? session.release() : nullptr;
}

// The operation runs only for a session that is not null, so the lambdas below may dereference it
// untested.
template <class Operation>
void runOnSession(const tEEPROMSession* session, int32_t* callerCode, Operation operation) {
  runExportedCall(callerCode, [&](tStatus2& status) {
    if (require(session != nullptr, kStatusInvalidEEPROMSessionArgument, status)) operation(status);
  });
}

}  // namespace
}  // namespace nKVSIGR100

using namespace nKVSIGR100;

tEEPROMSession* nKVSIGR100_sigEEPROMSessionOpen(const char* device, int32_t* status) {
  return runExportedCall(status, [&](tStatus2& local) { return openSession(device, local); });
}

void nKVSIGR100_sigEEPROMReadBlock(tEEPROMSession* session, uint32_t offset, uint32_t length, uint8_t* buffer,
                                   uint32_t refresh, int32_t* status) {
  runOnSession(session, status,
               [&](tStatus2& local) { session->accessor->readBlock(offset, length, buffer, local, refresh); });
}

void nKVSIGR100_sigEEPROMWriteBlock(tEEPROMSession* session, uint32_t offset, uint32_t length, const uint8_t* data,
                                    uint32_t writeThrough, int32_t* status) {
  runOnSession(session, status,
               [&](tStatus2& local) { session->accessor->writeBlock(offset, length, data, local, writeThrough); });
}

void nKVSIGR100_sigEEPROMWriteChecksum(tEEPROMSession* session, int32_t* status) {
  // The write-through mode is fixed here, whereas a block write leaves it to its caller.
  runOnSession(session, status, [&](tStatus2& local) { session->accessor->writeChecksum(kEEPROMWriteThrough, local); });
}

void nKVSIGR100_sigEEPROMSessionClose(tEEPROMSession* session, int32_t* status) {
  // Destroying the session also destroys the accessor it owns. Closing null is an error, not a
  // silent success.
  runOnSession(session, status, [&](tStatus2&) { tDeleter()(session); });
}
