#pragma once

#include <array>
#include <cstdint>

namespace nKVSIGR100 {

// No model has more input or more output channels than this.
inline constexpr uint32_t kMaximumChannelCount = 16;

// The names of the physical channels, by channel number.
using tChannelNameTable = std::array<const char16_t*, kMaximumChannelCount>;

inline constexpr tChannelNameTable kAIChannelNames{u"ai0",  u"ai1",  u"ai2",  u"ai3", u"ai4",  u"ai5",
                                                   u"ai6",  u"ai7",  u"ai8",  u"ai9", u"ai10", u"ai11",
                                                   u"ai12", u"ai13", u"ai14", u"ai15"};
inline constexpr tChannelNameTable kAOChannelNames{u"ao0",  u"ao1",  u"ao2",  u"ao3", u"ao4",  u"ao5",
                                                   u"ao6",  u"ao7",  u"ao8",  u"ao9", u"ao10", u"ao11",
                                                   u"ao12", u"ao13", u"ao14", u"ao15"};

// The internal channels: what an input can be switched to instead of its terminals.
inline constexpr const char16_t* kInternalChannelExternal = u"_external_channel";
inline constexpr const char16_t* kInternalChannel5VReference = u"_5Vref_vs_aignd";
inline constexpr const char16_t* kInternalChannelSquareWaveReference = u"_ref_sqwv_vs_aignd";
inline constexpr const char16_t* kInternalChannelGround = u"_aignd_vs_aignd";
inline constexpr const char16_t* kInternalChannelAO0 = u"_ao0_vs_ao0neg";
inline constexpr const char16_t* kInternalChannelAO1 = u"_ao1_vs_ao1neg";

}  // namespace nKVSIGR100
