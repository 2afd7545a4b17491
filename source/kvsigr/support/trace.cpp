#include "kvsigr/support/trace.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <string_view>

#include "kvoslu/printHook.h"

namespace nKVSIGR100::nKVTRC000 {
namespace {

constexpr size_t kLongestDecimal = 20;
constexpr uint32_t kOutputSize = 512;

std::atomic<tOutputHook> outputHook = nOS::outputDebugString;

// In this order, so that the destination is destroyed first.
extern tConsoleTraceDestination console;
tTrace trace(console);
tConsoleTraceDestination console;

void print(const char* format, const char* text) {
  std::array<char, kOutputSize> buffer{};
  printThroughHook(buffer.data(), buffer.size(), format, text);
  buffer.back() = '\0';
  outputHook.load()(buffer.data());
}

// Appends to a buffer of at least one character, and drops what does not fit before the closing NUL.
class tPrefixWriter {
 public:
  tPrefixWriter(char* buffer, uint32_t size) : position_(buffer), last_(buffer + size - 1) {}

  void put(std::string_view text) { position_ += text.copy(position_, space()); }
  void repeat(char character, size_t count) { position_ = std::fill_n(position_, std::min(count, space()), character); }

  // A longer text keeps its end.
  void putRightAligned(std::string_view text, size_t width, char padding) {
    const size_t shown = std::min(text.size(), width);
    repeat(padding, width - shown);
    put(text.substr(text.size() - shown));
  }

  char* finish() {
    *position_ = '\0';
    return position_;
  }

 private:
  size_t space() const { return static_cast<size_t>(last_ - position_); }

  char* position_;
  char* last_;
};

uint32_t indentationOf(uint32_t threadID) {
  for (const tThreadIndentation& entry : threadIndentations) {
    if (entry.inUse && entry.threadID == threadID) return entry.indent;
  }
  return 0;
}

}  // namespace

std::array<tThreadIndentation, 16> threadIndentations;

void tConsoleTraceDestination::write(const char* text, uint32_t count) {
  constexpr std::string_view kOpening = "%.";
  std::array<char, kOpening.size() + kLongestDecimal + sizeof "s"> format{};
  // No more can be shown, and a precision beyond the range of an int would print nothing.
  const uint32_t precision = std::min(count, kOutputSize);
  *formatDecimal(std::ranges::copy(kOpening, format.data()).out, precision) = 's';
  print(format.data(), text);
}

void tConsoleTraceDestination::write(const char* text) { print("%s", text); }

char* tConsoleTraceDestination::getOption(char* buffer, int32_t size, uint32_t* length) const {
  constexpr std::string_view kOption = " --destination trc";
  if (length) *length = kOption.size() + 1;
  if (!buffer || size <= 0) return buffer;

  char* const stop = buffer + kOption.copy(buffer, static_cast<size_t>(size));
  if (stop != buffer + size) *stop = '\0';
  buffer[size - 1] = '\0';
  return stop;
}

tOutputHook setOutputHook(tOutputHook hook) { return outputHook.exchange(hook); }

tTrace& tTrace::getInstance() { return trace; }

char* writeLinePrefix(char* buffer, uint32_t size, const tTraceSite& site) {
  constexpr size_t kComponentWidth = 10;
  constexpr size_t kTextWidth = 32;
  constexpr size_t kLineWidth = 4;
  if (size == 0) return buffer;
  std::array<char, kLongestDecimal + 1> line{};
  formatDecimal(line.data(), site.line);

  tPrefixWriter out(buffer, size);
  out.put("[");
  out.putRightAligned(KV_COMPONENT, kComponentWidth, ' ');
  out.put("|");
  out.putRightAligned(site.text, kTextWidth, ' ');
  out.put("|");
  out.putRightAligned(line.data(), kLineWidth, '0');
  out.put("] ");
  out.repeat(' ', indentationOf(nOS::currentThreadID()));
  return out.finish();
}

char* formatDecimal(char* buffer, uint64_t value) {
  char* const end = std::to_chars(buffer, buffer + kLongestDecimal, value).ptr;
  *end = '\0';
  return end;
}

}  // namespace nKVSIGR100::nKVTRC000
