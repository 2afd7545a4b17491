/*
 * Turns typical uses of a board into jobs that a test can run, break off with an error and run
 * again. A factory makes each job; attempt() then does the whole use, reports into the status it
 * is given and leaves what it read in readings. The attach, task and calibration jobs create their
 * client, task or manager when they have none and keep it for the next attempt, until release()
 * destroys it. The external session plays back a list of adjustments chosen by the board's EEPROM
 * layout.
 */
#include "tests/soundness/jobs.h"

#include <cmath>
#include <numbers>

#include "kvacqfu/calibration/iCalibrationDataCollector.h"
#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvacqfu/calibration/iCalibrationTemperature.h"
#include "kvacqfu/device/iTEDSCommunicator.h"
#include "kvacqfu/task/tTask.h"
#include "kvsigr/tDirectEEPROMAccess.h"
#include "tests/support/tCalibrationBench.h"

namespace {

using namespace nKVEMU100;
using nKVEXL200::tTask;

class tBoardJob : public tJob {
 public:
  explicit tBoardJob(const tTestBoard& board) : board_(board) {}

 protected:
  void connectInputs(const tSignal& signal) const { board_->part<tAnalog>().connectAllInputs(signal); }

  // Held by reference, so the test board must outlive every job made for it.
  const tTestBoard& board_;
};

class tAttachJob : public tBoardJob {
 public:
  using tBoardJob::tBoardJob;
  void release() override { client_.reset(); }

  void attempt(tStatus2& status) override {
    nKVRTL120::tDriverBroker::initializeDriver(board_.guid(), status);
    // A client left by an earlier attempt is used again. The return below comes before the first
    // use of client_, which may hold nothing after a failed attach.
    if (!client_) client_ = board_.attachClient(status);
    if (status.isFatal()) return;
    client_->deviceOperationA(status);
    // Replaces what the last attempt read: three flags of 0 or 1, to which the eight ID bytes are
    // added for 11 values in all. The block starts as zeros, so the count holds even without a
    // communicator.
    readings = {find<nKVTRM100::iCalibrationManagerBroker>(status) != nullptr,
                find<nKVTRM110::iCalibrationInfoProvider>(status) != nullptr,
                find<nKVTRM100::iCalibrationTemperature>(status) != nullptr};
    uint8_t idBlock[8] = {};
    if (auto* teds = find<nKVDVL100::iTEDSCommunicator>(status)) teds->get8ByteIDBlock(1, idBlock, status);
    readings.insert(readings.end(), std::begin(idBlock), std::end(idBlock));
  }

 private:
  template <class Interface>
  Interface* find(tStatus2& status) {
    return castTo<Interface>(client_->getInterface(tClass::of<Interface>(), status));
  }

  tInstance<nKVRTL120::iDriverClient> client_;
};

class tTaskJob : public tBoardJob {
 public:
  tTaskJob(const tTestBoard& board, std::vector<std::u16string> channels)
      : tBoardJob(board), channels_(std::move(channels)) {}
  void release() override { task_.reset(); }

  // An error while building the task destroys it, so that the next attempt builds it anew. An
  // error in run() leaves it in place, and uncommit is called either way.
  void attempt(tStatus2& status) override {
    if (!task_) {
      task_.emplace(board_.guid(), board_->getHostName(), status);
      // run() addresses the channels by these names, so the texts there must match.
      for (const std::u16string& channel : channels_) task_->addChannel(channel, u"the channel at " + channel, status);
    }
    // An input task whose channel map could not grow stays out of memory for good.
    if (status.isFatal()) return release();
    run(*task_, status);
    task_->uncommit(status);
  }

 private:
  virtual void run(tTask& task, tStatus2& status) = 0;

  const std::vector<std::u16string> channels_;
  std::optional<tTask> task_;
};

struct tInputTaskJob : tTaskJob {
  explicit tInputTaskJob(const tTestBoard& board) : tTaskJob(board, {u"ai0", u"ai1"}) {}

