#pragma once

#include "emulator/tBoard.h"

namespace nKVEMU100 {

// A board that is plugged in for as long as this object lives. After an error it holds none.
class tPluggedBoard {
 public:
  tPluggedBoard(std::string_view deviceName, std::string_view modelName, tStatus2& status)
      : board_(tBoard::plugIn(deviceName, modelName, status)) {}
  tPluggedBoard(tPluggedBoard&&) = default;
  ~tPluggedBoard() {
    if (board_) board_->unplug();
  }

  tBoard* operator->() const { return board_.get(); }
  tBoard& operator*() const { return *board_; }

 private:
  std::shared_ptr<tBoard> board_;
};

}  // namespace nKVEMU100
