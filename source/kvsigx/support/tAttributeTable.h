#pragma once

#include <algorithm>
#include <array>

#include "kvsigx/support/expertTypes.h"

namespace nKVSIGX100 {

// The attributes of one expert, listed once. It is a member, declared after them:
//   tAttributeTable attributes_{{&aiMinimum, &aiMaximum}, {&aiRawOffset}};
// The first list is what a saved task holds, in its order, which is a file format. The second is the rest.
class tAttributeTable {
 public:
  template <size_t exportedCount>
  explicit tAttributeTable(tAttributeBase* const (&exported)[exportedCount])
      : exportedCount_(exportedCount), count_(exportedCount) {
    static_assert(exportedCount <= kCapacity);
    std::copy_n(exported, exportedCount, attributes_.begin());
  }

  template <size_t exportedCount, size_t otherCount>
  tAttributeTable(tAttributeBase* const (&exported)[exportedCount], tAttributeBase* const (&others)[otherCount])
      : tAttributeTable(exported) {
    static_assert(exportedCount + otherCount <= kCapacity);
    std::copy_n(others, otherCount, attributes_.begin() + exportedCount);
    count_ += otherCount;
  }

  tAttributeTable(const tAttributeTable&) = delete;
  tAttributeTable& operator=(const tAttributeTable&) = delete;

  // Each does nothing while the status holds an error. An id that is not listed gives null and is no error.
  tAttributeBase* find(tAttributeID id, const tStatus2& status) const;
  void setOwner(iPrimitiveSettingsBroker* broker, const tStatus2& status) const;
  void exportTo(iObjectWriter& writer, tStatus2& status) const;

 private:
  static constexpr size_t kCapacity = 40;

  std::array<tAttributeBase*, kCapacity> attributes_{};
  size_t exportedCount_;
  size_t count_;
};

}  // namespace nKVSIGX100
