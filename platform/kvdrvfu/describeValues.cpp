#include "kvdrvfu/describeValues.h"

#include <charconv>

namespace nKVRTL100 {
namespace {

class tTextWriter : public nKVOBM100::iObjectWriter {
 public:
  const std::string& text() const { return text_; }

  void writeU8(uint8_t value, int32_t&) override { addNumber(value); }
  void writeU16(uint16_t value, int32_t&) override { addNumber(value); }
  void writeI32(int32_t value, int32_t&) override { addNumber(value); }
  void writeU32(uint32_t value, int32_t&) override { addNumber(value); }
  void writeU64(uint64_t value, int32_t&) override { addNumber(value); }
  void writeF64(double value, int32_t&) override { addNumber(value); }
  void writeString(std::string_view value, int32_t&) override { add('"' + std::string(value) + '"'); }
  void writeWString(std::u16string_view value, int32_t& status) override { writeString(narrowASCII(value), status); }

 private:
  template <class T>
  void addNumber(T value) {
    char digits[32];
    add({digits, std::to_chars(digits, std::end(digits), value).ptr});
  }

  void add(std::string_view word) { text_.append(text_.empty() ? "" : " ").append(word); }

  std::string text_;
};

}  // namespace

std::string describeValues(const nKVOBM100::iExternalizable& record, tStatus2& status) {
  tTextWriter writer;
  record.writeExternal(writer, status.code());
  return status.isFatal() ? std::string() : writer.text();
}

}  // namespace nKVRTL100
