#include <bit>

#include "emulator/tFPGARegisters.h"
#include "kvacqfu/calibration/iCalibrationDataCollector.h"
#include "kvsigr/calibration/calibrators/iBoardCalibrator832x.h"
#include "kvsigr/settings/tAIChannelConfig8322Settings.h"
#include "tests/support/tCalibrationBench.h"

namespace {

using namespace nKVEMU100;
using namespace nKVTRM100;
using nKVSIGR100::kGainCode0dB;

constexpr double kHealthyGain = 0.9275;
constexpr int64_t kStart = tVirtualClock::kDefaultStart.seconds;

// The gain word is 2^23 / a. An offset word is b times the gain word / 2^23.
constexpr struct {
  tInputErrors errors;
  uint32_t gain;
  int32_t dcOffset;
  int32_t acOffset;
} kKnownChannels[] = {{{0.9275, 200000, -100000}, 9044321, 215633, -107817},
                      {{0.95, -300000, 40000}, 8830114, -315789, 42105},
                      {{0.9, 5000, 0}, 9320676, 5556, 0},
                      {{1.0, -7, 123456}, 8388608, -7, 123456}};

// A board of four inputs with known errors, and a twin into whose EEPROM a test writes what it expects.
struct tKnownBoard : tCalibrationBench {
  explicit tKnownBoard(const char* model) : tCalibrationBench(model), twin(model, "Twin") {
    for (uint32_t channel = 0; channel < 4; ++channel) errorsOf(channel) = kKnownChannels[channel].errors;
  }

  tInputErrors& errorsOf(uint32_t channel) const { return board.analog().inputErrors[channel][kGainCode0dB]; }
  tFPGARegisters& registers() const { return board->part<tFPGARegisters>(); }
  tEEPROM& expected() const { return twin->part<tEEPROM>(); }

  template <class T>
  void storeInBoth(uint32_t address, T value) const {
    for (tEEPROM* chip : {&eeprom(), &expected()}) chip->store(address, value);
  }

  void expectArea(const n832x::tArea& area, int64_t date, bool withACOffsets) const {
    expected().store(area.date, date);
    expected().store(area.temperature, 0U);
    for (uint32_t channel = 0; channel < 4; ++channel) {
      expected().store(area.gains + 4 * channel, kKnownChannels[channel].gain);
      expected().store(area.dcOffsets + 4 * channel, kKnownChannels[channel].dcOffset);
      if (withACOffsets) expected().store(area.acOffsets + 4 * channel, kKnownChannels[channel].acOffset);
    }
  }

  tBytes expectedBytes() const {
    expected().storeChecksum();
    return expected().storedBytes();
  }

  // The driver controls, and when each runtime opens ("+") and closes ("-"), since the log was last taken. The
  // measurements show as the code that commits the controller, once for a run of them.
  std::string takeOutline() const {
    std::vector<std::string> events;
    for (const tRequest& request : board.takeLog()) {
      const auto isOf = [&](const char* name) { return request.supervisor.find(name) != std::string::npos; };
      const std::string code = std::to_string(request.code);
      if (request.supervisor.empty()) events.push_back(code);
      if (isOf("AIController") && (request.code == 1 || request.code == 262)) events.push_back("measure:" + code);
      for (const char* name : {"EEPROM", "FPGA"}) {
        if (isOf(name) && request.code <= 4) events.push_back((request.code == 1 ? "+" : "-") + std::string(name));
      }
    }
    events.erase(std::unique(events.begin(), events.end()), events.end());
    std::string text;
    for (const std::string& event : events) text += (text.empty() ? "" : " ") + event;
    return text;
  }

