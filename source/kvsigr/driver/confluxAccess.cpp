#include "kvsigr/confluxAccess.h"

#include "kvdrvfu/tDriverBroker.h"
#include "kvsigr/support/driverControls.h"
#include "kvsigr/support/exportedCall.h"
#include "kvsigr/support/tDHWConfigurationGuard.h"
#include "kvsigr/support/textConversion.h"

namespace nKVSIGR100 {
namespace {

using nKVRTL100::tFixedSizeControlParameterBlock;

tGUID findDevice(const nKVDCFG100::tDeviceConfiguration& devices, const tWString& name, tStatus2& status) {
  tGUID device;
  devices.getDeviceGuidByDeviceIdentifier(name, device, status);
  // Only its failure matters: a device without a product number gets no message.
  uint32_t productNumber = 0;
  devices.getProductNumber(device, productNumber, status);
  return device;
}

void exchange(const char* deviceName, const nKVRTL100::iControlParameterBlock& header, std::span<const uint8_t> payload,
              std::span<uint8_t> reply, tStatus2& status) {
  tWString name;
  toWideString(deviceName, name, status);
  // The message has had its effect by the time the configuration is closed, so a failure of that is not reported.
  tStatus2 dropped;
  const tDHWConfigurationGuard configuration(nKVDCFG100::tDHWConfiguration::initialize(nullptr, 0, status), dropped);
  if (status.isFatal()) return;

  const tGUID device = findDevice(configuration->getDeviceConfiguration(), name, status);
  const tFixedSizeControlParameterBlock input(header, payload, status);
  tFixedSizeControlParameterBlock output(reply.size(), status);
  nKVRTL120::tDriverBroker::controlDriver(device, kDriverControlConfluxMessage, &input,
                                          reply.empty() ? nullptr : &output, status);
  output.copyTo(reply, status);
}

}  // namespace
}  // namespace nKVSIGR100

void sendConfluxMessage(const char* deviceName, uint8_t messageByte, uint16_t messageWord1, uint16_t messageWord2,
                        uint16_t messageWord3, uint16_t payloadLength, uint16_t replyLength, const uint8_t* payload,
                        uint8_t* reply, int32_t* status) {
  nKVSIGR100::runExportedCall(status, [&](tStatus2& local) {
    if (!require(payload || payloadLength == 0, kStatusNullPointer, local)) return;
    const nKVRTL100::tFieldBlock header(messageByte, messageWord1, messageWord2, messageWord3, payloadLength,
                                        replyLength);
    nKVSIGR100::exchange(deviceName, header, {payload, payloadLength}, {reply, reply ? replyLength : size_t{0}}, local);
  });
}
