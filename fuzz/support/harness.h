#pragma once

#include <source_location>

#include "emulator/tPluggedBoard.h"
#include "fuzz/support/tInput.h"

// Each target defines this. It runs on the virtual clock, and may leave behind no block of the platform allocator, no
// runtime and no primitive id.
void fuzz(tInput& input);

// Ends the process with a finding unless the condition holds.
void expect(bool condition, std::string_view finding, std::source_location site = std::source_location::current());
void expectOK(const tStatus2& status, std::source_location site = std::source_location::current());

// Notes a step of the run, to be printed with a finding.
void note(std::string_view step);

// One of the 27 identities.
const nKVEMU100::tModel& anyModel(tInput& input);
nKVEMU100::tPluggedBoard plugIn(const nKVEMU100::tModel& model, std::string_view deviceName = "Dev1");
