#include "kvoslu/tStatus.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "kvoslu/printHook.h"
#include "kvoslu/statusCodes.h"

namespace {

constexpr size_t kLongestPath = 100;
constexpr std::string_view kPathGap = "..";
constexpr size_t kPathEndLength = (kLongestPath - kPathGap.size()) / 2;

void storeText(std::span<char> field, std::string_view text, size_t longest) {
  std::ranges::fill(field, '\0');
  text.copy(field.data(), longest);
}

void storePath(std::span<char> field, std::string_view path) {
  storeText(field, path, kLongestPath);
  if (path.size() <= kLongestPath) return;
  char* const tail = std::ranges::copy(kPathGap, field.data() + kPathEndLength).out;
  path.copy(tail, kPathEndLength, path.size() - kPathEndLength);
}

// Prints piece after piece; once one is cut, the length stays -1.
class tPrinter {
 public:
  tPrinter(char* buffer, uint32_t size) : buffer_(buffer), size_(size) {}

  template <class... Arguments>
  void print(const char* format, Arguments... arguments) {
    if (length_ < 0) return;
    const uint32_t space = size_ - static_cast<uint32_t>(length_);
    const int32_t printed = printThroughHook(buffer_ + length_, space, format, arguments...);
    length_ = printed >= 0 && static_cast<uint32_t>(printed) < space ? length_ + printed : -1;
  }

  int32_t length() const { return length_; }

 private:
  char* buffer_;
  uint32_t size_;
  int32_t length_ = 0;
};

}  // namespace

bool setStatusWithLocation(tStatus& status, int32_t code, const char* component, const char* file, uint32_t line) {
  if (!statusTakes(status.code, code)) return false;
  status.code = code;
  if (status.hasLocation()) {
    storeText(status.component, component, sizeof status.component - 1);
    storePath(status.file, file);
    status.line = line;
    status.stack[0] = 0;
  }
  return true;
}

int32_t statusToString(const tStatus& status, char* buffer, uint32_t size) {
  tPrinter out(buffer, size);
  out.print("\ntStatus contents:\n\tcode = %d\n", status.code);
  if (status.code == kStatusSuccess || !status.hasLocation()) return out.length();

  out.print("\tcomponent name = %s\n\tfile name: %s\n\tline number = %u\n\tstack trace:\n", status.component,
            status.file, status.line);
  for (const unsigned long long address : status.stack) {
    out.print("\t\t0x%016llx\n", address);
    if (address == 0) break;
  }
  return out.length();
}
