#pragma once

#include "emulator/tEEPROM.h"

namespace nKVEMU100 {

// What the FPGA-updator primitive reaches, `board.part<tFPGARegisters>()`.
class tFPGARegisters : public tBoardPart {
 public:
  static constexpr std::string_view kPartName = "FPGA registers";
  explicit tFPGARegisters(tBoard& board);

  // Serves a command of the primitive. A channel or a calibration-DAC code that does not exist is refused.
  void serve(tExchange& exchange, tStatus2& status);
  void powerCycle() override { loadFromEEPROM(); }

  // One for each input. An 832x loads them from its area 0 at power-up, the others start at unity and 0.
  std::vector<uint32_t> gainWords;
  std::vector<uint32_t> offsetWords;

  // The 832x has none of these. The code is loaded from area 0 at power-up.
  uint32_t calDACCode = 0;
  bool preparedForCalibration = false;
  // Degrees Celsius. The sensor resolves an eighth of a degree.
  double temperature = 31.625;

 private:
  void loadFromEEPROM();
  void serveCalibration(tExchange& exchange, tStatus2& status);

  const tModel& model_;
  const tEEPROM& eeprom_;
};

}  // namespace nKVEMU100
