#include "kvsigr/support/textConversion.h"

#include <array>

#include "kvsigr/support/os/operatingSystem.h"
#include "kvsigr/support/statusBridge.h"

namespace nKVSIGR100 {
namespace {

constexpr std::array<uint32_t, 7> kCodePages = {nOS::kActiveCodePage, 1252, 1252, 1252, 932, 949, 936};
constexpr uint32_t kNoCodePage = 65535;

template <class From, class To>
void convert(const tBasicString<From>& input, tBasicString<To>& output, int32_t failureCode, tStatus& status) {
  if (status.code < 0) return;
  if (input.allocationFailed()) return raise(status, kStatusOutOfMemory);

  tBasicString<To> converted;
  if (!input.empty()) {
    const uint32_t codePage = codePageForIndex(0);
    const uint32_t unitsWithNUL = nOS::convertText(codePage, input.c_str(), nullptr, 0);
    if (unitsWithNUL == 0) return raise(status, failureCode);
    if (!converted.resize(unitsWithNUL)) return raise(status, kStatusOutOfMemory);
    if (nOS::convertText(codePage, input.c_str(), converted.data(), unitsWithNUL) == 0) {
      return raise(status, failureCode);
    }
    converted.resize(unitsWithNUL - 1);
  }
  output = std::move(converted);
}

}  // namespace

uint32_t codePageForIndex(uint32_t index) { return index < kCodePages.size() ? kCodePages[index] : kNoCodePage; }

void toWideString(const tString& narrow, tWString& wide, tStatus& status) {
  convert(narrow, wide, kStatusNarrowToWideConversionFailed, status);
}

void toWideString(const tString& narrow, tWString& wide, tStatus2& status) {
  withStatusRecord(status, [&](tStatus& record) { toWideString(narrow, wide, record); });
}

void toNarrowString(const tWString& wide, tString& narrow, tStatus& status) {
  convert(wide, narrow, kStatusWideToNarrowConversionFailed, status);
}

void toNarrowString(const tWString& wide, tString& narrow, tStatus2& status) {
  withStatusRecord(status, [&](tStatus& record) { toNarrowString(wide, narrow, record); });
}

tWString widenSignedBytes(std::string_view text) {
  tWString wide = widenBytes(text);
  for (char16_t& unit : std::span(wide.data(), wide.size())) unit = static_cast<char16_t>(static_cast<int8_t>(unit));
  return wide;
}

}  // namespace nKVSIGR100
