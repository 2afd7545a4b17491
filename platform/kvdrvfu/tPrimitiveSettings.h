#pragma once

#include "kvcore.h"
#include "kvdrvfu/tControlOperation.h"
#include "kvdrvfu/tGeneralIdentifier.h"

namespace nKVRTL100 {

// What a primitive is to program. A record is a value; whoever is handed one copies what it wants to keep.
class iPrimitiveSettings : public virtual nKVOBM100::iCloneableExternalizable {
  KV_INTERFACE(nKVRTL100::iPrimitiveSettings, iCloneableExternalizable);
  virtual void setRuntimePrimitiveID(uint32_t id, tStatus2& status) = 0;
  // kNoPrimitiveID until one is set, and while the status holds an error.
  virtual uint32_t getRuntimePrimitiveID(tStatus2& status) const = 0;
  // The device of the record's identifier, else its first GUID, else null.
  virtual const tGUID* findDevice() const = 0;
};

class tPrimitiveSettings : public virtual iPrimitiveSettings {
  KV_INTERFACE(nKVRTL100::tPrimitiveSettings, iPrimitiveSettings);
  void setRuntimePrimitiveID(uint32_t id, tStatus2& status) override;
  uint32_t getRuntimePrimitiveID(tStatus2& status) const override;
  void writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const override;
  void readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) override;

 private:
  uint32_t runtimePrimitiveID_ = kNoPrimitiveID;
};

// The base of every record, which then only lists its fields, in the order of the stream:
//
//   struct tDividerSettings : tSettingsRecord<tDividerSettings> {
//     KV_CLASS(nKVSIGR100::tDividerSettings, tPrimitiveSettings);
//     uint32_t divider = 2;
//     tGeneralIdentifier identifier;
//
//     template <class Self, class Visit>
//     static void fields(Self& self, Visit&& visit) { visit(self.divider, self.identifier); }
//   };
//
// A field is anything that writeValue takes, and `visit` may be called more than once. The runtime primitive id ends
// the stream. A record with a marked field is not written, read or cloned: kStatusOutOfMemory.
template <class Record>
class tSettingsRecord : public tPrimitiveSettings {
 public:
  bool allocationFailed() const {
    bool failed = false;
    forEachField(record(), [&](const auto& field) { failed = failed || hasAllocationFailed(field); });
    return failed;
  }

  iCloneable* clone(int32_t& status) const override {
    reportMarks(status);
    return nKVOBM100::cloneByCopy(record(), status);
  }

  void writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const override {
    reportMarks(status);
    forEachField(record(), [&](const auto& field) {
      if (status >= 0) nKVOBM100::writeValue(writer, field, status);
    });
    tPrimitiveSettings::writeExternal(writer, status);
  }

  // After an error the record keeps what was read up to that point.
  void readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) override {
    reportMarks(status);
    forEachField(static_cast<Record&>(*this), [&](auto& field) {
      if (status >= 0) nKVOBM100::readValue(reader, field, status);
    });
    tPrimitiveSettings::readExternal(reader, status);
  }

  const tGUID* findDevice() const override {
    const auto* identifier = firstField<tGeneralIdentifier>();
    return identifier ? &identifier->getDeviceGUID() : firstField<tGUID>();
  }

 private:
  const Record& record() const { return static_cast<const Record&>(*this); }

  template <class Self, class Action>
  static void forEachField(Self& self, Action action) {
    Record::fields(self, [&](auto&... field) { (action(field), ...); });
  }

  template <class T>
  const T* firstField() const {
    const T* found = nullptr;
    forEachField(record(), [&]<class Field>([[maybe_unused]] const Field& field) {
      if constexpr (std::same_as<Field, T>) found = found ? found : &field;
    });
    return found;
  }

  void reportMarks(int32_t& status) const {
    if (allocationFailed()) raise(status, kStatusOutOfMemory);
  }
};

}  // namespace nKVRTL100
