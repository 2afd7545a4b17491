/*
 * Turns a trigger level into a comparator code.
 */
#include "kvsigx/clock/tAnalogHWTriggerSubExpert.h"

#include <cmath>
#include <limits>

namespace nKVSIGX100 {

int32_t toComparatorCode(double level, double step, tStatus2& status) {
  if (step == 0.0) return 0;
  const double code = std::trunc(level / step);
  // Checked while still a double, because casting a value that does not fit is undefined; NaN
  // fails both comparisons.
  const bool fits = code >= std::numeric_limits<int32_t>::min() && code <= std::numeric_limits<int32_t>::max();
  return require(fits, kStatusValueOutOfRange, status) ? static_cast<int32_t>(code) : 0;
}

}  // namespace nKVSIGX100
