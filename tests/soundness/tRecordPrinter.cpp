/*
 * Finds the id fields of committed records by comparing two runs, then prints records with the
 * owner's class name in place of each such id and all other bytes as hex.
 */
#include "tests/soundness/tRecordPrinter.h"

#include "tests/support/wire.h"

namespace {

using nKVEMU100::tBytes;

constexpr size_t kIDSize = sizeof(uint32_t);

uint32_t idAt(const tBytes& stream, size_t offset) {
  uint32_t id = 0;
  std::memcpy(&id, &stream[offset], kIDSize);
  return id;
}

// A record's own id is its last four bytes, so a stream must hold at least four.
uint32_t ownID(const tBytes& stream) { return idAt(stream, stream.size() - kIDSize); }

}  // namespace

// Ids are counted up, so all those of the second run are greater by the same amount.
tRecordPrinter::tRecordPrinter(const tStreams& first, const tStreams& second) {
  for (const auto& [className, earlier] : first) {
    const tBytes& later = second.at(className);
    for (size_t offset = 0; offset + kIDSize <= std::min(earlier.size(), later.size()); ++offset) {
      // If a record's own id goes from 17 to 42, a field going from 16 to 41 also differs by 25
      // and is an id; an unchanged field is not.
      if (idAt(later, offset) - idAt(earlier, offset) != ownID(later) - ownID(earlier)) continue;
      idOffsets_.emplace(className, offset);
      offset += kIDSize - 1;
    }
  }
}

std::map<std::string, std::string> tRecordPrinter::print(const tStreams& streams) const {
  std::map<uint32_t, std::string> owners{{nKVRTL100::kNoPrimitiveID, "none"}};
  for (const auto& [className, stream] : streams) owners[ownID(stream)] = className;

  std::map<std::string, std::string> texts;
  for (const auto& [className, stream] : streams) {
    const std::span bytes(stream);
    std::string& text = texts[className];
    size_t printed = 0;
    // Offsets come back in the order they were learnt, ascending, so printed never passes offset.
    for (auto [field, end] = idOffsets_.equal_range(className); field != end; ++field) {
      const size_t offset = field->second;
      if (offset + kIDSize > stream.size()) break;
      text += hexOf(bytes.subspan(printed, offset - printed)) + "<" + owners[idAt(stream, offset)] + ">";
      printed = offset + kIDSize;
    }
    text += hexOf(bytes.subspan(printed));
  }
  return texts;
}
