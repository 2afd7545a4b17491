#include "kvdrvfu/changeList.h"

namespace nKVRTL100 {
namespace {

using tKind = tPrimitiveChange::tKind;

// Every environment is this process, and every change is handed over in full, so neither argument is kept.
class tChangeList : public iRuntimeSpecificationChangeList {
 public:
  void addPrimitive(const iPrimitiveSettings& settings, std::string_view supervisorClassName, const tEnvironmentID&,
                    tStatus2& status) override {
    appendCopy(tKind::kAdd, settings, supervisorClassName, status);
  }

  void removePrimitive(uint32_t primitiveID, const tEnvironmentID&, tStatus2& status) override {
    append({.kind = tKind::kRemove, .primitiveID = primitiveID}, status);
  }

  void changePrimitive(const iPrimitiveSettings& settings, const tEnvironmentID&, uint32_t, tStatus2& status) override {
    appendCopy(tKind::kChange, settings, {}, status);
  }

  void clear(tStatus2& status) override {
    if (status.isNotFatal()) changes_.clear();
  }

  std::span<const tPrimitiveChange> changes() const override { return changes_; }

 private:
  void appendCopy(tKind kind, const iPrimitiveSettings& settings, std::string_view className, tStatus2& status) {
    append({kind, settings.getRuntimePrimitiveID(status), cloneAs<iPrimitiveSettings>(settings, status),
            tString(className)},
           status);
  }

  void append(tPrimitiveChange change, tStatus2& status) {
    if (!require(change.primitiveID != kNoPrimitiveID, kStatusUnknownPrimitive, status)) return;
    if (!checkAllocation(change.supervisorClassName, status)) return;
    require(changes_.push_back(std::move(change)), kStatusOutOfMemory, status);
  }

  tVector<tPrimitiveChange> changes_;
};

}  // namespace

iRuntimeSpecificationChangeList* tRuntimeSpecificationChangeListFactory::createChangeList(tStatus2& status) {
  return create<tChangeList>(status).release();
}

void tRuntimeSpecificationChangeListFactory::destroyChangeList(iRuntimeSpecificationChangeList*& list,
                                                               tStatus2& status) {
  if (status.isNotFatal() && list) tDeleter()(std::exchange(list, nullptr));
}

}  // namespace nKVRTL100
