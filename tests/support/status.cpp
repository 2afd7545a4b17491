/*
 * Turns a status into text for test messages, its short form within a 1024-byte buffer.
 */
#include "tests/support/status.h"

#include "kvdiagu/tStatus2Description.h"

std::string describe(const tStatus2& status) {
  char text[1024];
  status.toString(text, sizeof text);
  return text;
}

std::string reportOf(const tStatus2& status) {
  return status.getDescription() ? status.getDescription()->toString() : "";
}
