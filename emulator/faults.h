#pragma once

#include "emulator/tEmulatedSupervisor.h"

namespace nKVEMU100 {

// What is wrong at a board's inputs; bit k stands for channel k. A fault lasts until it is cleared here.
struct tFaults : tBoardPart {
  static constexpr std::string_view kPartName = "faults";
  explicit tFaults(tBoard&) {}

  uint32_t overload = 0;  // the second half of the word is a second detector of each channel
  uint32_t openCurrentLoop = 0;
  uint32_t overcurrent = 0;
};

// Answers the queries for the three masks. The 832x family detects only overloads.
class tFaultSupervisor : public tEmulatedSupervisor {
 protected:
  void serve(tExchange& exchange, tStatus2& status) override;
};

}  // namespace nKVEMU100
