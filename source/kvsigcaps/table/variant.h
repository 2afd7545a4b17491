#pragma once

#include <type_traits>

namespace nKVSIGR100::nCapsTable {

// A copy of `record` with one field changed, so that the table shows what sets a model apart from its twin.
template <class Record, class Field>
constexpr Record with(Record record, Field Record::*field, const std::type_identity_t<Field>& value) {
  record.*field = value;
  return record;
}

}  // namespace nKVSIGR100::nCapsTable
