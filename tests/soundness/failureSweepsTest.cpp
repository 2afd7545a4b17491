/*
 * Runs whole jobs, from attaching a board to calibrating it, while tFailureSweep makes allocations
 * and then requests fail. Each row of kCases pairs a job with a model and says how long a stretch
 * of the sweep it is worth. stretchOf picks the number that applies, casesToRun drops the rows
 * where it is 0, and the others become tests named after their row.
 */
#include <cstdlib>

#include "tests/soundness/tFailureSweep.h"
#include "tests/support/tInstallFolder.h"

namespace {

#ifdef __SANITIZE_ADDRESS__
// Compilers define the macro above when the address sanitizer is on; other sanitizers alone do not
// switch to the shorter stretches.
constexpr bool kIsSanitized = true;
#else
constexpr bool kIsSanitized = false;
#endif

// Large enough to stand for the whole sweep.
constexpr uint64_t kAll = 1'000'000;
// Goes to the two Remote rows; the others leave their host name empty.
constexpr const char* kOtherHost = "the rack at the far end of the hall";

struct tCase {
  // Becomes part of the test's name, so GoogleTest needs it to be unique and made of letters,
  // digits and underscores.
  const char* name;
  tJobPointer (*makeJob)(const tTestBoard&);
  const char* model;
  // The dearer a run, the shorter. Under the sanitizers a calibration takes most of a second, so there the cases with
  // a stretch of 0 leave their paths to their relatives.
  uint64_t stretch;
  uint64_t sanitizedStretch;
  const char* hostName = "";
};

// GoogleTest finds this through the namespace of tCase, so it has to stay beside it. Without it a
// case would be printed as raw bytes.
void PrintTo(const tCase& c, std::ostream* out) { *out << c.model; }

const tCase kCases[] = {
    {"Attach832x", attachJob, "PXI-8322", kAll, kAll},
    {"Attach831x", attachJob, "PCI-8311", kAll, kAll},
    {"Attach834x", attachJob, "PXIe-8347", kAll, kAll},
    {"Attach830x", attachJob, "USB-8301", kAll, kAll},
    {"Input832x", inputTaskJob, "PXI-8322", kAll, 5},
    {"Input831x", inputTaskJob, "PXI-8312", kAll, 5},
    {"InputTessera", inputTaskJob, "PXI-8348", kAll, 5},
    {"Input8347", inputTaskJob, "PXIe-8349", kAll, 5},
    {"Input830x", inputTaskJob, "USB-8302", kAll, 5},
    {"Output831x", outputTaskJob, "PXI-8311", kAll, 5},
    {"Output830x", outputTaskJob, "USB-8301", kAll, 5},
    {"EEPROM832x", eepromSessionJob, "PXI-8322", kAll, kAll},
    {"EEPROM831x", eepromSessionJob, "PXI-8311", kAll, kAll},
    {"EEPROMTessera", eepromSessionJob, "PXI-8346", kAll, kAll},
    {"EEPROM8347", eepromSessionJob, "PXIe-8347", kAll, kAll},
    {"EEPROM830x", eepromSessionJob, "USB-8301", kAll, kAll},
    {"Self832x", selfCalibrationJob, "PCI-8324XRA", 30, 2},
    {"Self831x", selfCalibrationJob, "PXI-8311", 12, 1},
    {"SelfTessera", selfCalibrationJob, "PXI-8345", 4, 1},
    {"Self8347", selfCalibrationJob, "PXIe-8342", 3, 0},
    {"Remote832x", selfCalibrationJob, "PCI-8324", 30, 2, kOtherHost},
    {"Remote831x", selfCalibrationJob, "PXI-8312", 6, 0, kOtherHost},
    {"External832x", externalSessionJob, "PCI-8324XRA", 50, 2},
    {"External8311", externalSessionJob, "PXI-8311", 15, 1},
    {"External8312", externalSessionJob, "PXI-8312", 6, 0},
    {"Timebase831x", timebaseSessionJob, "PXI-8311", 1, 0},
    {"ExternalTessera", externalSessionJob, "PXI-8345", 3, 1},
    {"External8347", externalSessionJob, "PXIe-8342", 2, 0},
    {"External830x", externalSessionJob, "USB-8301", 10, 2},
};

// KV_SWEEP_STRETCH takes the place of every case's own.
uint64_t stretchOf(const tCase& c) {
  const char* wanted = std::getenv("KV_SWEEP_STRETCH");
  // Holds for every case, also those with a stretch of 0, so a nonzero value brings them back
  // under the sanitizer. Text that is no number makes std::stoull throw.
  if (wanted) return std::stoull(wanted);
  return kIsSanitized ? c.sanitizedStretch : c.stretch;
}

std::vector<tCase> casesToRun() {
  std::vector<tCase> cases;
  // The stretch itself is the predicate, and 0 counts as false. Timebase831x, with 1 and 0,
  // therefore runs in a plain build and is left out of a sanitized one.
  std::ranges::copy_if(kCases, std::back_inserter(cases), stretchOf);
  return cases;
}

using FailureSweeps = testing::TestWithParam<tCase>;

TEST_P(FailureSweeps, EndWithTheErrorOrTheRightResult) {
  const tCase& c = GetParam();
  // Declared before job, so the folder is there for both sweeps and goes after it.
  const tInstallFolder installed;
  tFailureSweep job(c.makeJob, c.model, c.hostName);
  job.sweep(tFailureSweep::kAllocation, stretchOf(c));
  // A second sweep of the same job and the same length, now with failing requests in place of
  // failing allocations.
  job.sweep(tFailureSweep::kRequest, stretchOf(c));
}

// With the empty prefix a test is called FailureSweeps.EndWithTheErrorOrTheRightResult/Attach832x,
// which is what a filter has to match.
INSTANTIATE_TEST_SUITE_P(, FailureSweeps, testing::ValuesIn(casesToRun()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
