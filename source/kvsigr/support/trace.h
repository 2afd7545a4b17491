#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "kvsigr/support/os/operatingSystem.h"

// The library's own trace. No operation writes to it; it is there for whoever debugs the library.
namespace nKVSIGR100::nKVTRC000 {

class iTraceDestination {
 public:
  virtual ~iTraceDestination() = default;
  virtual void write(const char* text, uint32_t count) = 0;  // at most `count` characters
  virtual void write(const char* text) = 0;
  virtual void flush() = 0;
  // Copies the command-line option that selects this destination, cut to fit, and answers where the copying stopped.
  // `length`, unless null, receives the size that the whole option needs.
  virtual char* getOption(char* buffer, int32_t size, uint32_t* length) const = 0;
  virtual bool isOpen() const = 0;
  virtual void close() = 0;
  virtual const char* getName() const = 0;
};

// Hands the first 511 characters of each text to the output hook.
class tConsoleTraceDestination final : public iTraceDestination {
 public:
  void write(const char* text, uint32_t count) override;
  void write(const char* text) override;
  void flush() override {}
  char* getOption(char* buffer, int32_t size, uint32_t* length) const override;
  bool isOpen() const override { return true; }
  void close() override {}
  const char* getName() const override { return "kvsdbg_printf"; }
};

using tOutputHook = void (*)(const char* text);

// Answers the hook that served until now; at first that is the debugger's output.
tOutputHook setOutputHook(tOutputHook hook);

class tTrace {
 public:
  explicit tTrace(iTraceDestination& destination) : destination_(&destination) {}
  virtual ~tTrace() = default;

  static tTrace& getInstance();
  iTraceDestination& getDestination() const { return *destination_; }

 private:
  iTraceDestination* destination_;
  std::optional<nOS::tCriticalSection> guard_;  // not initialised, since nothing in the library traces
};

struct tThreadIndentation {
  uint32_t threadID = 0;
  uint32_t indent = 0;
  bool inUse = false;
};

extern std::array<tThreadIndentation, 16> threadIndentations;

struct tTraceSite {
  const char* text;
  uint32_t line;
};

// Writes "[component|text|line] " and the calling thread's indentation, cut to fit, and answers the position of the
// NUL.
char* writeLinePrefix(char* buffer, uint32_t size, const tTraceSite& site);

// Writes at most 20 digits and a NUL, and answers the position of the NUL.
char* formatDecimal(char* buffer, uint64_t value);

}  // namespace nKVSIGR100::nKVTRC000
