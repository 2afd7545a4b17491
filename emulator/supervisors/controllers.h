#pragma once

#include "emulator/tEmulatedSupervisor.h"

namespace nKVEMU100 {

// The board's input and output engines, which run from their controller's start code to its stop code.
class tEngines : public tBoardPart {
 public:
  static constexpr std::string_view kPartName = "engines";
  explicit tEngines(tBoard& board) : board_(board) {}
  void powerCycle() override;

  // The outputs take this aggregate as soon as their engine runs, and keep its levels from then on.
  void offerOutput(std::span<const int32_t> aggregate, tStatus2& status);
  void generateOffered(tStatus2& status);

  // The supervisors that started them; null while they stand.
  const tEmulatedSupervisor* input = nullptr;
  const tEmulatedSupervisor* output = nullptr;
  // Makes every acquisition stall after so many aggregates.
  std::optional<uint64_t> inputLimit;

 private:
  tBoard& board_;
  std::vector<int32_t> offered_;
};

class tControllerSupervisor : public tEmulatedSupervisor {
 protected:
  using tEngine = const tEmulatedSupervisor* tEngines::*;
  explicit tControllerSupervisor(tEngine engine) : engine_(engine) {}

 private:
  void serve(tExchange& exchange, tStatus2& status) override;
  void letGo() override;

  tEngine engine_;
};

struct tInputControllerSupervisor : tControllerSupervisor {
  tInputControllerSupervisor() : tControllerSupervisor(&tEngines::input) {}
};

struct tOutputControllerSupervisor : tControllerSupervisor {
  tOutputControllerSupervisor() : tControllerSupervisor(&tEngines::output) {}
};

}  // namespace nKVEMU100
