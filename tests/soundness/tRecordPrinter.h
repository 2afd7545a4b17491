#pragma once

#include "emulator/tBoard.h"

// Prints a board's committed records so that those of two runs compare. No two runs share a primitive id, so every
// field that holds one shows the class of that primitive's record instead.
class tRecordPrinter {
 public:
  using tStreams = nKVEMU100::tBoard::tRecordStreams;

  tRecordPrinter() = default;
  // Learns from two equal runs which fields those are.
  tRecordPrinter(const tStreams& first, const tStreams& second);

  // By class name.
  std::map<std::string, std::string> print(const tStreams& streams) const;

 private:
  std::multimap<std::string, size_t> idOffsets_;
};
