// Damaged object streams: read into every class that has a stream, and handed to the supervisors of a task.
#include "fuzz/support/damage.h"
#include "fuzz/support/harness.h"
#include "kvacqfu/task/tTask.h"
#include "kvobmu/tObjectStream.h"
#include "kvsigr/settings/tAIAOTimingArbitrator831xSettings.h"

namespace {

using nKVEMU100::tBytes;
using nKVEXL200::tControlList;
using nKVOBM100::iCloneableExternalizable;
using nKVOBM100::iExternalizable;

// The list is built once and lives as long as the program, so references to its names stay valid.
// It leaves out classes that cannot be created or lack the interface for streams and cloning.
const std::vector<std::string>& recordClassNames() {
  static const auto names = [] {
    auto all = nKVOBM100::registeredClassNames();
    std::erase_if(all, [](const std::string& name) {
      tStatus2 status;
      return !newInstanceAs<iCloneableExternalizable>(name, status);
    });
    return all;
  }();
  return names;
}

tBytes streamOf(const iExternalizable& record) {
  tStatus2 status;
  nKVOBM100::tObjectStream stream;
  // Writing must succeed for any record, including one that was filled from a damaged stream.
  record.writeExternal(stream, status.code());
  expectOK(status);
  return stream.bytes();
}

bool read(iExternalizable& record, std::span<const uint8_t> bytes) {
  int32_t code = 0;
  nKVOBM100::tObjectStream stream(bytes);
  record.readExternal(stream, code);
  // Warnings are positive and count as success. A failure is returned and not reported, since
  // damaged bytes may be refused.
  return code >= 0;
}

// Whatever was read, even in part, leaves a record that can be written, read and cloned without a change.
void readDamagedStream(tInput& input) {
  const std::string& name = input.anyOf(recordClassNames());
  note(name);
  tStatus2 status;
  const auto record = newInstanceAs<iCloneableExternalizable>(name, status);
  const auto second = newInstanceAs<iCloneableExternalizable>(name, status);
  expectOK(status);

  tBytes bytes = streamOf(*record);
  damage(bytes, input);
  // The new length may be anything from 0 to the full size.
  if (input.oneIn(4)) bytes.resize(input.below(bytes.size() + 1));
  const size_t place = input.below(bytes.size() + 1);
  // Has no limit of its own, so the place has to be drawn before it.
  const auto inserted = input.bytes(SIZE_MAX);
  bytes.insert(bytes.begin() + static_cast<ptrdiff_t>(place), inserted.begin(), inserted.end());
  // The result is ignored: the checks below hold for a record that was read only in part, too.
  read(*record, bytes);

  const tBytes written = streamOf(*record);
  // The bytes have to be a fixed point: a fresh object that reads them must write the same ones
  // again.
  expect(read(*second, written) && streamOf(*second) == written, "the record does not survive its own stream");
  const auto clone = cloneAs<iExternalizable>(*record, status);
  expect(clone && streamOf(*clone) == written, "the clone differs");
}

// The timing arbitrator is the library's own supervisor, and gets its record from another process.
void arbitrateOnDamagedRecord(tInput& input) {
  const auto board = plugIn(anyModel(input));
  tStatus2 status;
  nKVEXL200::tTask task(board->guid(), "", status), neighbour(board->guid(), "", status);
  const bool isOutput = input.oneIn(4);
  task.addChannel(isOutput ? u"ao0" : u"ai0", status);
  task.verify(status);
  auto& broker = task.getBroker();
  const auto* held = broker.findRecord<nKVSIGR100::tAIAOTimingArbitrator831xSettings>();
  // Boards or tasks without this arbitrator have no such record, and there is nothing to damage.
  if (!held) return;

  // With the timebase in use, the arbitrator has to adapt.
  if (input.oneIn(2)) {
    // A neighbour that cannot start leaves the timebase free, which is no reason to end the run.
    tStatus2 dropped;
    neighbour.addChannel(u"ai1", dropped);
    neighbour.write(u"", kAttributeSampleRate, input.number(), dropped);
    neighbour.start(dropped);
  }

  // Changes a copy, as the broker still holds the original, whose primitive ID is needed below.
  auto record = *held;
  record.fields(record, [&]<class... Fields>(Fields&... fields) {
    const auto change = [&]<class Field>(Field& field) {
      // Drawn for every field, but only numbers and enumerations change. An enumeration can thus
      // get a value that it does not define.
      if (!input.oneIn(4)) return;
      if constexpr (std::is_floating_point_v<Field>) field = input.number();
      if constexpr (std::is_integral_v<Field> || std::is_enum_v<Field>) field = static_cast<Field>(input.word());
    };
    (change(fields), ...);
  });
  broker.updateSettings(record, broker.findSettings(held->getRuntimePrimitiveID(status))->environment, 1, status);
  // Handing over the damaged record must succeed. From the commit on, errors are allowed.
  expectOK(status);

  broker.commit(status);
  for (const auto list : {tControlList::kCommit, tControlList::kStart, tControlList::kStop, tControlList::kUncommit}) {
    for (const auto& step : task.listOperations(list, status.clear())) {
      // A cleared status for each command, so that stop and uncommit are still sent after a
      // refused commit or start.
      broker.sendPrimitiveCommand(step, nullptr, nullptr, status.clear());
    }
  }
}

}  // namespace

void fuzz(tInput& input) { input.oneIn(4) ? arbitrateOnDamagedRecord(input) : readDamagedStream(input); }
