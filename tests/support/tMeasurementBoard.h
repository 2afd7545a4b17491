#pragma once

#include "emulator/analog/tAnalog.h"
#include "emulator/clockChain.h"
#include "emulator/supervisors/networkPair.h"
#include "emulator/supervisors/streams.h"
#include "kvoslu/tVirtualClock.h"
#include "kvsigcaps/tCapsList.h"
#include "kvstrmu/dmaPrimitiveSettings.h"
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

  // The log since it was last taken, like "ADCConfig831x:1 DMATap:2". The parts of the stream are "user" and "kernel".
  // What the timing arbitrator tells its peers is folded into the code that it was sent, as in "clock:1".
  std::string takeCommands() const;
  // Of the last read or write in the log: position, count and timeout.
  std::tuple<uint64_t, uint64_t, uint32_t> lastTransfer() const;
  // Of the arbitrator's last request to the DDS in the log: the word and the two tick counts.
  std::tuple<uint32_t, uint32_t, uint32_t> lastClockRequest() const;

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

// In the order of the record.
std::vector<uint64_t> settingsThatAreSet(const nKVSTRMDR100::tDMATransferCoordinatorPrimitiveSettings& coordinator);

// To be registered in front of a network proxy.
class tSupervisorWithoutStream : public nKVEMU100::tNetworkEnd {
  KV_CLASS(tSupervisorWithoutStream, tNetworkEnd);
};
