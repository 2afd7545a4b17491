#include "emulator/tBoard.h"

#include "emulator/tDriver.h"
#include "emulator/tFPGARegisters.h"
#include "kvdcfgu/installedDevices.h"
#include "kvdcfgu/propertyStorage.h"
#include "kvobmu/tObjectStream.h"

namespace nKVEMU100 {
namespace {

using namespace nKVRTL100;

std::optional<tBytes> copyOf(const iControlParameterBlock* block) {
  return block ? std::optional(tBytes(block->bytes().begin(), block->bytes().end())) : std::nullopt;
}

// The reply is built aside, so that the sender's block is written in full or not at all.
void runExchange(uint32_t code, const iControlParameterBlock* input, iControlParameterBlock* output,
                 const tBoard::tHandler& handler, tStatus2& status) {
  if (status.isFatal()) return;
  tBytes bytes(output ? output->getSize() : 0);
  tFixedSizeControlParameterBlock reply(bytes, status);
  tExchange exchange(code, input, reply);
  handler(exchange, status);
  if (exchange.accept(0, status) && output) std::ranges::copy(bytes, output->writableBytes().begin());
}

}  // namespace

std::shared_ptr<tBoard> tBoard::plugIn(std::string_view deviceName, std::string_view modelName, tStatus2& status) {
  const tModel* model = findModel(modelName);
  if (!require(model != nullptr, kStatusUnknownProductID, status)) return nullptr;
  const tGUID guid = nKVDCFG100::installDevice(deviceName, model->productID, status);
  if (status.isFatal()) return nullptr;
  std::shared_ptr<tBoard> board(new tBoard(deviceName, *model, guid));
  // The power-up: from now on the registers no longer follow the EEPROM.
  board->part<tFPGARegisters>();
  nKVRTL120::loadDriver(guid, board);
  return board;
}

std::shared_ptr<tBoard> tBoard::find(const tGUID& device, std::string_view hostName, tStatus2& status) {
  // Only plugIn loads drivers.
  return std::static_pointer_cast<tBoard>(nKVRTL120::findDriver(device, hostName, status));
}

void tBoard::unplug() {
  nKVDCFG100::removeDevice(guid_);
  nKVRTL120::unloadDriver(guid_);
}

std::string tBoard::getHostName() const {
  const auto guard = lock();
  return hostName_;
}

void tBoard::setHostName(std::string_view hostName) {
  const auto guard = lock();
  hostName_ = hostName;
}

void tBoard::setSimulated(bool simulated) {
  const auto guard = lock();
  part<tDriver>().simulatedFlag = simulated;
  nKVDCFG100::setStorageProperty(guid_, nKVDCFG100::kStoragePropertySimulated, simulated);
}

void tBoard::powerCycle() {
  const auto guard = lock();
  committed_.clear();
  for (const auto& [name, part] : parts_) part->powerCycle();
}

tBoard::tRecordStreams tBoard::committedStreams() const {
  const auto guard = lock();
  return committed_;
}

void tBoard::keepCommitted(const iPrimitiveSettings& record, tStatus2& status) {
  nKVOBM100::tObjectStream stream;
  record.writeExternal(stream, status.code());
  if (status.isFatal()) return;
  const auto guard = lock();
  committed_[std::string(record.getClass(status.code()).getName())] = stream.bytes();
}

bool tBoard::readCommitted(std::string_view className, nKVOBM100::iExternalizable& record, tStatus2& status) const {
  const auto guard = lock();
  const auto found = committed_.find(className);
  if (found == committed_.end()) return false;
  nKVOBM100::tObjectStream stream(found->second);
  record.readExternal(stream, status.code());
  return status.isNotFatal();
}

void tBoard::startLogging() {
  const auto guard = lock();
  logging_ = true;
}

void tBoard::stopLogging() {
  const auto guard = lock();
  logging_ = false;
}

std::vector<tRequest> tBoard::log() const {
  const auto guard = lock();
  return log_;
}

void tBoard::clearLog() {
  const auto guard = lock();
  log_.clear();
}

void tBoard::failRequest(uint64_t n, int32_t error) {
  const auto guard = lock();
  failure_ = {.error = error, .requestNumber = requestCount_ + n};
}

void tBoard::failRequestWithCode(uint32_t code, int32_t error) {
  const auto guard = lock();
  failure_ = {.error = error, .code = code};
}

void tBoard::failStep(tSupervisorStep step, int32_t error) {
  const auto guard = lock();
  failure_ = {.error = error, .step = step};
}

bool tBoard::cancelFailure() {
  const auto guard = lock();
  return std::exchange(failure_, std::nullopt).has_value();
}

void tBoard::raiseFailure(tStatus2& status) {
  raise(status, failure_->error);
  failure_.reset();
}

bool tBoard::allowStep(tSupervisorStep step, tStatus2& status) {
  const auto guard = lock();
  if (status.isNotFatal() && failure_ && failure_->step == step) raiseFailure(status);
  return status.isNotFatal();
}

void tBoard::control(uint32_t code, const iControlParameterBlock* input, iControlParameterBlock* output,
                     tStatus2& status) {
  serve({}, {kNoPrimitiveID, code}, input, output, std::bind_front(&tDriver::serve, &part<tDriver>()), status);
}

void tBoard::serve(std::string_view supervisor, const tControlOperation& operation, const iControlParameterBlock* input,
                   iControlParameterBlock* output, const tHandler& handler, tStatus2& status) {
  if (status.isFatal()) return;
  const auto guard = lock();
  const size_t entry = log_.size();
  if (logging_) log_.push_back({std::string(supervisor), operation.primitiveID, operation.code, copyOf(input)});
  ++requestCount_;

  tStatus2 result;
  if (failure_ && (failure_->requestNumber == requestCount_ || failure_->code == operation.code)) raiseFailure(result);
  runExchange(operation.code, input, output, handler, result);
  if (entry < log_.size()) {
    log_[entry].output = copyOf(output);
    log_[entry].status = result.getCode();
  }
  status.merge(result);
}

}  // namespace nKVEMU100
