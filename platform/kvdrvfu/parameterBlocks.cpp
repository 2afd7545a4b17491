#include "kvdrvfu/parameterBlocks.h"

namespace nKVRTL100 {
namespace {

bool fitsSizeWord(uint64_t size, tStatus2& status) {
  return require(size <= std::numeric_limits<uint32_t>::max(), kStatusIntegerOverflow, status);
}

}  // namespace

tDelegatingControlParameterBlock::tDelegatingControlParameterBlock(const iControlParameterBlock* block) {
  if (block) readable_ = block->bytes();
}

tDelegatingControlParameterBlock::tDelegatingControlParameterBlock(iControlParameterBlock* block) {
  if (block) delegateTo(block->writableBytes());
}

void tDelegatingControlParameterBlock::writeBytes(std::span<const uint8_t> bytes, tStatus2& status) {
  const bool fits = position_ <= writable_.size() && bytes.size() <= writable_.size() - position_;
  if (!require(fits, kStatusParameterBlockOverrun, status)) return;
  std::ranges::copy(bytes, writable_.subspan(position_).begin());
  position_ += bytes.size();
}

std::span<const uint8_t> tDelegatingControlParameterBlock::readBytes(size_t count, tStatus2& status) {
  if (!require(count <= remaining(), kStatusParameterBlockOverrun, status)) return {};
  return readable_.subspan(std::exchange(position_, position_ + count), count);
}

void tDelegatingControlParameterBlock::writeWString(std::u16string_view text, tStatus2& status) {
  if (!fitsSizeWord(text.size(), status)) return;
  write(static_cast<uint32_t>(text.size()), status);
  writeBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size() * sizeof(char16_t)}, status);
}

tWString tDelegatingControlParameterBlock::readWString(tStatus2& status) {
  const size_t length = read<uint32_t>(status);
  const auto units = readBytes(length * sizeof(char16_t), status);
  tWString text;
  if (!units.empty() && require(text.resize(length), kStatusOutOfMemory, status)) {
    std::memcpy(text.data(), units.data(), units.size());
  }
  return text;
}

tFixedSizeControlParameterBlock::tFixedSizeControlParameterBlock(uint64_t size, tStatus2& status) {
  if (fitsSizeWord(size, status) && require(storage_.resize(size), kStatusOutOfMemory, status)) delegateTo(storage_);
}

tFixedSizeControlParameterBlock::tFixedSizeControlParameterBlock(const iControlParameterBlock& header,
                                                                 std::span<const uint8_t> payload, tStatus2& status)
    : tFixedSizeControlParameterBlock(uint64_t{header.getSize()} + payload.size(), status) {
  tDelegatingControlParameterBlock writer(static_cast<iControlParameterBlock*>(this));
  writer.writeBytes(header.bytes(), status);
  writer.writeBytes(payload, status);
}

tFixedSizeControlParameterBlock::tFixedSizeControlParameterBlock(std::span<uint8_t> buffer, tStatus2& status) {
  if (fitsSizeWord(buffer.size(), status)) delegateTo(buffer);
}

void tFixedSizeControlParameterBlock::copyTo(std::span<uint8_t> out, tStatus2& status) {
  std::ranges::copy(readBytes(out.size(), status), out.begin());
}

}  // namespace nKVRTL100
