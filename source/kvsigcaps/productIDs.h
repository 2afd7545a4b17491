/*
 * Gives the numbers that identify device families, buses and products. The product ids must equal
 * what the driver reports, so changing one would keep its device from being recognised.
 */
#pragma once

#include <cstdint>

namespace nKVSIGR100 {

// A zero-initialised tFamily reads as kFamily831x, not as unset.
enum tFamily : uint32_t {
  kFamily831x = 0,  // With the PXI-8315.
  kFamily832x = 1,  // With the QRT-5531.
  kFamily834x = 2,  // The Tessera boards and the 8347 group.
  kFamily830x = 3,  // The Lumabox USB devices and their firmware loader.
};

// No enumerator is 0, so a zero-initialised tBus names no bus.
enum tBus : uint32_t {
  kBusPCI = 2,
  kBusPXI = 3,
  kBusPXIExpress = 4,
  kBusUSB = 5,
};

// The product ids, as the driver reports them.
inline constexpr uint32_t kProductPXI8322 = 0x2EB0;
inline constexpr uint32_t kProductPXI8322XRA = 0x24F0;
inline constexpr uint32_t kProductPCI8322 = 0x19C0;
inline constexpr uint32_t kProductPCI8322XRA = 0x2510;
inline constexpr uint32_t kProductPCI8324 = 0x2470;
inline constexpr uint32_t kProductPCI8324XRA = 0x2520;
// An id's value does not reveal the family: this one lies between the two PXI-8322 ids, 0x24F0 and
// 0x2EB0. Bus and variant matter as well, which gives the 8311 five ids.
inline constexpr uint32_t kProductPXI8311 = 0x28A0;
inline constexpr uint32_t kProductPXI8311eKZ = 0x7273;
inline constexpr uint32_t kProductPXI8311TEDS = 0x7342;
inline constexpr uint32_t kProductPXI8311eKZTEDS = 0x7370;
inline constexpr uint32_t kProductPCI8311 = 0x716F;
inline constexpr uint32_t kProductPXI8312 = 0x707E;
inline constexpr uint32_t kProductPXI8312eKZ = 0x7274;
inline constexpr uint32_t kProductPCI8312 = 0x7170;
inline constexpr uint32_t kProductPXI8346 = 0x72F0;
inline constexpr uint32_t kProductPXI8345 = 0x7359;
inline constexpr uint32_t kProductPXI8348 = 0x72EF;
inline constexpr uint32_t kProductPXIe8346 = 0x73A2;
inline constexpr uint32_t kProductPXIe8348 = 0x73A1;
inline constexpr uint32_t kProductQRT5531 = 0x743C;
inline constexpr uint32_t kProductPXIe8347 = 0x7528;
inline constexpr uint32_t kProductPXIe8349 = 0x7529;
inline constexpr uint32_t kProductPXIe8342 = 0x752A;
inline constexpr uint32_t kProductPXI8315 = 0x763C;
inline constexpr uint32_t kProductUSB8301 = 0x744F;
inline constexpr uint32_t kProductUSB8302 = 0x73D1;
// The loader has an id apart from those of the 8301 and 8302.
inline constexpr uint32_t kProductUSB830xLoader = 0x7317;

}  // namespace nKVSIGR100
