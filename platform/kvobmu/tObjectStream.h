#pragma once

#include <vector>

#include "kvobmu/externalization.h"

namespace nKVOBM100 {

// An object stream in memory. Each value is its type byte and its little-endian bytes; a text is a u32 count and its
// units. Reading starts at the first byte, and fails with kStatusObjectStreamWrongType or kStatusObjectStreamEnded.
class tObjectStream : public iObjectWriter, public iObjectReader {
 public:
  enum class tType : uint8_t { kU8 = 1, kU16, kI32, kU32, kU64, kF64, kString, kWString };

  tObjectStream() = default;
  explicit tObjectStream(std::span<const uint8_t> bytes) : bytes_(bytes.begin(), bytes.end()) {}

  const std::vector<uint8_t>& bytes() const { return bytes_; }
  bool atEnd() const { return position_ == bytes_.size(); }

  void writeU8(uint8_t value, int32_t& status) override;
  void writeU16(uint16_t value, int32_t& status) override;
  void writeI32(int32_t value, int32_t& status) override;
  void writeU32(uint32_t value, int32_t& status) override;
  void writeU64(uint64_t value, int32_t& status) override;
  void writeF64(double value, int32_t& status) override;
  void writeString(std::string_view value, int32_t& status) override;
  void writeWString(std::u16string_view value, int32_t& status) override;

  uint8_t readU8(int32_t& status) override;
  uint16_t readU16(int32_t& status) override;
  int32_t readI32(int32_t& status) override;
  uint32_t readU32(int32_t& status) override;
  uint64_t readU64(int32_t& status) override;
  double readF64(int32_t& status) override;
  tString readString(int32_t& status) override;
  tWString readWString(int32_t& status) override;

 private:
  template <class T>
  void put(tType type, T value, int32_t status);
  template <class Char>
  void putText(tType type, std::basic_string_view<Char> text, int32_t status);
  void putBytes(const void* data, size_t size);

  template <class T>
  T take(tType type, int32_t& status);
  template <class Char>
  tBasicString<Char> takeText(tType type, int32_t& status);
  bool holds(size_t size, int32_t& status) const;
  void takeBytes(void* data, size_t size, int32_t& status);

  std::vector<uint8_t> bytes_;
  size_t position_ = 0;
};

}  // namespace nKVOBM100
