#pragma once

#include "kvcore.h"
#include "kvoslu/tStatusAdapter.h"

namespace nKVSIGR100 {

// Runs `routine(tStatus&)` on a record that starts as a copy of the status, and raises the outcome back with its site.
template <class Routine>
void withStatusRecord(tStatus2& status, Routine&& routine) {
  tStatus record;
  mergeStatusIntoAdapter(record, status);
  routine(record);
  raise(status, record.code, tStatusAdapter(record).getSite());
}

}  // namespace nKVSIGR100
