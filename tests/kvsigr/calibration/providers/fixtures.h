#pragma once

#include <cmath>
#include <map>

#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "tests/support/tTestBoard.h"

// A step record as it crosses the interface: each id with the type and the exact content of its value.
using tRecord = std::map<int32_t, std::string>;
using tRecords = std::vector<tRecord>;

inline constexpr int32_t kAC = 10045;
inline constexpr int32_t kDC = 10050;
inline const std::string kNoValue = "no value";

std::string i32(int32_t value);
std::string u32(uint32_t value);
std::string f64(double value);
std::string f64s(const std::vector<double>& values);
std::string text(const std::string& value);
// Class names, given without the framework's namespace.
std::string name(const std::string& className);
std::string names(const std::vector<std::string>& classNames);

std::string show(const nKVVALL100::iValue* value);
tRecord show(const tCalibrationContext& context);

// The left record with the entries of the right one added or replaced.
tRecord operator|(tRecord record, const tRecord& changes);
// Limits and range ends of an input, from -volts to volts.
tRecord inputRange(double volts);
// What every measurement of the inputs holds.
tRecord inputMeasurement(const std::string& channels, double volts, double rate);
// A gain measurement turned into its reference input.
tRecord referenceInput(const tRecord& gain, double volts);
// The storage of a gain word that holds for every coupling and rate.
tRecord inputGainStorage(int channel, double volts);
// The three string steps, with which every full storage list begins.
tRecords stringSteps();

// Names the first record that differs, where a plain comparison would print hundreds.
testing::AssertionResult sameRecords(const tRecords& actual, const tRecords& expected);
#define EXPECT_RECORDS(actual, ...) EXPECT_TRUE(sameRecords(actual, __VA_ARGS__))

using tRequestEntries = std::map<int32_t, std::variant<int32_t, double, std::u16string, std::vector<double>>>;
tCalibrationContext makeRequest(const tRequestEntries& entries);

// A fresh info provider from the driver client of an emulated board.
class tTestProvider {
 public:
  explicit tTestProvider(std::string_view modelName);

  nKVTRM110::iCalibrationInfoProvider* operator->() const { return provider_; }
  nKVTRM110::iCalibrationInfoProvider& operator*() const { return *provider_; }

  // Both fail the test unless they end with `code`. The list that they pass holds a record, which must go.
  tRecords measure(const tRequestEntries& request, int32_t code = 0);
  tRecords store(uint32_t mode, int32_t code = 0);
  // The report items of the last of those calls.
  std::string report() const { return reportOf(status_); }

 private:
  tRecords finish(const nKVTRM110::tCalibrationSteps& steps, int32_t code) const;

  tTestBoard board_;
  tStatus2 status_;
  tInstance<nKVRTL120::iDriverClient> client_;
  nKVTRM110::iCalibrationInfoProvider* provider_;
};
