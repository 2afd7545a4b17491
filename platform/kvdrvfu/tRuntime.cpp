#include <atomic>

#include "kvdrvfu/iRuntime.h"

namespace nKVRTL110 {
namespace {

using namespace nKVRTL100;

std::atomic<uint32_t> liveRuntimes;
std::atomic<uint32_t> livePrimitiveIDs;
std::atomic<uint32_t> primitiveIDsIssued;

enum tLevel { kInitialized, kConnected, kReserved, kCommitted };

// A supervisor and how far it has been taken.
class tPrimitive {
 public:
  tPrimitive(const tPrimitiveChange& addition, std::string_view hostName, tStatus2& status)
      : id_(addition.primitiveID), class_(tClass::forName(addition.supervisorClassName, status.code())) {
    context_ = {class_.getName(), hostName};
    object_ = class_.newInstance(status.code());
    supervisor_ = castTo<iPrimitiveSupervisor>(object_, status);
    if (supervisor_) supervisor_->initialize(addition.settings.get(), &context_, status);
  }

  // Through the class that made it: one C++ class may serve several names.
  ~tPrimitive() {
    int32_t dropped = 0;
    if (object_) class_.deleteInstance(object_, dropped);
  }

  tPrimitive(const tPrimitive&) = delete;
  tPrimitive& operator=(const tPrimitive&) = delete;

  uint32_t id() const { return id_; }
  iPrimitiveSupervisor& supervisor() const { return *supervisor_; }
  bool isWithdrawn() const { return id_ == kNoPrimitiveID; }

  void stepUpTo(tLevel level, iPrimitiveSupervisorFinder& runtime, tStatus2& status) {
    if (status.isFatal() || isWithdrawn() || level_ >= level) return;
    if (level == kConnected) supervisor_->connect(runtime, status);
    if (level == kReserved) supervisor_->reserve(status);
    if (level == kCommitted) supervisor_->commit(status);
    if (status.isNotFatal()) level_ = level;
  }

  void stepDownFrom(tLevel level, tStatus2& status) {
    if (level_ != level) return;
    onFreshStatus(status, [&](tStatus2& local) {
      if (level == kCommitted) supervisor_->uncommit(local);
      if (level == kReserved) supervisor_->unreserve(local);
      if (level == kConnected) supervisor_->disconnect(local);
    });
    level_ = static_cast<tLevel>(level - 1);
  }

  void abort(tStatus2& status) {
    if (level_ == kCommitted) onFreshStatus(status, [&](tStatus2& local) { supervisor_->abort(local); });
  }

  // Takes the primitive out of service. The object stays, because connected peers may still point to it.
  void withdraw(tStatus2& status) {
    abort(status);
    for (const tLevel level : {kCommitted, kReserved, kConnected}) stepDownFrom(level, status);
    id_ = kNoPrimitiveID;
  }

 private:
  uint32_t id_;
  tClass class_;
  tPrimitiveContext context_;
  tObject* object_ = nullptr;
  iPrimitiveSupervisor* supervisor_ = nullptr;
  tLevel level_ = kInitialized;
};

class tRuntime final : public iRuntime {
 public:
  tRuntime(std::string_view hostName, tStatus2& status) : hostName_(hostName) {
    checkAllocation(hostName_, status);
    ++liveRuntimes;
  }

  ~tRuntime() override {
    tStatus2 dropped;
    for (const auto& primitive : primitives_) primitive->abort(dropped);
    lowerAll(kInitialized, dropped);
    --liveRuntimes;
  }

  iPrimitiveSupervisor* getPrimitiveSupervisor(uint32_t primitiveID, tStatus2& status) override {
    const tPrimitive* primitive = status.isFatal() ? nullptr : find(primitiveID);
    return primitive ? &primitive->supervisor() : nullptr;
  }

  void applyChangeList(const iRuntimeSpecificationChangeList& list, tStatus2& status) override {
    if (status.isFatal()) return;
    // Supervisors pick their peers when they connect, so an idle runtime connects all of them anew.
    if (level_ == kConnected) disconnectAll(status);
    const size_t firstNew = primitives_.size();
    for (const auto& change : list.changes()) apply(change, status);
    raiseAll(level_, status);
    if (status.isNotFatal()) return;
    for (size_t i = primitives_.size(); i-- > firstNew;) primitives_[i]->withdraw(status);
    if (level_ == kConnected) disconnectAll(status);
  }

  void reserve(tStatus2& status) override { move(kConnected, kReserved, status); }
  void commit(tStatus2& status) override { move(kReserved, kCommitted, status); }
  void uncommit(tStatus2& status) override { move(kCommitted, kReserved, status); }
  void unreserve(tStatus2& status) override { move(kReserved, kConnected, status); }

