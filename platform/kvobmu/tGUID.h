#pragma once

#include <array>

#include "kvobmu/externalization.h"

namespace nKVOBM100 {

// The 16 bytes of a GUID in memory order, as the platform's C interfaces pass them.
using tGUIDWords = std::array<uint32_t, 4>;

// The identity of a device; all zero by default. Compare identities by their words.
class tGUID : public virtual iExternalizable {
  KV_CLASS(nKVOBM100::tGUID, iExternalizable);
  tGUID() = default;
  explicit tGUID(const tGUIDWords& words) : words_(words) {}

  const tGUIDWords& words() const { return words_; }
  tString toString(int32_t& status) const;

  void writeExternal(iObjectWriter& writer, int32_t& status) const override;
  void readExternal(iObjectReader& reader, int32_t& status) override;

 private:
  tGUIDWords words_{};
};

}  // namespace nKVOBM100
