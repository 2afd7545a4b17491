#pragma once

#include "emulator/tEEPROM.h"
#include "kvoslu/tVirtualClock.h"
#include "tests/soundness/jobs.h"
#include "tests/soundness/tRecordPrinter.h"

// Runs a job on a board with typical errors: undisturbed at first, then again and again with one allocation or one
// request to the board failing. Every such run must
//
// - report that failure or succeed, and after reporting it succeed at the next attempt;
// - have stored nothing when the failure came before the first byte that the undisturbed run stores;
// - end with the readings, records, stored bytes and output levels of the undisturbed run;
// - leave no memory, session token, runtime, primitive id, user of the DDS or unfinished calibration behind.
class tFailureSweep {
 public:
  enum tResource { kAllocation, kRequest };

  tFailureSweep(tJobPointer (*makeJob)(const tTestBoard&), std::string_view model, std::string_view hostName);

  // Fails the resource's first and last `stretch` uses, as many on either side of the first store, and as many spread
  // over the rest. A job that has no more is swept in full.
  void sweep(tResource resource, uint64_t stretch);

 private:
  // The date stands still, so that every run stores the same one.
  struct tTimelessClock : iClock {
    uint64_t getCounterValue(int32_t& status) const override { return counter.getCounterValue(status); }
    void sleep(uint64_t duration, tTimerTimeUnit unit, int32_t&) override { counter.advance(duration, unit); }
    tHBTimeAbsolute getTime() const override { return tVirtualClock::kDefaultStart; }

    tVirtualClock counter;
    tScopedClock scope{*this};
  };

  // By resource, since the board was last reset.
  using tUses = std::array<uint64_t, 2>;
  // Each entry is a text, so that a difference names itself.
  using tResult = std::map<std::string, std::string>;

  nKVEMU100::tEEPROM& eeprom() const { return board_->part<nKVEMU100::tEEPROM>(); }
  tUses uses() const;
  void resetBoard();
  // Answers the records that it has committed.
  tRecordPrinter::tStreams runUndisturbed();
  void runDisturbed(tResource resource, uint64_t n, tStatus2& status);
  tResult takeResult() const;
  void expectIdleBoard() const;

  tTimelessClock clock_;
  tTestBoard board_;
  tJobPointer job_;
  nKVEMU100::tBytes storedBefore_;
  uint64_t allocationsBefore_ = 0;

  // Of the undisturbed run.
  tRecordPrinter recordPrinter_;
  tResult expected_;
  tUses usesInAll_{};
  tUses usesBeforeStore_{};
};