  void run(tTask& task, tStatus2& status) override {
    // The sine peaks at 0.2 V, inside the range of 0.25 V either way and above the trigger level
    // of 0.1. All inputs get it, so ai1 crosses the level and can start the task.
    connectInputs({.amplitude = 0.2, .frequency = 1000});
    task.write(u"the channel at ai0", kAttributeAIMinimum, -0.25, status);
    task.write(u"the channel at ai0", kAttributeAIMaximum, 0.25, status);
    task.write(u"", kAttributeSampleRate, 12800.0, status);
    task.write(u"", kAttributeStartTriggerType, kTriggerTypeAnalogEdge, status);
    task.write(u"", kAttributeStartTriggerAnalogEdgeSource, u"the channel at ai1", status);
    task.write(u"", kAttributeStartTriggerAnalogEdgeLevel, 0.1, status);
    task.start(status);
    // readRaw fills the vector in place, so it gets its size first; the zeros also wipe what an
    // earlier attempt read.
    readings.assign(8, 0);
    task.readRaw(readings, status);
  }
};

struct tOutputTaskJob : tTaskJob {
  explicit tOutputTaskJob(const tTestBoard& board) : tTaskJob(board, {u"ao0"}) {}

  void run(tTask& task, tStatus2& status) override {
    task.write(u"", kAttributeAOMinimum, -3.5, status);
    task.write(u"", kAttributeSampleRate, 48000.0, status);
    task.write(u"", kAttributeStartTriggerType, kTriggerTypeDigitalEdge, status);
    task.commit(status);
    task.writeRaw(std::array{1 << 29}, status);
    task.start(status);
  }
};

struct tEEPROMSessionJob : tBoardJob {
  using tBoardJob::tBoardJob;

  void attempt(tStatus2& status) override {
    constexpr uint32_t kAddress = 496;
    const uint8_t label[] = {'L', 'a', 'b', '7'};
    uint8_t readBack[sizeof label] = {};
    int32_t* code = &status.code();
    tEEPROMSession* session = nKVSIGR100_sigEEPROMSessionOpen(board_->name().c_str(), code);
    nKVSIGR100_sigEEPROMWriteBlock(session, kAddress, sizeof label, label, 1, code);
    nKVSIGR100_sigEEPROMWriteChecksum(session, code);
    nKVSIGR100_sigEEPROMReadBlock(session, kAddress, sizeof readBack, readBack, 1, code);
    // After a full run these are 76, 97, 98 and 55, the character codes of the label.
    readings.assign(std::begin(readBack), std::end(readBack));
    // An open session is closed after an error too. The close gets a status of its own, so that
    // the earlier error does not reach it.
    if (session) onFreshStatus(status, [&](tStatus2& own) { nKVSIGR100_sigEEPROMSessionClose(session, &own.code()); });
  }
};

class tCalibrationJob : public tBoardJob {
 public:
  using tBoardJob::tBoardJob;
  void release() override { calibration_.reset(); }

  void attempt(tStatus2& status) override {
    if (!calibration_) calibration_.emplace(*board_, status);
    if (status.isFatal()) return release();
    run(*calibration_, status);
  }

 private:
  virtual void run(const nHost::tBoardCalibration& manager, tStatus2& status) = 0;

  std::optional<nHost::tBoardCalibration> calibration_;
};

struct tSelfCalibrationJob : tCalibrationJob {
  using tCalibrationJob::tCalibrationJob;

