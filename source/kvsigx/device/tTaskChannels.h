#pragma once

#include <algorithm>

#include "kvsigx/support/attributeErrors.h"

namespace nKVSIGX100 {

// Owns the channel experts of one device in a task. They stand in ascending order of their physical channels, which is
// the order of their samples in a scan.
template <class Expert>
class tTaskChannels {
 public:
  using tExperts = tVector<tOwned<Expert>>;

  // Takes an initialised expert and answers it, or null on an error. A name or a physical channel that the task has
  // already is refused, and so is, with `orderError`, a physical channel below one of the task.
  Expert* add(tOwned<Expert> expert, int32_t orderError, tStatus2& status) {
    if (status.isFatal()) return nullptr;
    const std::u16string_view name = expert->getChannelName();
    const uint32_t index = expert->getChannelIndex(status);
    for (const auto& present : experts_) {
      const uint32_t presentIndex = present->getChannelIndex(status);
      if (isNamed(*present, name)) return reject(kStatusDuplicateChannelName, kTagDuplicateChannelName, name, status);
      if (presentIndex == index) return reject(kStatusDuplicateChannelNumber, kTagDuplicateChannelName, name, status);
      if (presentIndex > index) return reject(orderError, kTagMisplacedChannelName, name, status);
    }
    if (status.isFatal() || !require(experts_.push_back(std::move(expert)), kStatusOutOfMemory, status)) return nullptr;
    ++count_;
    return experts_.back().get();
  }

  // A name that the task lacks is no error.
  void remove(std::u16string_view name) {
    const auto found = std::ranges::find_if(experts_, [&](const auto& expert) { return isNamed(*expert, name); });
    if (found == experts_.end()) return;
    experts_.erase(found);
    --count_;
  }

  const tExperts& experts() const { return experts_; }
  // A reference, which the clock manager keeps.
  const uint32_t& count() const { return count_; }

 private:
  static bool isNamed(const Expert& expert, std::u16string_view name) {
    return compareNoCase(expert.getChannelName(), name) == 0;
  }

  static std::nullptr_t reject(int32_t code, int32_t tag, std::u16string_view name, tStatus2& status,
                               const tRaiseSite& site = {}) {
    raise(status, code, tAttributeReport().addWStringItem(tag, name), site);
    return nullptr;
  }

  tExperts experts_;
  uint32_t count_ = 0;
};

}  // namespace nKVSIGX100
