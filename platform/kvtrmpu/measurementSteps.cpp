#include "kvtrmpu/measurementSteps.h"

#include <cstdio>

#include "kvacqfu/calibration/calibrationIDs.h"
#include "kvacqfu/calibration/procedureClassNames.h"
#include "kvacqfu/task/tTask.h"
#include "kvtrmpu/estimators.h"

namespace nKVTRMP100 {
namespace {

using nKVEXL200::tTask;
using tChannels = std::vector<std::u16string>;

// The data processor that ends a step's chain. Those before it only separate the channels.
struct tEstimator {
  const char16_t* className;
  tWeighting weighting;
  bool answersAC;
};

constexpr tEstimator kEstimators[] = {{kAveragingProcessor, tWeighting::kEven, false},
                                      {kACDCEstimatorProcessor, tWeighting::kTapered, false},
                                      {kACEstimatorProcessor, tWeighting::kTapered, true}};

const tEstimator* findEstimator(const tCalibrationContext& step, tStatus2& status) {
  tVector<tCaseInsensitiveBasicString> processors;
  step.getStringVectorValue(kContextDataProcessors, processors, status);
  for (const tEstimator& estimator : kEstimators) {
    if (!processors.empty() && processors.back() == estimator.className) return &estimator;
  }
  raise(status, kStatusClassNotFound);
  return nullptr;
}

// "ao0" is one channel, "ai8:15" eight.
tChannels expandChannels(std::u16string_view text, tStatus2& status) {
  char prefix[3] = {};
  unsigned first = 0;
  unsigned last = 0;
  const int fieldCount = std::sscanf(narrowASCII(text).c_str(), "%2[a-z]%3u:%3u", prefix, &first, &last);
  if (fieldCount == 2) last = first;
  if (!require(fieldCount >= 2 && first <= last, kStatusPhysicalChannelNotFound, status)) return {};

  tChannels channels;
  for (unsigned number = first; number <= last; ++number) {
    const std::string name = prefix + std::to_string(number);
    channels.emplace_back(name.begin(), name.end());
  }
  return channels;
}

// A step holds the attributes of its task under their own ids, beside the entries for the procedure.
void configureTask(tTask& task, const tCalibrationContext& step, tStatus2& status) {
  for (const auto& entry : step) {
    const int32_t id = entry.first;
    if (!nKVACQA100::getAttributeName(id).empty()) task.write({}, id, step.getF64Value(id, status), status);
  }
}

std::vector<tLevels> acquireLevels(tTask& task, size_t width, tWeighting weighting, tStatus2& status) {
  const auto countValue = task.read({}, kAttributeSamplesPerChannel, status);
  task.start(status);
  if (status.isFatal()) return {};
  const auto count = std::get<uint64_t>(countValue);
  const auto buffer = std::make_unique_for_overwrite<int32_t[]>(count * width);
  const std::span samples(buffer.get(), count * width);
  require(task.readRaw(samples, status) == count, kStatusCalibrationMeasurementFailed, status);
  task.uncommit(status);
  return status.isFatal() ? std::vector<tLevels>() : estimateLevels(samples, width, weighting);
}

tLevels toVolts(const tLevels& counts, tTask& task, std::u16string_view channel, tStatus2& status) {
  const auto value = task.read(channel, kAttributeAIScalingCoefficients, status);
  if (status.isFatal()) return {};
  const auto& coefficients = std::get<std::vector<double>>(value);
  return {coefficients.at(0) + coefficients.at(1) * counts.dc, coefficients.at(1) * counts.acRMS};
}

// One value for each channel: raw counts in an offset measurement, else volts.
std::vector<double> measureInputs(const tCalibrationContext& step, const tChannels& channels,
                                  const nKVRTL120::tDriverProxy& device, tStatus2& status) {
  const bool staysRaw = step.getI32Value(kContextMeasurementKind, status) == kMeasurementKindOffset;
  const tEstimator* estimator = findEstimator(step, status);
  if (!require(step.getStringValue(kContextTaskFacade, status) == kAITaskFacade, kStatusClassNotFound, status))
    return {};

  tTask task(device.getDeviceGUID(), device.getHostName(), status);
  for (const std::u16string& channel : channels) task.addChannel(channel, status);
  configureTask(task, step, status);

  std::vector<double> values;
  for (tLevels levels : acquireLevels(task, channels.size(), estimator->weighting, status)) {
    if (!staysRaw) levels = toVolts(levels, task, channels[values.size()], status);
    values.push_back(estimator->answersAC ? levels.acRMS : levels.dc);
  }
  return values;
}

}  // namespace

void runMeasurementStep(const tCalibrationContext& step, const nKVRTL120::tDriverProxy& device, tResults& results,
                        tStatus2& status) {
  tResultKey key = keyOfStep(step, status);
  const tChannels channels = expandChannels(key.channel, status);
  const tCaseInsensitiveBasicString supplier = step.getStringValue(kContextDataSupplier, status);
  const bool isActual = supplier == kCalInputDataSupplier;

  std::vector<double> values;
  if (supplier == kAIDataSupplier) {
    values = measureInputs(step, channels, device, status);
  } else if (require(isActual || supplier == kCalUserMeasuredInputDataSupplier, kStatusClassNotFound, status)) {
    values.assign(channels.size(), step.getF64Value(kContextReferenceValue, status));
  }
  if (status.isFatal()) return;

  for (size_t slot = 0; slot < channels.size(); ++slot) {
    key.channel = channels[slot];
    tResult& result = results[key];
    (isActual ? result.actual : result.measured).push_back(values[slot]);
  }
}

}  // namespace nKVTRMP100