  tTestBoard twin;
};

TEST(Calibration832x, EveryModelReadsWithinTenPPMAfterASelfCalibrationAndAPowerCycle) {
  size_t models = 0;
  for (const tModel& model : allModels()) {
    if (model.family != tFamily::k832x) continue;
    SCOPED_TRACE(model.name);
    ++models;
    tCalibrationBench bench(model.name);
    giveTypicalErrors(*bench.board);
    EXPECT_GT(worstInputErrorPPM(*bench.board), 50000);
    EXPECT_EQ(bench.selfCalibrate(), 0);
    EXPECT_LE(worstInputErrorPPM(*bench.board), 10);
    bench.board->powerCycle();
    EXPECT_LE(worstInputErrorPPM(*bench.board), 10);
  }
  EXPECT_EQ(models, 7U);
}

TEST(Calibration832x, ASelfCalibrationStoresTheFirstAreaWhateverTheRegistersHeld) {
  // Five readings of 1.125 s for each channel, or six with the AC offset. Each wait is a little longer.
  for (const auto& [model, seconds, extended] : {std::tuple("PCI-8324", 23, false), {"PCI-8324XRA", 27, true}}) {
    SCOPED_TRACE(model);
    tKnownBoard bench(model);
    bench.storeInBoth(n832x::kArea0.temperature, 25U);
    bench.registers().gainWords[1] = 1234567;
    bench.registers().offsetWords[2] = 7654321;
    EXPECT_EQ(bench.selfCalibrate(), 0);
    bench.expectArea(n832x::kArea0, kStart + seconds, extended);
    EXPECT_EQ(bench.storedBytes(), bench.expectedBytes());

    const auto channels = bench.board.record<nKVSIGR100::tAIChannelConfig8322Settings>();
    EXPECT_EQ(valuesOf(channels.dcCoupling), std::vector<int32_t>(4, 1));
  }
}

TEST(Calibration832x, AnImplausibleStoredReferenceCountsAsFiveVolts) {
  const std::pair<float, double> cases[] = {
      {5.04F, 5.04}, {4.96F, 4.96}, {5.2F, 5.0}, {4.9F, 5.0}, {std::bit_cast<float>(0xFFFFFFFF), 5.0}};
  for (const auto& [stored, trueVolts] : cases) {
    tKnownBoard bench("PCI-8324");
    bench.eeprom().store(n832x::kReferenceAddress, stored);
    bench.board.analog().referenceVolts[0] = trueVolts;
    EXPECT_EQ(bench.selfCalibrate(), 0);
    EXPECT_LE(worstInputErrorPPM(*bench.board), 10) << stored;
  }
}

TEST(Calibration832x, AChannelOutOfLimitsIsNamedAndNothingIsStored) {
  const auto needing = [](double word) { return tInputErrors{.gain = 0x1p23 / word}; };
  const struct {
    const char* model;
    tInputErrors errors;
    int32_t code;
  } cases[] = {
      {"PCI-8324", needing(8139571.5), -200718},
      {"PCI-8324", needing(8139572.5), 0},
      {"PCI-8324", needing(9948363.5), 0},
      {"PCI-8324", needing(9948364.5), -200718},
      {"PCI-8324", needing(0x1p32 + 9043968), -200718},  // plausible once it is cut to 32 bits
      {"PCI-8324", {.gain = 0.0}, -200718},
      {"PCI-8324", {.gain = -kHealthyGain}, -200718},
      // 0.1 V are 10737418.24 counts.
      {"PCI-8324", {.offset = 10737418}, 0},
      {"PCI-8324", {.offset = 10737419}, -200717},
      {"PCI-8324", {.offset = -10737419}, -200717},
      {"PCI-8324", {.acOffset = 10737419}, 0},
      {"PCI-8324XRA", {.acOffset = -10737418}, 0},
      {"PCI-8324XRA", {.acOffset = 10737419}, -200717},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    tKnownBoard bench(c.model);
    bench.errorsOf(2) = c.errors;
    const tBytes before = bench.storedBytes();
    EXPECT_EQ(bench.selfCalibrate(), c.code);
    if (c.code == 0) continue;
    EXPECT_EQ(reportOf(bench.status), "39=2");
    EXPECT_EQ(bench.registers().gainWords[1], kKnownChannels[1].gain);
    bench.releaseManager();
    EXPECT_EQ(bench.storedBytes(), before);
  }
}

TEST(Calibration832x, AnExternalCalibrationStoresBothAreasTheReferenceAndTheDirectory) {
  tKnownBoard bench("PCI-8324XRA");
  bench.board.analog().referenceVolts[0] = 5.02;
  bench.eeprom().storeText(n832x::kVendorCodeAddress, u"????");
  bench.eeprom().store<uint16_t>(n832x::kReferencePointerAddress, 0xFFFF);
  bench.eeprom().store<uint16_t>(n832x::kArea1PointerAddress, 0xFFFF);
  ASSERT_EQ(bench.open(), 0);
  ASSERT_EQ(bench.adjustAI(5.0), 0);
  ASSERT_EQ(bench.close(), 0);

  const auto reference = bench.eeprom().stored<float>(n832x::kReferenceAddress);
  EXPECT_NEAR(reference, 5.02, 1e-6);
  bench.expected().store(n832x::kReferenceAddress, reference);
  for (const n832x::tArea& area : {n832x::kArea0, n832x::kArea1}) bench.expectArea(area, kStart + 27, true);
  EXPECT_EQ(bench.storedBytes(), bench.expectedBytes());

  const auto channels = bench.board.record<nKVSIGR100::tAIChannelConfig8322Settings>();
  EXPECT_EQ(valuesOf(channels.internalChannel), std::vector<int32_t>(4, 0));
}

TEST(Calibration832x, AnOnboardReferenceOutOfItsWindowFailsTheClose) {
  tKnownBoard bench("PCI-8324");
  bench.board.analog().referenceVolts[0] = 5.06;
  const tBytes before = bench.storedBytes();
  ASSERT_EQ(bench.open(), 0);
  ASSERT_EQ(bench.adjustAI(4.9), 0);
  EXPECT_EQ(bench.close(), -200153);
  EXPECT_EQ(bench.storedBytes(), before);
}

TEST(Calibration832x, TellsTheDriverAndOpensItsRuntimesInOrder) {
  tKnownBoard bench("PCI-8324");
  bench.takeOutline();
  bench.selfCalibrate();
  EXPECT_EQ(bench.takeOutline(), "+FPGA +EEPROM 9 measure:1 -FPGA +FPGA -FPGA -EEPROM 10");
  bench.open();
  EXPECT_EQ(bench.takeOutline(), "+EEPROM -EEPROM");
  bench.adjustAI(9.0);
  EXPECT_EQ(bench.takeOutline(), "9 +EEPROM +FPGA measure:262 -FPGA -EEPROM 10");
  bench.close();
  EXPECT_EQ(bench.takeOutline(), "+EEPROM +FPGA measure:262 -FPGA -EEPROM");
  bench.releaseManager();
  EXPECT_EQ(bench.takeOutline(), "13");
}

TEST(Calibration832x, RestoreCopiesAllButTheACOffsetsAndLoadsTheRegisters) {
  tKnownBoard bench("PCI-8324XRA");
  const auto& [self, external] = std::pair(n832x::kArea0, n832x::kArea1);
  const auto expectCopy = [&](uint32_t from, uint32_t to, auto value) {
    bench.storeInBoth(from, value);
    bench.expected().store(to, value);
  };
  expectCopy(external.date, self.date, int64_t{0x1122334455});
  expectCopy(external.temperature, self.temperature, 31U);
  for (uint32_t channel = 0; channel < 8; ++channel) {
    expectCopy(external.gains + 4 * channel, self.gains + 4 * channel, 9000000 + channel);
    expectCopy(external.dcOffsets + 4 * channel, self.dcOffsets + 4 * channel, 500 + channel);
    bench.storeInBoth(external.acOffsets + 4 * channel, 700 + channel);
  }

  bench->restoreExternalCalibration(bench.status);
  EXPECT_OK(bench.status);
  EXPECT_EQ(bench.storedBytes(), bench.expectedBytes());
  EXPECT_EQ(bench.registers().gainWords, (std::vector<uint32_t>{9000000, 9000001, 9000002, 9000003}));
  EXPECT_EQ(bench.registers().offsetWords, (std::vector<uint32_t>{500, 501, 502, 503}));
}

TEST(Calibration832x, ADateBefore2004IsAnsweredWithAnError) {
  // 2004-01-01 00:00:00 UTC; no time zone is more than 14 hours away.
  constexpr int64_t k2004 = 3'155'760'000;
  constexpr int64_t kMargin = 15 * 3600;
  tCalibrationBench bench("PXI-8322");
  for (const int64_t date : {int64_t{0}, int64_t{-1}, k2004 - kMargin, k2004 + kMargin, int64_t{1} << 32}) {
    bench.eeprom().store(n832x::kArea0.date, date);
    EXPECT_EQ(bench->getCalibrationDate(kCalibrationKindSelf, bench.status.clear()).seconds, date);
    EXPECT_STATUS(bench.status, date < k2004 ? -200541 : 0);
    bench.eeprom().store(n832x::kArea1.date, date + 1);
    EXPECT_EQ(bench->getCalibrationDate(2, bench.status.clear()).seconds, date + 1);
    EXPECT_STATUS(bench.status, date < k2004 ? -200543 : 0);
  }
}

TEST(Calibration832x, WhatTheFamilyLacksIsRefusedAndDoesNotSpoilASession) {
  tKnownBoard bench("PCI-8324");
  EXPECT_EQ(bench->getCalibrationTemperature(kCalibrationKindSelf, bench.status), 0.0);
  EXPECT_STATUS(bench.status, -200338);
  EXPECT_EQ(bench->getUserStringMaxLength(bench.status), 0U);

  ASSERT_EQ(bench.open(), 0);
  EXPECT_EQ(bench.adjustTimebase(1000.0), -200445);
  EXPECT_EQ(bench.adjust(outputStep(u"0", 0.0, {-1.0, -1.0, 1.0, 1.0})), -200445);
  EXPECT_EQ(bench.close(), 0);
  bench.expected().store(n832x::kArea1.date, kStart);
  EXPECT_EQ(bench.storedBytes(), bench.expectedBytes());
}

// After any one failure, a calibration that reports success has stored the right words.
TEST(Calibration832x, AFailureAnywhereLeavesNothingBehindAndIsNotTakenForSuccess) {
  tKnownBoard bench("PCI-8324");
  bench.releaseManager();
  bench.board->stopLogging();
  bench.board.analog().connectAllInputs({.dcVolts = 5.0});
  const tBytes before = bench.storedBytes();
  const tCalibrationContext step = referenceStep(kAdjustmentKindAI, 5.0);

  const auto job = [&](bool external, tStatus2& status) {
    bench.eeprom().storeBytes(0, before);
    const nHost::tBoardCalibration calibration(*bench.board, status);
    if (status.isFatal()) return;
    if (external) {
      uint32_t handle = 1;
      calibration->openExternalCalibration(u"WQ", handle, status);
      castTo<nKVTRM110::iCalibrationDataCollector>(calibration.operator->())->collectCalibrationData(step, status);
      calibration->closeExternalCalibration(kCloseActionKeep, handle, status);
      calibration->restoreExternalCalibration(status);
    } else {
      calibration->selfCalibrate(status);
    }
    if (status.isFatal()) return;
    bench.board->powerCycle();
    EXPECT_LE(worstInputErrorPPM(*bench.board), 10);
    EXPECT_TRUE(bench.eeprom().hasValidChecksum());
  };
  for (const bool external : {false, true}) {
    sweepRequestFailures(bench.board, [&](tStatus2& status) { job(external, status); });
    sweepAllocationFailures([&](tStatus2& status) { job(external, status); });
  }
}

TEST(Calibration832x, TheCalibratorRefusesToWorkWithoutItsParts) {
  tStatus2 status;
  const auto calibrator = newInstanceAs<nKVSIGR100::iBoardCalibrator832x>("nKVSIGR100::t832xCalibrator", status);
  ASSERT_OK(status);
  calibrator->initializeCalibrator(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, status);
  EXPECT_STATUS(status, -223001);
  calibrator->selfCalibrate(status.clear());
  EXPECT_STATUS(status, -223001);
  calibrator->adjustAI(5.0, status.clear());
  EXPECT_STATUS(status, -223001);
  calibrator->commitCalibration(0, 0.0F, true, status.clear());
  EXPECT_STATUS(status, -223001);
}

}  // namespace
