/*
 * Reads the 8-byte TEDS ID block of one physical channel for a C caller. The full channel name is
 * split into a device and a channel part; the first gives a GUID, the second a position in the
 * device's channel list. A driver client made just for this call then passes that position to its
 * TEDS communicator, and is destroyed before the call returns.
 */
#include "kvacqfu/device/iTEDSCommunicator.h"
#include "kvacqfu/device/physicalChannelNames.h"
#include "kvdrvfu/tDriverBroker.h"
#include "kvsigcaps/tCapsList.h"
#include "kvsigr/support/exportedCall.h"
#include "kvsigr/support/findDeviceByName.h"
#include "kvsigr/support/textConversion.h"
#include "kvsigr/tDirectEEPROMAccess.h"

namespace nKVSIGR100 {
namespace {

using namespace nKVDCFG100;
using namespace nKVRTL120;

tVector<tPhysicalChannelInfo> listPhysicalChannels(const tGUID& device, tStatus2& status) {
  tVector<tPhysicalChannelInfo> channels;
  // The guard's scope is this if statement, so the configuration is let go before the list is
  // checked and returned. If it cannot be initialized, the list stays empty.
  if (const tDHWConfigurationGuard configuration{tDHWConfiguration::initialize4({}, 0, status), status}) {
    configuration->getCapabilityAccess().getDevicePhysicalChannels(device, channels, status);
  }
  checkAllocation(channels, status);
  return channels;
}

// The inputs come first in a device's list, so that an input's position is its number.
uint32_t findInputChannel(const tGUID& device, const tCaseInsensitiveBasicString& name, tStatus2& status) {
  const tDeviceCaps* caps = getCapsForDevice(device, status);
  // A device without analog inputs has no channel to offer, and is refused before its channels are
  // listed.
  if (!require(caps && caps->aiCaps, kStatusPhysicalChannelNotFound, status)) return 0;

  const auto channels = listPhysicalChannels(device, status);
  const auto* found = std::ranges::find(channels, name, &tPhysicalChannelInfo::getName);
  const auto position = static_cast<uint32_t>(found - channels.begin());
  // The second test refuses outputs. With 4 inputs listed before 2 outputs, the first output is
  // found at position 4, and 4 < 4 is false, so it counts as not found.
  require(found != channels.end() && position < caps->aiCaps->channels->channelCount, kStatusPhysicalChannelNotFound,
          status);
  // Meaningful only while the status holds no error: for an unknown name this is the length of the
  // list. That is why getIDBlock tests the status before it uses the number.
  return position;
}

void readIDBlock(const tGUID& device, uint32_t channel, uint8_t* idBlock, tStatus2& status) {
  tObject* object = tDriverBroker::createDriverClient(device, {}, status);
  if (status.isFatal()) return;
  // Set up as soon as the client exists, so that every way out below destroys it. The destruction
  // gets a fresh status because the shared one may already hold an error from the read.
  const tScopeExit destroyClient(
      [&] { onFreshStatus(status, [&](tStatus2& local) { tDriverBroker::destroyDriverClient(object, local); }); });

  auto* client = castTo<iDriverClient>(object, status);
  auto* communicator = client ? getInterfaceAs<nKVDVL100::iTEDSCommunicator>(*client, status) : nullptr;
  if (communicator) communicator->get8ByteIDBlock(channel, idBlock, status);
}

void getIDBlock(const char* physicalChannel, uint8_t* idBlock, tStatus2& status) {
  if (!require(physicalChannel != nullptr, kStatusPhysicalChannelNotFound, status)) return;
  // Tested before the name is parsed, so a null buffer is refused without touching a device.
  if (!require(idBlock != nullptr, kStatusNullPointer, status)) return;

  const tWString fullName = widenSignedBytes(physicalChannel);
  tCaseInsensitiveBasicString deviceName;
  tCaseInsensitiveBasicString channelName;
  checkAllocation(fullName, status);
  nKVSMVAI100::parseNameToComponentsW(fullName, deviceName, channelName, status);
  if (!checkAllocation(deviceName, status) || !checkAllocation(channelName, status)) return;

  const tGUID device = findDeviceByName(deviceName, status);
  const uint32_t channel = findInputChannel(device, channelName, status);
  if (status.isNotFatal()) readIDBlock(device, channel, idBlock, status);
}

}  // namespace
}  // namespace nKVSIGR100

void nKVSIGR100_sigTEDSGet8ByteIDBlock(const char* physicalChannel, uint8_t* idBlock, int32_t* status) {
  nKVSIGR100::runExportedCall(status,
                              [&](tStatus2& local) { nKVSIGR100::getIDBlock(physicalChannel, idBlock, local); });
}
