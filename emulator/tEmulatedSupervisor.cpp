#include "emulator/tEmulatedSupervisor.h"

namespace nKVEMU100 {
namespace {

using namespace nKVRTL100;

// What the AI controller is sent in place of a commit during an external calibration.
constexpr uint32_t kControllerCommitForCalibration = 262;

constexpr uint32_t kCommonCodes[] = {kPrimitiveControlCommit,       kPrimitiveControlStart,
                                     kPrimitiveControlStop,         kPrimitiveControlUncommit,
                                     kPrimitiveControlPrepareStart, kControllerCommitForCalibration};

}  // namespace

void tEmulatedSupervisor::initialize(const iPrimitiveSettings* settings, const tPrimitiveContext* context,
                                     tStatus2& status) {
  if (!require(settings && context, kStatusNullPointer, status)) return;
  context_ = *context;
  board_ = tBoard::find(findDevice(*settings), context_.hostName, status);
  setSettings(settings, status);
}

tGUID tEmulatedSupervisor::findDevice(const iPrimitiveSettings& settings) const {
  const tGUID* device = settings.findDevice();
  return device ? *device : tGUID();
}

void tEmulatedSupervisor::setSettings(const iPrimitiveSettings* settings, tStatus2& status) {
  if (!require(settings != nullptr, kStatusNullPointer, status)) return;
  if (!require(board_ != nullptr, kStatusWrongRuntimeState, status)) return;
  if (!board_->allowStep(tSupervisorStep::kSetSettings, status)) return;
  if (auto copy = cloneAs<iPrimitiveSettings>(*settings, status)) settings_ = std::move(copy);
  if (committed_) board_->keepCommitted(*settings_, status);
}

void tEmulatedSupervisor::connect(iPrimitiveSupervisorFinder&, tStatus2& status) {
  takeStep(tSupervisorStep::kConnect, status);
}

void tEmulatedSupervisor::reserve(tStatus2& status) { takeStep(tSupervisorStep::kReserve, status); }

void tEmulatedSupervisor::commit(tStatus2& status) {
  if (!takeStep(tSupervisorStep::kCommit, status)) return;
  board_->keepCommitted(*settings_, status);
  committed_ = status.isNotFatal();
}

void tEmulatedSupervisor::uncommit(tStatus2& status) {
  abort(status);
  if (status.isNotFatal()) committed_ = false;
  takeStep(tSupervisorStep::kUncommit, status);
}

void tEmulatedSupervisor::unreserve(tStatus2& status) { takeStep(tSupervisorStep::kUnreserve, status); }

void tEmulatedSupervisor::disconnect(tStatus2& status) { takeStep(tSupervisorStep::kDisconnect, status); }

void tEmulatedSupervisor::control(uint32_t code, const iControlParameterBlock* input, iControlParameterBlock* output,
                                  tStatus2& status) {
  if (!require(committed_, kStatusWrongRuntimeState, status)) return;
  const auto handler = [this](tExchange& exchange, tStatus2& result) {
    // Of two runtimes on one board, the one that armed the primitive last has programmed it.
    if (exchange.code() == kPrimitiveControlCommit) board_->keepCommitted(*settings_, result);
    serve(exchange, result);
  };
  board_->serve(context_.supervisorClassName, {settings_->getRuntimePrimitiveID(status), code}, input, output, handler,
                status);
}

void tEmulatedSupervisor::abort(tStatus2& status) {
  if (status.isFatal() || !committed_) return;
  const auto guard = board_->lock();
  letGo();
}

void tEmulatedSupervisor::serve(tExchange& exchange, tStatus2& status) {
  require(std::ranges::count(kCommonCodes, exchange.code()) != 0, kStatusBoardRefusedRequest, status);
  exchange.accept(0, status);
}

bool tEmulatedSupervisor::takeStep(tSupervisorStep step, tStatus2& status) {
  return require(settings_ != nullptr, kStatusWrongRuntimeState, status) && board_->allowStep(step, status);
}

}  // namespace nKVEMU100
