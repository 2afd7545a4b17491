#pragma once

#include <optional>

#include "kvcore.h"

namespace nKVSTRMDR100 {

// Attributes that take a number.
inline constexpr uint32_t kDMAU32AttributeScanSize = 0;  // bytes
inline constexpr uint32_t kDMAU32AttributeSampleBytes = 1;

// Attributes that take one of the values below them.
inline constexpr uint32_t kDMAAttributeMode = 0;
inline constexpr uint32_t kDMAModeStandard = 0;
inline constexpr uint32_t kDMAAttributeSampleFormat = 0x10001;
inline constexpr uint32_t kDMASampleFormatPacked = 0x10002;
inline constexpr uint32_t kDMAAttributeChannel = 0x10006;
inline constexpr uint32_t kDMAChannel0 = 0x10014;
inline constexpr uint32_t kDMAChannelCount = 4;

// How a device's DMA channel is to be set up. The two kinds of attribute are numbered apart.
class tDMAConfigParamBlock : public virtual nKVOBM100::iExternalizable {
  KV_CLASS(nKVSTRMDR100::tDMAConfigParamBlock, iExternalizable);
  void set(uint32_t attribute, uint32_t value, tStatus2& status) { store(choices_, attribute, value, status); }
  void setU32(uint32_t attribute, uint32_t value, tStatus2& status) { store(numbers_, attribute, value, status); }

  // Selects the DMA channel; kStatusGenericFailure for an index that names none.
  void setIndexedDMAAttribute(uint32_t index, tStatus2& status) {
    if (require(index < kDMAChannelCount, kStatusGenericFailure, status))
      set(kDMAAttributeChannel, kDMAChannel0 + index, status);
  }

  std::optional<uint32_t> get(uint32_t attribute) const { return lookUp(choices_, attribute); }
  std::optional<uint32_t> getU32(uint32_t attribute) const { return lookUp(numbers_, attribute); }
  bool allocationFailed() const { return choices_.allocationFailed() || numbers_.allocationFailed(); }

  void writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const override;
  void readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) override;

 private:
  using tPairs = tVector<uint32_t>;  // attribute, value, attribute, value, ...

  static void store(tPairs& pairs, uint32_t attribute, uint32_t value, tStatus2& status);
  static std::optional<uint32_t> lookUp(const tPairs& pairs, uint32_t attribute);

  tPairs choices_;
  tPairs numbers_;
};

}  // namespace nKVSTRMDR100
