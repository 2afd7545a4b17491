/*
 * Lets an emulated board calibrate itself and prints its worst input error before and after, then
 * the date and temperature of that calibration. The board is given errors before the first
 * measurement, and is power cycled between the calibration and the second one. A fatal status from
 * plugging in, opening the calibration or calibrating ends the command before anything is printed.
 */
#include <cstdio>
#include <ctime>

#include "emulator/analog/tAnalog.h"
#include "emulator/tPluggedBoard.h"
#include "host/modelArgument.h"
#include "host/tBoardCalibration.h"
#include "host/tCommand.h"
#include "kvoslu/tVirtualClock.h"

namespace nHost {
namespace {

using nKVTRM100::kCalibrationKindSelf;

void printDate(const tBoardCalibration& calibration, tStatus2& status) {
  // Moves the count of seconds to the Unix epoch, which `gmtime` expects.
  const std::time_t date = calibration->getCalibrationDate(kCalibrationKindSelf, status).seconds - kUnixEpoch.seconds;
  const std::tm* parts = std::gmtime(&date);
  // `gmtime` returns null for a date that it cannot represent.
  if (status.isFatal() || !parts) return;
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", parts);
  std::printf("date = %s UTC\n", text);
}

// Not every family stores one.
void printTemperature(const tBoardCalibration& calibration, tStatus2& status) {
  if (status.isFatal()) return;
  const double degrees = calibration->getCalibrationTemperature(kCalibrationKindSelf, status);
  if (status.isNotFatal()) std::printf("temperature = %g C\n", degrees);
  // Just this code is cleared, so that a missing temperature does not fail the command; other
  // errors stay for the caller.
  if (status.getCode() == kStatusTemperatureNotSupported) status.clear();
}

void selfCalibrate(const tLoadedLibrary&, const tArguments& arguments, tStatus2& status) {
  const std::string& model = getModelName(arguments);
  // Declared before the board and the calibration, so it outlives both.
  const tVirtualClock clock;
  const nKVEMU100::tPluggedBoard board("Dev1", model, status);
  if (status.isFatal()) return;
  nKVEMU100::giveTypicalErrors(*board);
  const double errorBefore = nKVEMU100::worstInputErrorPPM(*board);

  const tBoardCalibration calibration(*board, status);
  if (status.isFatal()) return;
  calibration->selfCalibrate(status);
  if (status.isFatal()) return;

  // So that only what was stored counts.
  board->powerCycle();
  std::printf("error_before_ppm = %.2f\nerror_after_ppm = %.2f\n", errorBefore, nKVEMU100::worstInputErrorPPM(*board));
  printDate(calibration, status);
  printTemperature(calibration, status);
}

const tCommandRegistration registration(
    {.name = "selfcal",
     .help = "Lets a board that has errors calibrate itself, and prints its worst input error before and after",
     .parameters = {kModelParameter},
     .run = selfCalibrate});

}  // namespace
}  // namespace nHost
