#include "kvsigr/routing/tTopography.h"

#include "kvsigr/routing/compressedGraphs.h"  // made from graphs/ by the build

namespace nKVSIGR100 {
namespace {

constexpr uint32_t U = nKVRTU210::kLayoutTagU;
constexpr uint32_t G = nKVRTU210::kLayoutTagG;
constexpr uint32_t S = nKVRTU210::kLayoutTagS;
constexpr uint32_t X = nKVRTU210::kLayoutTagX;
constexpr uint32_t I = nKVRTU210::kLayoutTagI;

constexpr uint32_t kLayoutPCI832x[] = {0, U, U, 17, G, S, 1, 3, 4, 2};
constexpr uint32_t kLayoutPXI832x[] = {0, U, U, G, X, 17, G, I, 1, 3, 4, 2};
constexpr uint32_t kLayoutPXI831x[] = {0, U, U, G, X, 17, G, I, 1, 2, 3, 4};
constexpr uint32_t kLayoutPCI831x[] = {0, U, U, 17, G, S, 1, 2, 3, 4};
constexpr uint32_t kLayoutPXI831xEKZ[] = {0, U, U, 17, G, I, G, X, 1, 2, 3, 4};
constexpr uint32_t kLayoutLumabox[] = {0, U, U, 2};
constexpr uint32_t kLayoutFPGA[] = {0, U, U};

constexpr std::array kSets832x = {"AI", "CTR0", "CTR1", "TKC/AI", "TKC/AO", "TKC/CTR0", "TKC/CTR1", "TRIGBUS"};
constexpr std::array kSets831x = {"AI", "AO", "CTR0", "CTR1", "TKC/AI", "TKC/AO", "TKC/CTR0", "TKC/CTR1", "TRIGBUS"};
constexpr std::array kSetsLumabox = {"AI", "AO"};

// The star trigger sets have fixed places, whatever else a board has.
constexpr size_t kFirstStarSet = 30;
constexpr std::array kStar = {"RTUSTARTRIG"};
constexpr std::array kStarWithMaster = {"RTUSTARTRIG", "RTUSTARTRIGMASTER"};

constexpr tTerminalSetNames terminalSets(std::span<const char* const> own = {},
                                         std::span<const char* const> star = {}) {
  tTerminalSetNames names{};
  names.fill(nKVRTU210::kNotATerminalSet);
  std::ranges::copy(own, names.begin());
  std::ranges::copy(star, names.begin() + kFirstStarSet);
  return names;
}

// In the order of tBoardKind.
constexpr tTopographyData kTopographies[kBoardKindCount] = {
    {kGraphPCI832x, kLayoutPCI832x, terminalSets(kSets832x)},
    {kGraphPXI832x, kLayoutPXI832x, terminalSets(kSets832x, kStarWithMaster)},
    {kGraphFPGA832x, kLayoutFPGA, terminalSets()},
    {kGraphPXI831x, kLayoutPXI831x, terminalSets(kSets831x, kStarWithMaster)},
    {kGraphFPGA831x, kLayoutFPGA, terminalSets()},
    {kGraphFPGA831xEZK, kLayoutFPGA, terminalSets()},
    {kGraphPCI831x, kLayoutPCI831x, terminalSets(kSets831x)},
    {kGraphPXI831xEKZ, kLayoutPXI831xEKZ, terminalSets(kSets831x, kStar)},
    {kGraphLumabox, kLayoutLumabox, terminalSets(kSetsLumabox)},
};

template <size_t... kinds>
std::array<tSharedTopography, kBoardKindCount> openTopographies(std::index_sequence<kinds...>) {
  return {tSharedTopography(kTopographies[kinds])...};
}

// A lower number than that of the class registrations.
[[gnu::init_priority(900)]] std::array<tSharedTopography, kBoardKindCount> sharedTopographies =
    openTopographies(std::make_index_sequence<kBoardKindCount>());

}  // namespace

tSharedTopography& sharedTopography(tBoardKind kind) { return sharedTopographies[kind]; }

}  // namespace nKVSIGR100
