#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <optional>

#include "emulator/models.h"
#include "emulator/tExchange.h"
#include "kvdrvfu/tPrimitiveSettings.h"

namespace nKVEMU100 {

// A piece of a board's state. A new one needs no entry anywhere: it has a name of its own and a constructor that takes
// the board, and tBoard::part makes it on first use.
//
//   struct tRelays : tBoardPart {
//     static constexpr std::string_view kPartName = "relays";
//     explicit tRelays(tBoard& board);
//   };
class tBoardPart {
 public:
  virtual ~tBoardPart() = default;
  // Forgets what does not survive a loss of power.
  virtual void powerCycle() {}
};

// A driver control or primitive command in a board's log.
struct tRequest {
  std::string supervisor;  // its class name; empty for a driver control
  uint32_t primitiveID = nKVRTL100::kNoPrimitiveID;
  uint32_t code = 0;
  std::optional<tBytes> input;   // none when no block was passed
  std::optional<tBytes> output;  // likewise
  int32_t status = 0;
};

// What a runtime asks of a supervisor besides commands. kSetSettings includes the first settings.
enum class tSupervisorStep { kSetSettings, kConnect, kReserve, kCommit, kUncommit, kUnreserve, kDisconnect };

// An emulated board. Its state outlives runtimes and driver clients. Any thread may call it; it serves one request at
// a time under its lock, which others hold too while they use a part of a board that is in use.
class tBoard final : public nKVRTL120::iDeviceDriver {
 public:
  // Installs a board with its factory contents. Null with kStatusUnknownProductID or kStatusDeviceNameUnusable.
  static std::shared_ptr<tBoard> plugIn(std::string_view deviceName, std::string_view modelName, tStatus2& status);
  // Null with kStatusDeviceNotFound.
  static std::shared_ptr<tBoard> find(const tGUID& device, std::string_view hostName, tStatus2& status);
  // Takes the board out of the configuration. Supervisors that have found it keep it until they are destroyed.
  void unplug();

  const tModel& model() const { return model_; }
  const tGUID& guid() const { return guid_; }
  const std::string& name() const { return name_; }

  tFamily getFamily() const override { return model_.family; }
  // Empty at first: the local host.
  std::string getHostName() const override;
  void setHostName(std::string_view hostName);
  // The driver's flag, and the storage property that goes with it.
  void setSimulated(bool simulated);

  [[nodiscard]] std::unique_lock<std::recursive_mutex> lock() const { return std::unique_lock(mutex_); }

  template <class Part>
  Part& part() {
    const auto guard = lock();
    auto& part = parts_[Part::kPartName];
    if (!part) part = std::make_unique<Part>(*this);
    return static_cast<Part&>(*part);
  }
  void powerCycle();

  // The record of this class that was committed last, by any runtime; it stays after that runtime is gone.
  template <class Record>
  std::optional<Record> committed(tStatus2& status) const {
    std::optional<Record> record(std::in_place);
    return readCommitted(Record::___classID.name(), *record, status) ? std::move(record) : std::nullopt;
  }
  // All of them as streams, by class name.
  using tRecordStreams = std::map<std::string, tBytes, std::less<>>;
  tRecordStreams committedStreams() const;
  void keepCommitted(const nKVRTL100::iPrimitiveSettings& record, tStatus2& status);

  // A board keeps no log until it is asked to, and only tests may ask: the blocks are kept as they are, with any
  // password that is read from the EEPROM or written to it.
  void startLogging();
  // For long runs, in which the log would grow without end.
  void stopLogging();
  // Every logged request since the last clearLog, failed ones too, in the order of arrival.
  std::vector<tRequest> log() const;
  void clearLog();

  // One failure can be waiting at a time. It happens once, and what fails has no effect on the board. A warning is
  // reported beside the normal effect.
  void failRequest(uint64_t n, int32_t error = kStatusBoardFailure);  // 1 is the next request
  void failRequestWithCode(uint32_t code, int32_t error = kStatusBoardFailure);
  void failStep(tSupervisorStep step, int32_t error = kStatusBoardFailure);
  // Withdraws the failure, and answers whether it was still waiting.
  bool cancelFailure();

  // Driver controls.
  void control(uint32_t code, const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock* output,
               tStatus2& status) override;

  // For supervisors. Logs the request, lets `handler` serve it unless it is to fail, and passes on a successful reply.
  using tHandler = std::function<void(tExchange&, tStatus2&)>;
  void serve(std::string_view supervisor, const nKVRTL100::tControlOperation& operation,
             const nKVRTL100::iControlParameterBlock* input, nKVRTL100::iControlParameterBlock* output,
             const tHandler& handler, tStatus2& status);
  // For supervisors. Raises the failure that waits for this step, and answers whether the status is free of errors.
  bool allowStep(tSupervisorStep step, tStatus2& status);

 private:
  struct tFailure {
    int32_t error;
    std::optional<uint64_t> requestNumber;
    std::optional<uint32_t> code;
    std::optional<tSupervisorStep> step;
  };

  tBoard(std::string_view name, const tModel& model, const tGUID& guid) : name_(name), model_(model), guid_(guid) {}

  bool readCommitted(std::string_view className, nKVOBM100::iExternalizable& record, tStatus2& status) const;
  void raiseFailure(tStatus2& status);

  const std::string name_;
  const tModel& model_;
  const tGUID guid_;

  // Recursive, because a supervisor may serve a command by sending others to the same board.
  mutable std::recursive_mutex mutex_;
  std::string hostName_;
  std::map<std::string_view, std::unique_ptr<tBoardPart>> parts_;
  // As streams: a board holds no object of the plug-in, which may be unloaded first.
  tRecordStreams committed_;
  std::vector<tRequest> log_;
  bool logging_ = false;
  uint64_t requestCount_ = 0;
  std::optional<tFailure> failure_;
};

}  // namespace nKVEMU100
