#include <cstdio>
#include <ctime>

#include "emulator/analog/tAnalog.h"
#include "emulator/tPluggedBoard.h"
#include "host/tBoardCalibration.h"
#include "host/tCommand.h"
#include "kvoslu/tVirtualClock.h"

namespace nHost {
namespace {

using nKVTRM100::kCalibrationKindSelf;

constexpr int64_t kSecondsFrom1904To1970 = 2'082'844'800;

void printDate(const tBoardCalibration& calibration, tStatus2& status) {
  const std::time_t date =
      calibration->getCalibrationDate(kCalibrationKindSelf, status).seconds - kSecondsFrom1904To1970;
  const std::tm* parts = std::gmtime(&date);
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
  if (status.getCode() == kStatusTemperatureNotSupported) status.clear();
}

void selfCalibrate(const tLoadedLibrary&, const tArguments& arguments, tStatus2& status) {
  const std::string& model = arguments.positional("MODEL");
  if (!nKVEMU100::findModel(model)) throw tUsageError("No such model: " + model);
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
     .parameters = {{tParameter::tKind::kPositional, "MODEL", "For example PXI-8312"}},
     .run = selfCalibrate});

}  // namespace
}  // namespace nHost
