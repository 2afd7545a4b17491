#include "emulator/eepromLayouts.h"
#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationManager.h"
#include "kvacqfu/calibration/iCalibrationManagerBroker.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvacqfu/calibration/iCalibrationTemperature.h"
#include "kvacqfu/device/iDeviceAttributes.h"
#include "kvacqfu/device/iTEDSCommunicator.h"
#include "tests/kvsigr/driver/fixtures.h"

namespace {

using enum nKVEMU100::tEEPROMLayout;
using nKVRTL120::iDriverClient;

// Without the library's namespace; empty for no object.
template <class Interface>
std::string classOf(tObject* object) {
  if (!object) return "";
  EXPECT_NE(castTo<Interface>(object), nullptr);
  int32_t status = 0;
  const std::string name(object->getClass(status).getName());
  return name.starts_with("nKVSIGR100::") ? name.substr(name.find("::") + 2) : name;
}

template <class Interface>
std::string classServing(iDriverClient& client, tStatus2& status) {
  tObject* served = client.getInterface(tClass::of<Interface>(), status);
  EXPECT_EQ(client.getInterface(tClass::of<Interface>(), status), served);
  return classOf<Interface>(served);
}

struct tServedClasses {
  const char* client;
  const char* manager;
  const char* temperature = "";
  const char* storage = "";
  const char* infoProvider = "";
};

constexpr const char* kFrameworkManager = "nKVTRMP100::tCalibrationManagerWithReferenceVoltage";
constexpr const char* kUSBClient = "tSIGLumaboxConfluxDriverClient";

const std::map<nKVEMU100::tEEPROMLayout, tServedClasses> kClassesByLayout = {
    {k832x, {"tDriverClient8322", "tCalibrationManager832x"}},
    {k831x, {"tDriverClient831x", "tCalibrationManager831x", "t831xCalibrationTemperature"}},
    {kTessera,
     {"tDriverClient831x", kFrameworkManager, "t831xCalibrationTemperature", "tTesseraEEPROMRuntimeManager",
      "tTesseraCalInfoProvider"}},
    {k8347,
     {"tDriverClient831x", kFrameworkManager, "t831xCalibrationTemperature", "tTesseraEEPROMRuntimeManager",
      "t8347CalInfoProvider"}},
    {kLumabox,
     {kUSBClient, "tSIGLumaboxCalibrationManager", kUSBClient, "tLumaboxEEPROMRuntimeManager",
      "tLumaboxCalInfoProvider"}},
};

TEST(ServedObjects, EveryBoardsClientHandsOutTheObjectsOfItsFamily) {
  for (const auto& model : nKVEMU100::allModels().first(kBoardCount)) {
    SCOPED_TRACE(model.name);
    const auto layout = nKVEMU100::eepromLayoutOf(model);
    const tServedClasses& expected = kClassesByLayout.at(layout);
    const tTestBoard board(model.name);
    const tLeakCheck leakCheck;
    tStatus2 status;
    const auto client = board.attachClient(status);
    ASSERT_OK(status);

    EXPECT_EQ(classServing<nKVRTL100::iDriverClientCompatibilityAdapter>(*client, status), expected.client);
    EXPECT_EQ(classServing<nKVRPCHost100::iNetworkVersion>(*client, status), expected.client);
    EXPECT_EQ(classServing<nKVTRM100::iCalibrationManagerBroker>(*client, status), expected.client);
    EXPECT_EQ(classServing<nKVDVL100::iDeviceAttributes>(*client, status), "tSIGAttributeReflector");
    EXPECT_EQ(classServing<nKVDVL100::iReadableDeviceAttributes>(*client, status), "tSIGAttributeReflector");
    const std::string teds = classServing<nKVDVL100::iTEDSCommunicator>(*client, status);
    EXPECT_EQ(teds, hasTEDS(model) ? "tTEDSCommunicator" : "");
    EXPECT_EQ(classServing<nKVTRM100::iCalibrationTemperature>(*client, status), expected.temperature);
    EXPECT_EQ(classServing<nKVTRM110::iCalibrationInfoProvider>(*client, status), expected.infoProvider);
    tObject* manager = castTo<nKVTRM100::iCalibrationManagerBroker>(client.get())->getCalibrationManager(status);
    EXPECT_EQ(classOf<nKVTRM110::iCalibrationManager>(manager), expected.manager);
    EXPECT_OK(status);

    // The 831x shares its client with the 834x, but has no storage strategy.
    EXPECT_EQ(classServing<nKVTRM110::iCalibrationStorage>(*client, status), expected.storage);
    EXPECT_STATUS(status, layout == k831x ? -223029 : 0);
  }
}

}  // namespace
