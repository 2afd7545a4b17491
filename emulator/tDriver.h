#pragma once

#include <array>
#include <set>

#include "emulator/tBoard.h"

namespace nKVEMU100 {

// The data sheet of the sensor on one input.
struct tTEDSSensor {
  std::array<uint8_t, 8> idBlock{};
  std::array<uint8_t, 8> block{};
  tBytes memory = tBytes(128, 0xFF);
  uint32_t statusWord = 0;
};

// The kernel driver's side of the driver controls.
class tDriver : public tBoardPart {
 public:
  static constexpr std::string_view kPartName = "driver";
  explicit tDriver(tBoard& board);

  // An unknown code, a block of the wrong size, and a channel, address or token that does not exist are refused.
  void serve(tExchange& exchange, tStatus2& status);
  void powerCycle() override;

  int32_t simulatedFlag = 0;
  // 0 limits the analog output of a USB device to 96000 S/s.
  uint8_t rateOption = 0;
  std::optional<tBytes> fpgaImage;
  // One for each input. The identification block of input n starts as 14 n 00 00 00 00 00 A5, in hexadecimal.
  std::vector<tTEDSSensor> sensors;
  std::multiset<uint32_t> selectedTEDSChannels;
  std::set<uint32_t> openCalibrationTokens;

 private:
  void beginCalibration(tExchange& exchange, tStatus2& status);
  void endCalibration(tExchange& exchange, tStatus2& status);
  void serveTEDS(tExchange& exchange, tStatus2& status);
  void releaseTEDSChannel(uint32_t channel, tStatus2& status);
  void downloadFPGA(tExchange& exchange, tStatus2& status);

  const tModel& model_;
  uint32_t nextCalibrationToken_ = 0xCA100001;
};

}  // namespace nKVEMU100
