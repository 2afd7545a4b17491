#pragma once

#include <array>
#include <bit>
#include <cstring>
#include <span>
#include <tuple>

#include "kvcore.h"

// The data of driver controls and primitive commands: fields packed without gaps, little-endian.
//
//   const tFieldBlock input(address, uint32_t{0});   // 8 bytes: each field has the width of its type
//   tFieldBlock<uint16_t> reply;
//   runtime.control({id, code}, &input, &reply, status);
//   return reply.get();
//
// A block that carries bytes is a tFixedSizeControlParameterBlock. A request without data passes null.
namespace nKVRTL100 {

static_assert(std::endian::native == std::endian::little);

// bool is left out, because the width of a flag differs from block to block.
template <class T>
concept BlockField = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::same_as<T, bool>;

class iControlParameterBlock {
 public:
  virtual ~iControlParameterBlock() = default;
  virtual std::span<const uint8_t> bytes() const = 0;

  std::span<uint8_t> writableBytes() { return {const_cast<uint8_t*>(bytes().data()), bytes().size()}; }
  uint32_t getSize() const { return static_cast<uint32_t>(bytes().size()); }
};

// A block of exactly these fields, all 0 unless they are given. It needs no allocation and cannot fail.
template <BlockField... Fields>
class tFieldBlock : public iControlParameterBlock {
 public:
  tFieldBlock() = default;
  explicit tFieldBlock(Fields... values) {
    uint8_t* next = bytes_.data();
    ((std::memcpy(next, &values, sizeof values), next += sizeof values), ...);
  }

  std::span<const uint8_t> bytes() const override { return bytes_; }

  std::tuple<Fields...> values() const {
    std::tuple<Fields...> values;
    const uint8_t* next = bytes_.data();
    std::apply([&](auto&... value) { ((std::memcpy(&value, next, sizeof value), next += sizeof value), ...); }, values);
    return values;
  }
  template <size_t index = 0>
  auto get() const {
    return std::get<index>(values());
  }

 private:
  std::array<uint8_t, (sizeof(Fields) + ...)> bytes_{};
};

// Reads or writes a block field by field, from its start. A field that does not fit raises
// kStatusParameterBlockOverrun; a read gives 0 then, and while the status holds an error.
class tDelegatingControlParameterBlock {
 public:
  // Null counts as an empty block, and a constant block takes no writes.
  explicit tDelegatingControlParameterBlock(const iControlParameterBlock* block);
  explicit tDelegatingControlParameterBlock(iControlParameterBlock* block);

  size_t remaining() const { return readable_.size() - position_; }

  void writeBytes(std::span<const uint8_t> bytes, tStatus2& status);
  // A view of the block's next bytes; empty on an error.
  std::span<const uint8_t> readBytes(size_t count, tStatus2& status);

  template <BlockField T>
  void write(T value, tStatus2& status) {
    writeBytes(tFieldBlock<T>(value).bytes(), status);
  }
  template <BlockField T>
  T read(tStatus2& status) {
    T value{};
    const auto bytes = readBytes(sizeof value, status);
    if (!bytes.empty()) std::memcpy(&value, bytes.data(), sizeof value);
    return value;
  }

  // A text is a u32 count and its UTF-16 units.
  void writeWString(std::u16string_view text, tStatus2& status);
  tWString readWString(tStatus2& status);

 protected:
  tDelegatingControlParameterBlock() = default;
  void delegateTo(std::span<uint8_t> bytes) { readable_ = writable_ = bytes; }
  std::span<const uint8_t> delegate() const { return readable_; }

 private:
  std::span<const uint8_t> readable_;
  std::span<uint8_t> writable_;
  size_t position_ = 0;
};

// A block whose size is known only at run time, with a cursor of its own that starts at the first byte. The block is
// empty after an error: kStatusIntegerOverflow for a size beyond 32 bits, or kStatusOutOfMemory.
class tFixedSizeControlParameterBlock : public iControlParameterBlock, public tDelegatingControlParameterBlock {
 public:
  // All bytes 0.
  tFixedSizeControlParameterBlock(uint64_t size, tStatus2& status);
  // The header's fields followed by the payload.
  tFixedSizeControlParameterBlock(const iControlParameterBlock& header, std::span<const uint8_t> payload,
                                  tStatus2& status);
  // Wraps the caller's buffer, which must outlive the block.
  tFixedSizeControlParameterBlock(std::span<uint8_t> buffer, tStatus2& status);
  tFixedSizeControlParameterBlock(const tFixedSizeControlParameterBlock&) = delete;
  tFixedSizeControlParameterBlock& operator=(const tFixedSizeControlParameterBlock&) = delete;

  std::span<const uint8_t> bytes() const override { return delegate(); }
  // Copies the next out.size() bytes; leaves `out` alone on an error.
  void copyTo(std::span<uint8_t> out, tStatus2& status);

 private:
  tVector<uint8_t> storage_;
};

}  // namespace nKVRTL100
