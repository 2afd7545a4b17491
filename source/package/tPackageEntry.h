#pragma once

#include <span>

#include "kvoslu/eventLog.h"

namespace nKVSIGR100 {

// The library's package handler. Static initialisers do all the set-up, so it accepts every event.
int32_t hbMain(int32_t event);

// Turns the loader's notifications into package events. The loader serialises its calls.
class tPackageEntry {
 public:
  // Writes the module's file name, NUL-terminated; false when the system does not tell it.
  using tFileNameQuery = bool (*)(std::span<char> name);

  constexpr tPackageEntry(tPackageHandler handler, tFileNameQuery queryFileName)
      : handler_(handler), queryFileName_(queryFileName) {}

  // False refuses the attach, and logs why. A refused process attach is still followed by processDetach.
  bool processAttach();
  bool threadAttach() const;
  void threadDetach() const;
  void processDetach() const;

 private:
  void log(tPackageEvent event) const;
  bool attachStep(tPackageEvent event) const;
  bool accepted(int32_t status, const char* location, const char* reason) const;

  tPackageHandler handler_;
  tFileNameQuery queryFileName_;
  bool loadCompleted_ = false;
  bool startCompleted_ = false;
};

}  // namespace nKVSIGR100
