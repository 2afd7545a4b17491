#include "emulator/models.h"

namespace nKVEMU100 {
namespace {

using enum nKVRTL120::tDriverFamily;

// clang-format off
constexpr tModel kModels[] = {
    {"PXI-8322", 0x2EB0, k832x, 8, 0},
    {"PXI-8322XRA", 0x24F0, k832x, 8, 0},
    {"PCI-8322", 0x19C0, k832x, 8, 0},
    {"PCI-8322XRA", 0x2510, k832x, 8, 0},
    {"PCI-8324", 0x2470, k832x, 4, 0},
    {"PCI-8324XRA", 0x2520, k832x, 4, 0},
    {"PXI-8311", 0x28A0, k831x, 2, 2},
    {"PXI-8311eKZ", 0x7273, k831x, 2, 2},
    {"PXI-8311TEDS", 0x7342, k831x, 2, 2},
    {"PXI-8311eKZTEDS", 0x7370, k831x, 2, 2},
    {"PCI-8311", 0x716F, k831x, 2, 2},
    {"PXI-8312", 0x707E, k831x, 4, 0},
    {"PXI-8312eKZ", 0x7274, k831x, 4, 0},
    {"PCI-8312", 0x7170, k831x, 4, 0},
    {"PXI-8346", 0x72F0, k834x, 16, 0},
    {"PXI-8345", 0x7359, k834x, 16, 0},
    {"PXI-8348", 0x72EF, k834x, 16, 0},
    {"PXIe-8346", 0x73A2, k834x, 16, 0},
    {"PXIe-8348", 0x73A1, k834x, 16, 0},
    {"QRT-5531", 0x743C, k832x, 8, 0},
    {"PXIe-8347", 0x7528, k834x, 16, 0},
    {"PXIe-8349", 0x7529, k834x, 16, 0},
    {"PXIe-8342", 0x752A, k834x, 8, 0},
    {"PXI-8315", 0x763C, k831x, 4, 0},
    {"USB-8301", 0x744F, k830x, 4, 1},
    {"USB-8302", 0x73D1, k830x, 5, 0},
    {"USB-830x Loader", 0x7317, k830xLoader, 0, 0},
};
// clang-format on

}  // namespace

std::span<const tModel> allModels() { return kModels; }

const tModel* findModel(std::string_view name) {
  const auto* found = std::ranges::find(kModels, name, &tModel::name);
  return found == std::end(kModels) ? nullptr : found;
}

}  // namespace nKVEMU100
