#pragma once

#include <algorithm>
#include <span>

#include "kvserl/elementStreams.h"

namespace nKVSERL100 {

// A position in an array of the caller's.
template <class T>
class tArrayCursor {
 public:
  tArrayCursor(T* data, uint64_t size) : data_(data), size_(size) {}

  uint64_t getRemaining() const { return size_ - position_; }

 protected:
  // Steps over as many of `count` elements as may move now, and answers them.
  std::span<T> advance(uint64_t count, nKVDIAG100::tStatus2& status, const tRaiseSite& site = {}) {
    if (status.isFatal() || status.getCode() == kStatusWarningEndOfData) return {};
    if (count > getRemaining()) raise(status, kStatusWarningEndOfData, site);
    const std::span<T> elements(data_ + position_, std::min(count, getRemaining()));
    position_ += elements.size();
    return elements;
  }

 private:
  T* data_;
  uint64_t size_;
  uint64_t position_ = 0;
};

// For one stream call:
//   tArrayWriter2<uint8_t> array(bytes, size);
//   tVirtualWriter2 sink(array);
template <class T>
class tArrayWriter2 : public tArrayCursor<T> {
 public:
  using tElement = T;
  using tArrayCursor<T>::tArrayCursor;

  uint64_t writeElements(const T* data, uint64_t count, nKVDIAG100::tStatus2& status) {
    const std::span<T> room = this->advance(count, status);
    std::copy_n(data, room.size(), room.begin());
    return room.size();
  }
};

template <class T>
class tArrayReader2 : public tArrayCursor<const T> {
 public:
  using tElement = T;
  using tArrayCursor<const T>::tArrayCursor;

  uint64_t readElements(T* data, uint64_t count, nKVDIAG100::tStatus2& status) {
    const std::span<const T> elements = this->advance(count, status);
    std::ranges::copy(elements, data);
    return elements.size();
  }
};

}  // namespace nKVSERL100
