#include "kvobmu/tObjectStream.h"

#include <bit>

namespace nKVOBM100 {

static_assert(std::endian::native == std::endian::little);

void tObjectStream::putBytes(const void* data, size_t size) {
  const auto* first = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), first, first + size);
}

template <class T>
void tObjectStream::put(tType type, T value, int32_t status) {
  if (status < 0) return;
  putBytes(&type, sizeof type);
  putBytes(&value, sizeof value);
}

template <class Char>
void tObjectStream::putText(tType type, std::basic_string_view<Char> text, int32_t status) {
  if (status < 0) return;
  put(type, static_cast<uint32_t>(text.size()), status);
  putBytes(text.data(), text.size() * sizeof(Char));
}

bool tObjectStream::holds(size_t size, int32_t& status) const {
  if (size > bytes_.size() - position_) raise(status, kStatusObjectStreamEnded);
  return status >= 0;
}

void tObjectStream::takeBytes(void* data, size_t size, int32_t& status) {
  if (!holds(size, status)) return;
  std::copy_n(bytes_.data() + position_, size, static_cast<uint8_t*>(data));
  position_ += size;
}

template <class T>
T tObjectStream::take(tType type, int32_t& status) {
  tType found = type;
  takeBytes(&found, sizeof found, status);
  if (found != type) raise(status, kStatusObjectStreamWrongType);
  T value{};
  takeBytes(&value, sizeof value, status);
  return value;
}

template <class Char>
tBasicString<Char> tObjectStream::takeText(tType type, int32_t& status) {
  const size_t length = take<uint32_t>(type, status);
  tBasicString<Char> text;
  if (holds(length * sizeof(Char), status) && !text.resize(length)) raise(status, kStatusOutOfMemory);
  takeBytes(text.data(), length * sizeof(Char), status);
  return text;
}

void tObjectStream::writeU8(uint8_t value, int32_t& status) { put(tType::kU8, value, status); }
void tObjectStream::writeU16(uint16_t value, int32_t& status) { put(tType::kU16, value, status); }
void tObjectStream::writeI32(int32_t value, int32_t& status) { put(tType::kI32, value, status); }
void tObjectStream::writeU32(uint32_t value, int32_t& status) { put(tType::kU32, value, status); }
void tObjectStream::writeU64(uint64_t value, int32_t& status) { put(tType::kU64, value, status); }
void tObjectStream::writeF64(double value, int32_t& status) { put(tType::kF64, value, status); }
void tObjectStream::writeString(std::string_view value, int32_t& status) { putText(tType::kString, value, status); }
void tObjectStream::writeWString(std::u16string_view value, int32_t& status) {
  putText(tType::kWString, value, status);
}

uint8_t tObjectStream::readU8(int32_t& status) { return take<uint8_t>(tType::kU8, status); }
uint16_t tObjectStream::readU16(int32_t& status) { return take<uint16_t>(tType::kU16, status); }
int32_t tObjectStream::readI32(int32_t& status) { return take<int32_t>(tType::kI32, status); }
uint32_t tObjectStream::readU32(int32_t& status) { return take<uint32_t>(tType::kU32, status); }
uint64_t tObjectStream::readU64(int32_t& status) { return take<uint64_t>(tType::kU64, status); }
double tObjectStream::readF64(int32_t& status) { return take<double>(tType::kF64, status); }
tString tObjectStream::readString(int32_t& status) { return takeText<char>(tType::kString, status); }
tWString tObjectStream::readWString(int32_t& status) { return takeText<char16_t>(tType::kWString, status); }

}  // namespace nKVOBM100
