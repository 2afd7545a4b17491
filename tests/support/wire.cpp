/*
 * Renders bytes and logged requests as compact text, so that a test can compare a whole exchange
 * as strings.
 */
#include "tests/support/wire.h"

std::string hexOf(std::span<const uint8_t> bytes) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string text;
  // The high half comes first: 0x1F gives "1F".
  for (const uint8_t byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::string wireOf(const nKVEMU100::tRequest& request) {
  std::string text = std::to_string(request.code);
  // An input that is present but empty still adds the space.
  if (request.input) text += " " + hexOf(*request.input);
  if (request.output) text += " > " + std::to_string(request.output->size());
  return text;
}

std::vector<std::string> wireOf(const std::vector<nKVEMU100::tRequest>& requests) {
  std::vector<std::string> texts;
  for (const auto& request : requests) texts.push_back(wireOf(request));
  return texts;
}
