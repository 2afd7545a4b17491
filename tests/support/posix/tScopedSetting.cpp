/*
 * Sets or unsets an environment variable for the object's lifetime, then restores what was there,
 * including its absence.
 */
#include "tests/support/tScopedSetting.h"

#include <cctype>
#include <cstdlib>

namespace {

std::string variableOf(const std::string& name) {
  std::string variable = "KVSIGRU";
  for (const unsigned char letter : name) {
    // LogLevel becomes KVSIGRU_LOG_LEVEL.
    if (std::isupper(letter)) variable += '_';
    variable += static_cast<char>(std::toupper(letter));
  }
  return variable;
}

void store(const std::string& name, const tScopedSetting::tValue& value) {
  if (value) {
    setenv(variableOf(name).c_str(), value->c_str(), 1);
  } else {
    unsetenv(variableOf(name).c_str());
  }
}

}  // namespace

tScopedSetting::tScopedSetting(std::string name, const tValue& value) : name_(std::move(name)) {
  // Copied before store(), which may invalidate the pointer from getenv.
  if (const char* previous = std::getenv(variableOf(name_).c_str())) previous_ = previous;
  store(name_, value);
}

tScopedSetting::~tScopedSetting() { store(name_, previous_); }
