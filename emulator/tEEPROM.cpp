#include "emulator/tEEPROM.h"

#include <numeric>
#include <stdexcept>

#include "emulator/factoryContents.h"

namespace nKVEMU100 {
namespace {

using nKVRTL100::tFieldBlock;

enum tCommand : uint32_t {
  kWriteU8 = 256,
  kWriteU16,
  kWriteU32,
  kWriteBlock,
  kReadU8,
  kReadU16,
  kReadU32,
  kReadBlock,
  kWriteDisable,
  kWriteEnable,
  kWriteChecksum,
  kReadChecksum,
  kCommitRegion = 269,
  kEndStaging,
};

constexpr size_t kTextFieldUnits = 5;

}  // namespace

tEEPROM::tEEPROM(tBoard& board)
    : layout_(eepromLayoutOf(board.model())), stored_(eepromSizeOf(layout_)), working_(stored_) {
  storeFactoryContents(*this, board.model());
}

std::span<const uint8_t> tEEPROM::slice(const tBytes& bytes, uint32_t address, size_t count) {
  if (address > bytes.size() || count > bytes.size() - address) throw std::out_of_range("beyond the EEPROM");
  return std::span(bytes).subspan(address, count);
}

void tEEPROM::storeBytes(uint32_t address, std::span<const uint8_t> bytes) {
  const auto target = slice(stored_, address, bytes.size());
  if (onStore) onStore();
  // Through a copy, because the bytes may be those of the working copy.
  tBytes taken(bytes.begin(), bytes.end());
  if (wornOutAddress && *wornOutAddress - address < taken.size()) {
    taken[*wornOutAddress - address] = stored_[*wornOutAddress];
  }
  std::ranges::copy(taken, stored_.begin() + address);
  std::ranges::copy(target, working_.begin() + address);
}

void tEEPROM::storeText(uint32_t address, std::u16string_view text) {
  for (uint32_t i = 0; i < kTextFieldUnits; ++i) store<uint16_t>(address + 2 * i, i < text.size() ? text[i] : 0);
}

void tEEPROM::erase() { storeBytes(0, tBytes(stored_.size(), 0xFF)); }

uint16_t tEEPROM::computeChecksum() const {
  const auto summed = slice(stored_, sizeof(uint16_t), stored_.size() - sizeof(uint16_t));
  return static_cast<uint16_t>(std::accumulate(summed.begin(), summed.end(), 0U));
}

void tEEPROM::serve(tExchange& exchange, tStatus2& status) {
  switch (exchange.code()) {
    case kWriteU8:
    case kWriteU16:
    case kWriteU32: return serveValueWrite(exchange, 1U << (exchange.code() - kWriteU8), status);
    case kWriteBlock: return serveBlockWrite(exchange, status);
    case kReadU8:
    case kReadU16:
    case kReadU32: return serveRead(exchange, 1U << (exchange.code() - kReadU8), status);
    case kReadBlock: return serveRead(exchange, std::nullopt, status);
    case kWriteDisable:
    case kWriteEnable:
      if (exchange.accept(0, status)) writeProtected = exchange.code() == kWriteDisable;
      return;
    case kWriteChecksum:
      exchange.read<uint32_t>(status);
      if (mayWrite(exchange, status)) storeChecksum();
      return;
    case kReadChecksum: {
      exchange.read<uint32_t>(status);
      const bool answersStored = layout_ == tEEPROMLayout::k831x || layout_ == tEEPROMLayout::k832x;
      exchange.reply(tFieldBlock(answersStored ? stored<uint16_t>(0) : computeChecksum()), status);
      return;
    }
    case kCommitRegion: return serveRegionCommit(exchange, status);
    case kEndStaging:
      require(layout_ != tEEPROMLayout::k832x, kStatusBoardRefusedRequest, status);
      if (exchange.accept(0, status)) working_ = stored_;
      return;
    default: raise(status, kStatusBoardRefusedRequest);
  }
}

// The 832x is sent no flag, and always works on its stored bytes.
bool tEEPROM::readFlag(tExchange& exchange, tStatus2& status) const {
  return layout_ == tEEPROMLayout::k832x || exchange.input().read<uint32_t>(status) != 0;
}

bool tEEPROM::contains(uint64_t address, uint64_t count, tStatus2& status) const {
  return require(address + count <= stored_.size(), kStatusBoardRefusedRequest, status);
}

bool tEEPROM::mayWrite(const tExchange& exchange, tStatus2& status) const {
  return exchange.accept(0, status) && require(!writeProtected, kStatusBoardRefusedRequest, status);
}

bool tEEPROM::canStage(uint32_t address, size_t count) const {
  return layout_ != tEEPROMLayout::k831x || (address >= kArea0Base && address + count <= kArea0Base + n831x::kAreaSize);
}

void tEEPROM::serveValueWrite(tExchange& exchange, uint32_t size, tStatus2& status) {
  const auto [address] = exchange.read<uint32_t>(status);
  const auto bytes = exchange.input().readBytes(size, status);
  const bool writeThrough = readFlag(exchange, status);
  if (mayWrite(exchange, status)) write(address, bytes, writeThrough, status);
}

void tEEPROM::serveBlockWrite(tExchange& exchange, tStatus2& status) {
  const auto [address, count] = exchange.read<uint32_t, uint32_t>(status);
  const bool writeThrough = readFlag(exchange, status);
  const auto bytes = exchange.input().readBytes(count, status);
  if (layout_ == tEEPROMLayout::kLumabox) exchange.read<uint32_t>(status);  // padding
  if (mayWrite(exchange, status)) write(address, bytes, writeThrough, status);
}

void tEEPROM::write(uint32_t address, std::span<const uint8_t> bytes, bool writeThrough, tStatus2& status) {
  if (!contains(address, bytes.size(), status)) return;
  if (writeThrough || !canStage(address, bytes.size())) return storeBytes(address, bytes);
  std::ranges::copy(bytes, working_.begin() + address);
}

void tEEPROM::serveRead(tExchange& exchange, std::optional<uint32_t> size, tStatus2& status) const {
  const auto [address] = exchange.read<uint32_t>(status);
  const uint32_t count = size ? *size : exchange.input().read<uint32_t>(status);
  const bool refresh = readFlag(exchange, status);
  if (contains(address, count, status)) exchange.reply(slice(refresh ? stored_ : working_, address, count), status);
}

void tEEPROM::serveRegionCommit(tExchange& exchange, tStatus2& status) {
  const auto [base, offset, length] = exchange.read<uint32_t, uint32_t, uint32_t>(status);
  const bool isStagedRegion = layout_ == tEEPROMLayout::k831x && uint64_t{offset} + length <= n831x::kAreaSize;
  require(isStagedRegion, kStatusBoardRefusedRequest, status);
  if (mayWrite(exchange, status) && contains(uint64_t{base} + offset, length, status)) {
    storeBytes(base + offset, slice(working_, kArea0Base + offset, length));
  }
}

}  // namespace nKVEMU100
