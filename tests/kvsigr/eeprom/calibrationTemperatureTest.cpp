#include <cmath>

#include "emulator/tFPGARegisters.h"
#include "kvsigr/eeprom/t831xCalibrationTemperature.h"
#include "kvsigr/runtime/tFPGAUpdator831xRuntimeManager.h"
#include "tests/support/tTestBoard.h"

namespace {

using namespace nKVSIGR100;
using nKVTRM100::iCalibrationTemperature;
using tTemperature = t831xCalibrationTemperature;

TEST(TemperatureWord, HoldsSevenDigitsAndASign) {
  const struct {
    double degrees;
    uint32_t word;
    int32_t code;
  } cases[] = {{25.0, 0x250000},
               {36.6, 0x366000},
               {99.9, 0x999000},
               {0.00006, 0x1},
               {0.00005, 0},
               {125.0, 0x1250000},
               {-20.0, 0x10200000},
               {125.5, 0x1255000, -200113},
               {-20.001, 0x10200010, -200113},
               {1234.5, 0x2345000, -200113},
               {NAN, 0, -200113}};
  for (const auto& c : cases) {
    tStatus2 status;
    EXPECT_EQ(tTemperature::encodeTemperatureBCD(c.degrees, status), c.word) << c.degrees;
    EXPECT_STATUS(status, c.code) << c.degrees;
  }
}

TEST(TemperatureWord, EveryReadingOfTheSensorDecodesToItself) {
  tStatus2 status;
  for (int eighths = -20 * 8; eighths <= 125 * 8; ++eighths) {
    const double degrees = eighths / 8.0;
    ASSERT_EQ(tTemperature::decodeTemperatureBCD(tTemperature::encodeTemperatureBCD(degrees, status)), degrees);
  }
  EXPECT_OK(status);
}

TEST(CalibrationTemperature, ClientHandsOutOneThatOpensARuntimeForEachReading) {
  for (const char* model : {"PXI-8312", "PXIe-8347"}) {
    const tTestBoard board(model);
    board->setHostName("a host with a rather long name");
    board->part<nKVEMU100::tFPGARegisters>().temperature = 41.375;
    const auto read = [&](tStatus2& status) {
      const auto client = board.attachClient(status);
      if (!client) return;
      tObject* object = client->getInterface(tClass::of<iCalibrationTemperature>(), status);
      auto* temperature = castTo<iCalibrationTemperature>(object, status);
      if (!temperature) return;
      EXPECT_EQ(client->getInterface(tClass::of<iCalibrationTemperature>(), status), object);
      board->clearLog();
      const double first = temperature->readTemperature(status);
      const double second = temperature->readTemperature(status);
      if (status.isFatal()) return;
      EXPECT_EQ(first, 41.375);
      EXPECT_EQ(second, 41.375);
      EXPECT_EQ(board.takeCodes(), (std::vector<uint32_t>{1, 268, 269, 4, 1, 268, 269, 4}));
    };
    sweepRequestFailures(board, read);
    sweepAllocationFailures(read);
  }
}

TEST(CalibrationTemperature, LentManagerIsNeitherOpenedNorClosed) {
  const tTestBoard board("PXI-8311");
  board->part<nKVEMU100::tFPGARegisters>().temperature = -3.5;
  tStatus2 status;
  tFPGAUpdator831xRuntimeManager manager("", board.guid(), status);
  tTemperature temperature;
  temperature.lend(&manager);
  EXPECT_EQ(temperature.readTemperature(status), 0.0);
  EXPECT_STATUS(status, -223004);

  manager.openRuntime(status.clear());
  EXPECT_EQ(temperature.readTemperature(status), -3.5);
  EXPECT_EQ(board.takeCodes(), (std::vector{1U, 268U, 269U}));
}

}  // namespace
