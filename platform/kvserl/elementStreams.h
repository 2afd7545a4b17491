#pragma once

#include <cstdint>

#include "kvdiagu/tStatus2.h"

namespace nKVSERL100 {

// A transfer answers the number of elements that it moved. One that would run past the end stops there with
// kStatusWarningEndOfData; while the status holds that warning or an error, nothing moves.

template <class T>
class iWriteable2 {
 public:
  virtual ~iWriteable2() = default;
  virtual uint64_t writeElements(const T* data, uint64_t count, nKVDIAG100::tStatus2& status) = 0;
  virtual uint64_t writeElement(const T& element, nKVDIAG100::tStatus2& status) = 0;
  virtual uint64_t getRemaining() const = 0;
};

template <class T>
class iReadable2 {
 public:
  virtual ~iReadable2() = default;
  virtual uint64_t readElements(T* data, uint64_t count, nKVDIAG100::tStatus2& status) = 0;
  virtual uint64_t readElement(T& element, nKVDIAG100::tStatus2& status) = 0;
  virtual uint64_t getRemaining() const = 0;
};

// Presents a writer, which it does not own, as an iWriteable2.
template <class Writer>
class tVirtualWriter2 final : public iWriteable2<typename Writer::tElement> {
 public:
  using tElement = typename Writer::tElement;

  explicit tVirtualWriter2(Writer& writer) : writer_(&writer) {}

  uint64_t writeElements(const tElement* data, uint64_t count, nKVDIAG100::tStatus2& status) override {
    return writer_->writeElements(data, count, status);
  }
  uint64_t writeElement(const tElement& element, nKVDIAG100::tStatus2& status) override {
    return writeElements(&element, 1, status);
  }
  uint64_t getRemaining() const override { return writer_->getRemaining(); }

 private:
  Writer* writer_;
};

// Presents a reader, which it does not own, as an iReadable2.
template <class Reader>
class tVirtualReader2 final : public iReadable2<typename Reader::tElement> {
 public:
  using tElement = typename Reader::tElement;

  explicit tVirtualReader2(Reader& reader) : reader_(&reader) {}

  uint64_t readElements(tElement* data, uint64_t count, nKVDIAG100::tStatus2& status) override {
    return reader_->readElements(data, count, status);
  }
  uint64_t readElement(tElement& element, nKVDIAG100::tStatus2& status) override {
    return readElements(&element, 1, status);
  }
  uint64_t getRemaining() const override { return reader_->getRemaining(); }

 private:
  Reader* reader_;
};

}  // namespace nKVSERL100
