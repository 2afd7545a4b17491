/*
 * Plugs in an emulated board that logs from the start, and gives tests its driver clients and its
 * log. It also holds the check that compares the counts of live runtimes and primitive ids at both
 * ends of a scope.
 */
#include "tests/support/tTestBoard.h"

#include <stdexcept>

namespace {

nKVEMU100::tPluggedBoard plugInOrThrow(std::string_view deviceName, std::string_view modelName) {
  tStatus2 status;
  nKVEMU100::tPluggedBoard board(deviceName, modelName, status);
  // Only a fatal status throws; a warning still yields a board.
  if (status.isFatal())
    throw std::invalid_argument("cannot plug in " + std::string(modelName) + ": " + describe(status));
  return board;
}

}  // namespace

tTestBoard::tTestBoard(std::string_view modelName, std::string_view deviceName)
    : tPluggedBoard(plugInOrThrow(deviceName, modelName)) {
  (*this)->startLogging();
}

nKVRTL120::tDriverProxy tTestBoard::proxy() const {
  tStatus2 status;
  return {guid(), (*this)->getHostName(), status};
}

tInstance<nKVRTL120::iDriverClient> tTestBoard::attachClient(tStatus2& status) const {
  return nKVRTL120::tDriverBroker::attachDriverClient(guid(), (*this)->getHostName(), status);
}

std::vector<nKVEMU100::tRequest> tTestBoard::takeLog() const {
  // This is a copy, so it survives the clearing of the board's own log.
  auto log = (*this)->log();
  (*this)->clearLog();
  return log;
}

std::vector<uint32_t> tTestBoard::takeCodes() const {
  std::vector<uint32_t> codes;
  for (const auto& request : takeLog()) codes.push_back(request.code);
  return codes;
}

tRuntimeCheck::~tRuntimeCheck() {
  const auto after = nKVRTL110::runtimeStatistics();
  // Comparing with the counts at construction tolerates runtimes that were already open.
  EXPECT_EQ(after.liveRuntimes, before_.liveRuntimes) << "a runtime was left open";
  EXPECT_EQ(after.livePrimitiveIDs, before_.livePrimitiveIDs) << "a primitive id was not released";
}
