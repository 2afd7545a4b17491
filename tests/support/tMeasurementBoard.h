#pragma once

#include "emulator/analog/tAnalog.h"
#include "emulator/streams.h"
#include "kvoslu/tVirtualClock.h"
#include "kvsigcaps/tCapsList.h"
#include "tests/support/tTestBoard.h"

// What an ideal input delivers for one volt at 0 dB.
inline constexpr double kCountsPerVolt = 107374182.4;

// A board on the virtual clock, for the runtime managers that measure and generate.
struct tMeasurementBoard : tTestBoard {
  using tTestBoard::tTestBoard;

  const nKVSIGR100::tDeviceCaps* caps() const {
    tStatus2 status;
    return nKVSIGR100::getCapsByProductID((*this)->model().productID, status);
  }
  nKVEMU100::tAnalog& analog() const { return (*this)->part<nKVEMU100::tAnalog>(); }

  template <class Record>
  Record record() const {
    tStatus2 status;
    return (*this)->committed<Record>(status).value();
  }

  // The log since it was last taken, like "ADCConfig831x:1 DMATap:2". It leaves out what the arbitrator tells its
  // peers.
  std::string takeCommands() const {
    std::string text;
    for (const nKVEMU100::tRequest& request : takeLog()) {
      std::string name = request.supervisor.substr(request.supervisor.find("::t") + 3);
      name.erase(std::min(name.rfind("Primitive"), name.rfind("Supervisor")));
      if (name == "DDS831x" || name == "SyncPulse" || name.ends_with("Divider831x")) {
        if (name == "DDS831x") text += request.code == nKVRTL100::kPrimitiveControlUncommit ? " clock:4" : " clock:1";
        if (name == "SyncPulse" && (request.code == 2 || request.code == 3))
          text += " clock:" + std::to_string(request.code);
        continue;
      }
      if (name.starts_with("Buffer")) name = name.ends_with("UserMode") ? "user" : "kernel";
      if (name == "DMATransferCoordinator") name = "coordinator";
      text += " " + name + ":" + std::to_string(request.code);
    }
    return text.empty() ? text : text.substr(1);
  }

  // The position, count and timeout of the last read or write in the log.
  std::tuple<uint64_t, uint64_t, uint32_t> lastTransfer() const {
    nKVRTL100::tFieldBlock<uint64_t, uint64_t, uint32_t> fields;
    for (const nKVEMU100::tRequest& request : (*this)->log()) {
      if (request.code == nKVEMU100::kStreamCommandRead || request.code == nKVEMU100::kStreamCommandWrite) {
        std::ranges::copy(*request.input, fields.writableBytes().begin());
      }
    }
    return fields.values();
  }

  tVirtualClock clock;
};

// An open manager. The extra arguments are those of its constructor after the capabilities.
template <class Manager>
struct tOpened : Manager {
  template <class... Extra>
  explicit tOpened(const tMeasurementBoard& board, Extra... extra) : tOpened(tStatus2(), board, extra...) {}

 private:
  template <class... Extra>
  tOpened(tStatus2&& status, const tMeasurementBoard& board, Extra... extra)
      : Manager(board->getHostName(), board.guid(), board.caps(), extra..., status) {
    this->openRuntime(status);
    EXPECT_OK(status);
  }
};

inline std::vector<int32_t> valuesOf(const tVector<int32_t>& values) { return {values.begin(), values.end()}; }
