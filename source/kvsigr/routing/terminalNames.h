#pragma once

#include <algorithm>
#include <array>
#include <string_view>

// Device-local names of terminals. Their case does not matter.
namespace nKVPATHR000 {

// No terminal, and the constant signals
inline constexpr std::string_view kTerminalNone = "None";
inline constexpr std::string_view kTerminalSoftware = "Software";
inline constexpr std::string_view kTerminalLow = "Low";

// Clocks
inline constexpr std::string_view kTerminalOnboardClock = "OnboardClock";
inline constexpr std::string_view kTerminalSampleClock = "SampleClock";
inline constexpr std::string_view kTerminalSampleClockTimebase = "SampleClockTimebase";
inline constexpr std::string_view kTerminalDividedSampleClockTimebase = "DividedSampleClockTimebase";
inline constexpr std::string_view kTerminal20MHzTimebase = "20MHzTimebase";
inline constexpr std::string_view kTerminalSyncPulse = "SyncPulse";
inline constexpr std::string_view kTerminalRefClock = "RefClock";

// The trigger input, and the comparator behind it
inline constexpr std::string_view kTerminalUIO0 = "UIO0";
inline constexpr std::string_view kTerminalUIO0Select = "UIO0Select";
inline constexpr std::string_view kTerminalUIO0Buffered = "UIO0_Buffered";
inline constexpr std::string_view kTerminalAnalogChannel = "AnalogChannel";

// The analog-input engine
inline constexpr std::string_view kTerminalAIStartTrigger = "ai/StartTrigger";
inline constexpr std::string_view kTerminalAIReferenceTrigger = "ai/ReferenceTrigger";
inline constexpr std::string_view kTerminalAISampleClock = "ai/SampleClock";
inline constexpr std::string_view kTerminalAIStartClock = "ai/StartClock";

// The analog-output engine
inline constexpr std::string_view kTerminalAOStartTrigger = "ao/StartTrigger";
inline constexpr std::string_view kTerminalAOSampleClock = "ao/SampleClock";

// The timing controller and its counters
inline constexpr std::string_view kTerminalTKCAIClock = "TKC/AI/UIO2";
inline constexpr std::string_view kTerminalTKCAIStop = "TKC/AI/AI_STOP";
inline constexpr std::string_view kTerminalTKCAOClock = "TKC/AO/UIO5";
inline constexpr std::string_view kTerminalCtr0Source = "Ctr0Source";
inline constexpr std::string_view kTerminalCtr0Gate = "Ctr0Gate";
inline constexpr std::string_view kTerminalCtr0InternalOutput = "Ctr0InternalOutput";
inline constexpr std::string_view kTerminalCtr1Source = "Ctr1Source";
inline constexpr std::string_view kTerminalCtr1Gate = "Ctr1Gate";
inline constexpr std::string_view kTerminalCtr1InternalOutput = "Ctr1InternalOutput";

// The trigger lines that the boards of a chassis, or on one cable, share
inline constexpr std::array<std::string_view, 16> kBackplaneTriggerLines = {
    "PXI_Trig0", "PXI_Trig1", "PXI_Trig2", "PXI_Trig3", "PXI_Trig4", "PXI_Trig5", "PXI_Trig6", "PXI_Trig7",
    "QELM0",     "QELM1",     "QELM2",     "QELM3",     "QELM4",     "QELM5",     "QELM6",     "QELM7"};

// For setPreferredTriggerGroupName: the PXI star trigger lines, and no preference
inline constexpr std::string_view kTriggerGroupStar = "RTUSTARx";
inline constexpr std::string_view kTriggerGroupAny = "";

// As the values of attributes
inline constexpr std::u16string_view kTerminalNoneW = u"None";
inline constexpr std::u16string_view kTerminalOnboardClockW = u"OnboardClock";
inline constexpr std::u16string_view kTerminalPXIClk10W = u"PXI_Clk10";

// Compares two device-local names.
constexpr bool isSameTerminalName(std::string_view a, std::string_view b) {
  constexpr auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace nKVPATHR000
