/*
 * Shared vocabulary for the tests of whole tasks on a device: settings as table rows, short
 * helpers and a check for refusals. A table of settings is applied by configure() in its given
 * order, and expectRefusals() takes tables of tasks with the codes they must fail with.
 */
#pragma once

#include "kvsigr/settings/allSettings.h"
#include "kvstrmu/tDMATransferSettings.h"
#include "tests/support/compareTasks.h"
#include "tests/support/tTestTask.h"

using namespace nKVSIGR100;
using nKVEXL200::tControlList;
using nKVSTRMDR100::tDMATransferSettings;

struct tSetting {
  tAttributeID id;
  tTestTask::tValue value;
  std::string channel{};  // empty for the device, the timing or every channel
};

using tSettings = std::vector<tSetting>;
using tNumbers = std::vector<int32_t>;

inline void configure(tTestTask& task, const tSettings& settings) {
  for (const tSetting& setting : settings) task.set(setting.channel, setting.id, setting.value);
}

inline tNumbers numbers(const tChannelVector& vector) { return {vector.begin(), vector.end()}; }

inline std::string allLists(tTestTask& task) { return describeLists(*task); }

inline void removeChannel(tTestTask& task, std::u16string_view name) {
  tStatus2 status;
  task->removeChannel(name, status);
  EXPECT_OK(status);
}

// Leaving the report out of a row demands an empty one; std::nullopt is what switches the
// comparison off.
struct tRefusal {
  const char* model;
  tTestTask::tChannels channels;
  tSettings settings;
  int32_t code;
  std::optional<std::string> report = "";  // not compared when absent
};

// A task that verified before is refused, has no steps then, is refused again, and recovers when the settings go.
inline void expectRefusals(std::initializer_list<tRefusal> refusals) {
  for (const tRefusal& refusal : refusals) {
    SCOPED_TRACE(testing::Message() << "case " << &refusal - refusals.begin() << " on the " << refusal.model);
    tTestTask task(refusal.model, refusal.channels);
    EXPECT_OK(task.verify());
    configure(task, refusal.settings);
    // The second attempt shows that a refusal is not forgotten when nothing has changed.
    for (int attempt = 0; attempt < 2; ++attempt) {
      const tStatus2 status = task.verify();
      EXPECT_STATUS(status, refusal.code);
      // Without an expected report the actual one is compared with itself, which passes.
      EXPECT_EQ(reportOf(status), refusal.report.value_or(reportOf(status)));
      EXPECT_EQ(allLists(task), "");
    }
    tStatus2 status;
    for (const tSetting& setting : refusal.settings) task->reset(widenBytes(setting.channel), setting.id, status);
    task->verify(status);
    EXPECT_OK(status);
  }
}
