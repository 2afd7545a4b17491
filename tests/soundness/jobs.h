#pragma once

#include <memory>

#include "tests/support/tTestBoard.h"

// Something that a user does with a board, from the first call to the last. Making a job touches neither the library
// nor the board's state.
class tJob {
 public:
  virtual ~tJob() = default;
  // Stops at the first error and cleans up as a careful caller would. The next attempt goes on with the same client,
  // task or manager, and so meets whatever the error has left in it.
  virtual void attempt(tStatus2& status) = 0;
  // Destroys those objects.
  virtual void release() {}

  // What the last attempt read from the board.
  std::vector<int32_t> readings;
};

using tJobPointer = std::unique_ptr<tJob>;

// Initialises the driver, attaches a client, asks it for its objects and reads a sensor's data sheet.
tJobPointer attachJob(const tTestBoard& board);
// Two inputs with a range and an analog trigger of their own.
tJobPointer inputTaskJob(const tTestBoard& board);
tJobPointer outputTaskJob(const tTestBoard& board);
// Stores a label with its checksum and reads it back, through the C functions.
tJobPointer eepromSessionJob(const tTestBoard& board);
tJobPointer selfCalibrationJob(const tTestBoard& board);
// Adjusts every input and output. The session is kept unless an adjustment fails.
tJobPointer externalSessionJob(const tTestBoard& board);
// Likewise for the timebase of an 831x, which takes far longer.
tJobPointer timebaseSessionJob(const tTestBoard& board);
