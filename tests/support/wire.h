#pragma once

#include <string>

#include "emulator/tBoard.h"

// Two hexadecimal digits for each byte, in memory order.
std::string hexOf(std::span<const uint8_t> bytes);

// A request as "code", "code input" or "code input > reply size", for example "261 05000000 > 2".
std::string wireOf(const nKVEMU100::tRequest& request);
std::vector<std::string> wireOf(const std::vector<nKVEMU100::tRequest>& requests);
