#pragma once

#include "kvsigr/routing/tSharedTopography.h"

namespace nKVSIGR100 {

enum tBoardKind : size_t {
  kBoardPCI832x,
  kBoardPXI832x,
  kBoardFPGA832x,
  kBoardPXI831x,
  kBoardFPGA831x,
  kBoardFPGA831xEZK,
  kBoardPCI831x,
  kBoardPXI831xEKZ,
  kBoardLumabox,
  kBoardKindCount
};

inline constexpr std::array<std::string_view, kBoardKindCount> kTopographyClassNames = {
    "nPCI832x::tTopography", "nPXI832x::tTopography",      "nKV_832x_FPGA::tTopography",
    "nPXI831x::tTopography", "nKV_831x_FPGA::tTopography", "nKV_831x_EZKFPGA::tTopography",
    "nPCI831x::tTopography", "nPXI831xEKZ::tTopography",   "nLumabox::tTopography"};

// Lives from before the library's classes are registered until after they are withdrawn.
tSharedTopography& sharedTopography(tBoardKind kind);

// Hands the routing graph of one kind of board to the routing platform. An instance has no data of its own.
template <tBoardKind kind>
class tTopography final : public nKVRTU230::iReferenceCountingTopography {
  KV_CLASS_NAMED(kTopographyClassNames[kind], iReferenceCountingTopography);

  const nKVRTU210::tTopographyInformation* getTopographyInformation() const override {
    return sharedTopography(kind).information();
  }
  void addReference(int32_t& status) override { sharedTopography(kind).addReference(status); }
  void releaseReference(int32_t& status) override { sharedTopography(kind).releaseReference(status); }

  iCloneable* clone(int32_t& status) const override { return create<tTopography>(status).release(); }
  void writeExternal(nKVOBM100::iObjectWriter& /*writer*/, int32_t& /*status*/) const override {}
  void readExternal(nKVOBM100::iObjectReader& /*reader*/, int32_t& /*status*/) override {}
};

}  // namespace nKVSIGR100