  void run(const nHost::tBoardCalibration& manager, tStatus2& status) override {
    connectInputs({});
    manager->selfCalibrate(status);
  }
};

struct tAdjustment {
  tSignal reference;
  tCalibrationContext step;
};
using tAdjustments = std::vector<tAdjustment>;

// Steps state a tone by its RMS value but tSignal takes the peak: 0.2 V becomes an amplitude of
// about 0.283.
tSignal tone(double voltsRMS) { return {.amplitude = voltsRMS * std::numbers::sqrt2, .frequency = 997.3}; }

// Two levels, each with what a meter reads while the output's words are nominal.
tVector<double> meterReadings(tBoard& board, uint32_t channel, uint32_t gainCode, double level) {
  // Pairs of nominal and measured value, the negative pair first: a level of 9 gives -9, its
  // reading, 9, its reading.
  return {-level, generateKnownVoltage(board, channel, gainCode, -level),  //
          level, generateKnownVoltage(board, channel, gainCode, level)};
}

void add831xOutputs(tBoard& board, tAdjustments& adjustments) {
  for (uint32_t channel = 0; channel < board.model().aoChannelCount; ++channel) {
    // The level follows the attenuation, a tenth for each 20 dB: 9 V, 0.9 V and 0.09 V. A channel
    // is named either 0 or 1, so this serves at most two outputs.
    for (const auto& [gainCode, decibels, level] : {std::tuple{8, 0, 9.0}, {11, -20, 0.9}, {14, -40, 0.09}}) {
      const tVector<double> readings = meterReadings(board, channel, gainCode, level);
      adjustments.push_back({{}, outputStep(channel ? u"1" : u"0", decibels, readings)});
    }
  }
}

// For a model of two ranges in the 8347 group, and with an output among the 830x.
tAdjustments adjustmentsOf(tBoard& board) {
  const tAdjustment dcVoltage{{.dcVolts = 5.0}, referenceStep(kAdjustmentKindAI, 5.0)};
  switch (eepromLayoutOf(board.model())) {
    case tEEPROMLayout::k831x: {
      tAdjustments all{dcVoltage};
      add831xOutputs(board, all);
      return all;
    }
    case tEEPROMLayout::kTessera: return {{tone(0.2), toneStep(0.2)}};
    case tEEPROMLayout::k8347:
      // The 20 dB range gets a tenth of the other's signal: 0.63 for 6.3 and 0.85 for 8.5.
      return {{tone(6.3), rangeStep(0, kCouplingAC, 6.3)},
              {{.dcVolts = 8.5}, rangeStep(0, kCouplingDC, 8.5)},
              {tone(0.63), rangeStep(20, kCouplingAC, 0.63)},
              {{.dcVolts = 0.85}, rangeStep(20, kCouplingDC, 0.85)}};
    case tEEPROMLayout::kLumabox:
      return {{tone(6.3), toneStep(6.3)},
              {{}, dcOffsetStep()},
              {{}, outputStepOfChannelType(0, meterReadings(board, 0, 8, 3.0))}};
    default: return {dcVoltage};
  }
}

class tExternalSessionJob : public tCalibrationJob {
 public:
  tExternalSessionJob(const tTestBoard& board, tAdjustments adjustments)
      : tCalibrationJob(board), adjustments_(std::move(adjustments)) {}

 private:
  void run(const nHost::tBoardCalibration& manager, tStatus2& status) override {
    using nKVTRM110::iCalibrationDataCollector;
    uint32_t handle = 1;
    manager->openExternalCalibration(u"WQ", handle, status);
    tObject* served = manager->getInterface(tClass::of<iCalibrationDataCollector>(), status);
    auto* collector = castTo<iCalibrationDataCollector>(served, status);
    for (const tAdjustment& adjustment : adjustments_) {
      connectInputs(adjustment.reference);
      // After an error the remaining signals are still connected but nothing is collected. The
      // check also guards collector, and relies on a failed lookup having left a fatal status.
      if (status.isNotFatal()) collector->collectCalibrationData(adjustment.step, status);
    }
    // Also after a failed open, which on a USB-8301 may have opened the session.
    const int32_t action = status.isFatal() ? nKVTRM100::kCloseActionDiscard : nKVTRM100::kCloseActionKeep;
    // One failed adjustment discards the whole session. The action is settled from status before
    // the close, which reports into its own.
    onFreshStatus(status, [&](tStatus2& own) { manager->closeExternalCalibration(action, handle, own); });
  }

  const tAdjustments adjustments_;
};

}  // namespace

tJobPointer attachJob(const tTestBoard& board) { return std::make_unique<tAttachJob>(board); }
tJobPointer inputTaskJob(const tTestBoard& board) { return std::make_unique<tInputTaskJob>(board); }
tJobPointer outputTaskJob(const tTestBoard& board) { return std::make_unique<tOutputTaskJob>(board); }
tJobPointer eepromSessionJob(const tTestBoard& board) { return std::make_unique<tEEPROMSessionJob>(board); }
tJobPointer selfCalibrationJob(const tTestBoard& board) { return std::make_unique<tSelfCalibrationJob>(board); }
tJobPointer externalSessionJob(const tTestBoard& board) {
  // The list is made here, once, so each attempt hands over the same meter readings.
  return std::make_unique<tExternalSessionJob>(board, adjustmentsOf(*board));
}

tJobPointer timebaseSessionJob(const tTestBoard& board) {
  const tAdjustment timebase{{.amplitude = 9, .frequency = 1000}, referenceStep(kAdjustmentKindTimebase, 1000)};
  return std::make_unique<tExternalSessionJob>(board, tAdjustments{timebase});
}