  void control(const tControlOperation& operation, const iControlParameterBlock* input, iControlParameterBlock* output,
               tStatus2& status) override {
    if (!isAt(kCommitted, status)) return;
    if (const tPrimitive* primitive = findOrRaise(operation.primitiveID, status)) {
      primitive->supervisor().control(operation.code, input, output, status);
    }
  }

  uint32_t getState(tStatus2& status) const override {
    if (status.isFatal()) return kRuntimeStateUnknown;
    if (level_ == kCommitted) return kRuntimeStateCommitted;
    return level_ == kReserved ? kRuntimeStateReserved : kRuntimeStateUnreserved;
  }

  void start(tStatus2& status) override { isAt(kCommitted, status); }

  uint32_t allocatePrimitiveID(tStatus2& status) override {
    if (status.isFatal()) return kNoPrimitiveID;
    const uint32_t id = 1 + primitiveIDsIssued++ % (kNoPrimitiveID - 1);
    if (!require(allocatedIDs_.push_back(id), kStatusOutOfMemory, status)) return kNoPrimitiveID;
    ++livePrimitiveIDs;
    return id;
  }

  void releasePrimitiveID(uint32_t primitiveID, tStatus2& status) override {
    if (status.isFatal()) return;
    const bool known = allocatedIDs_.eraseIf([&](uint32_t id) { return id == primitiveID; }) != 0;
    if (require(known, kStatusUnknownPrimitive, status)) --livePrimitiveIDs;
  }

 private:
  bool isAt(tLevel level, tStatus2& status) const { return require(level_ == level, kStatusWrongRuntimeState, status); }

  tPrimitive* find(uint32_t primitiveID) const {
    for (const auto& primitive : primitives_) {
      if (primitive->id() == primitiveID && !primitive->isWithdrawn()) return primitive.get();
    }
    return nullptr;
  }

  tPrimitive* findOrRaise(uint32_t primitiveID, tStatus2& status) const {
    tPrimitive* primitive = find(primitiveID);
    return require(primitive != nullptr, kStatusUnknownPrimitive, status) ? primitive : nullptr;
  }

  void apply(const tPrimitiveChange& change, tStatus2& status) {
    if (change.kind == tPrimitiveChange::tKind::kAdd) return add(change, status);
    tPrimitive* primitive = findOrRaise(change.primitiveID, status);
    if (!primitive) return;
    if (change.kind == tPrimitiveChange::tKind::kRemove) return primitive->withdraw(status);
    primitive->supervisor().setSettings(change.settings.get(), status);
  }

  void add(const tPrimitiveChange& addition, tStatus2& status) {
    if (!require(!find(addition.primitiveID), kStatusDuplicatePrimitive, status)) return;
    auto primitive = create<tPrimitive>(status, addition, hostName_, status);
    if (status.isNotFatal()) require(primitives_.push_back(std::move(primitive)), kStatusOutOfMemory, status);
  }

  void move(tLevel from, tLevel to, tStatus2& status) {
    if (!isAt(from, status)) return;
    raiseAll(to, status);
    level_ = status.isFatal() ? std::min(from, to) : to;
    lowerAll(level_, status);
  }

  // Every primitive takes a step, in the order of addition, before any takes the next.
  void raiseAll(tLevel target, tStatus2& status) {
    for (const tLevel level : {kConnected, kReserved, kCommitted}) {
      if (level > target) return;
      for (const auto& primitive : primitives_) primitive->stepUpTo(level, *this, status);
    }
  }

  void lowerAll(tLevel target, tStatus2& status) {
    for (const tLevel level : {kCommitted, kReserved, kConnected}) {
      if (level <= target) return;
      for (size_t i = primitives_.size(); i-- > 0;) primitives_[i]->stepDownFrom(level, status);
    }
  }

  void disconnectAll(tStatus2& status) {
    lowerAll(kInitialized, status);
    primitives_.eraseIf([](const auto& primitive) { return primitive->isWithdrawn(); });
  }

  tString hostName_;
  tVector<tOwned<tPrimitive>> primitives_;
  tVector<uint32_t> allocatedIDs_;
  tLevel level_ = kConnected;
};

}  // namespace

iRuntime* tRuntimeFactory::createRuntime(std::string_view hostName, tStatus2& status) {
  auto runtime = create<tRuntime>(status, hostName, status);
  return status.isFatal() ? nullptr : runtime.release();
}

void tRuntimeFactory::destroyRuntime(iRuntime*& runtime, tStatus2& status) {
  if (status.isNotFatal() && runtime) tDeleter()(std::exchange(runtime, nullptr));
}

tRuntimeStatistics runtimeStatistics() { return {liveRuntimes, livePrimitiveIDs}; }

}  // namespace nKVRTL110
