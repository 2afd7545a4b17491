#include <array>

#include "kvsigcaps/tCapsList.h"
#include "kvsigr/eeprom/maps/eepromLayouts.h"
#include "kvsigr/eeprom/maps/iEEPROMCalMap.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

struct tMapKind {
  const char* className;
  uint32_t productID;
};

constexpr tMapKind k832x{"nKVSIGR100::tEEPROMCalMap832x", kProductPXI8322};
constexpr tMapKind k831x{"nKVSIGR100::tEEPROMCalMap831x", kProductPXI8311};
constexpr tMapKind kTessera{"nKVSIGR100::tEEPROMCalMap831x", kProductPXI8348};
constexpr tMapKind k8347{"nKVSIGR100::tEEPROMCalMap8347", kProductPXIe8347};
constexpr tMapKind kLumabox{"nKVSIGR100::tSIGLumaboxEEPROMCalMap", kProductUSB8301};

constexpr uint32_t kAI = 0, kAO = 1, kGain = 0, kOffset = 1;

tInstance<iEEPROMCalMap> mapOf(const tMapKind& kind) {
  tStatus2 status;
  auto map = newInstanceAs<iEEPROMCalMap>(kind.className, status);
  map->setLayoutDescriptor(getCapsByProductID(kind.productID, status), status);
  EXPECT_OK(status);
  return map;
}

TEST(CalibrationMaps, PlaceTheItemsOfBothAreas) {
  // Date, temperature, area word, coefficients, reference; password, vendor code, user string.
  using tAddresses = std::array<uint32_t, 8>;
  const struct {
    tMapKind kind;
    tAddresses self, external;
  } cases[] = {
      {k832x, {118, 126, 0, 54, 162, 130, 246, 38}, {230, 238, 0, 166, 162, 130, 246, 38}},
      {k831x, {44, 52, 56, 64, 60, 12, 22, 32}, {256, 264, 268, 276, 272, 12, 22, 32}},
      {kTessera, {44, 52, 56, 64, 60, 12, 22, 32}, {832, 840, 844, 852, 848, 12, 22, 32}},
      {k8347, {44, 52, 56, 44, 60, 12, 22, 32}, {1596, 1604, 1608, 1596, 1612, 12, 22, 32}},
      {kLumabox, {44, 52, 56, 64, 60, 12, 22, 32}, {112, 120, 124, 132, 128, 12, 22, 32}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind.productID);
    const auto map = mapOf(c.kind);
    const auto addresses = [&] {
      return tAddresses{map->getCalibrationDateAddress(), map->getCalibrationTemperatureAddress(),
                        map->getAreaWordAddress(),        map->getCoefficientBlockAddress(),
                        map->getReferenceAddress(),       map->getPasswordAddress(),
                        map->getVendorSignatureAddress(), map->getStringFieldAddress()};
    };
    EXPECT_EQ(addresses(), c.self);
    map->selectArea(1);
    EXPECT_EQ(addresses(), c.external);
    map->selectArea(2);
    EXPECT_EQ(addresses(), c.self);
  }
}

TEST(CalibrationMaps, PlaceOrRefuseCoefficientWords) {
  // An address of 0 stands for a refusal.
  const struct {
    tMapKind kind;
    uint32_t direction, coefficient, channel, gainCode, mode, self, external;
  } cases[] = {
      {k832x, kAI, kGain, 3, 8, 37, 66, 178},      {k832x, kAI, kOffset, 3, 8, 38, 98, 210},
      {k832x, kAI, kOffset, 3, 8, 37, 268, 300},   {k832x, kAO, 5, 0, 99, 36, 86, 198},
      {k831x, kAI, kGain, 1, 8, 38, 120, 332},     {k831x, kAI, kGain, 0, 11, 37, 64, 276},
      {k831x, kAI, kGain, 0, 9, 38, 68, 280},      {k831x, kAI, kGain, 0, 7, 38, 76, 288},
      {k831x, kAI, kGain, 0, 6, 38, 76, 288},      {k831x, kAI, kOffset, 0, 5, 38, 104, 316},
      {k831x, kAI, kOffset, 0, 4, 38, 104, 316},   {k831x, kAI, kOffset, 3, 3, 38, 252, 464},
      {k831x, kAO, kOffset, 1, 14, 38, 196, 408},  {k831x, kAO, kGain, 0, 11, 38, 164, 376},
      {k831x, kAO, kGain, 1, 8, 38, 192, 404},     {k831x, kAI, kGain, 0, 10, 38, 0, 0},
      {k831x, kAO, kGain, 0, 9, 38, 0, 0},         {k831x, kAI, 2, 0, 8, 38, 0, 0},
      {k831x, 2, kGain, 0, 8, 38, 0, 0},           {kTessera, kAI, kOffset, 15, 3, 38, 828, 1616},
      {k8347, kAI, kGain, 0, 8, 38, 828, 2412},    {k8347, kAI, kGain, 0, 7, 37, 63, 1647},
      {k8347, kAI, kOffset, 2, 5, 37, 126, 1710},  {k8347, kAI, kOffset, 15, 3, 36, 1209, 2793},
      {k8347, kAO, kGain, 0, 8, 38, 0, 0},         {k8347, kAI, kGain, 0, 4, 38, 0, 0},
      {kLumabox, kAI, kGain, 1, 8, 38, 72, 140},   {kLumabox, kAI, kGain, 1, 11, 37, 72, 140},
      {kLumabox, kAI, kOffset, 2, 8, 37, 84, 152}, {kLumabox, kAI, kOffset, 2, 8, 38, 188, 188},
      {kLumabox, kAO, kGain, 0, 8, 38, 104, 172},  {kLumabox, kAO, kOffset, 1, 8, 38, 116, 184},
      {kLumabox, kAI, kOffset, 0, 9, 38, 0, 0},    {kLumabox, kAO, kGain, 0, 11, 38, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const auto map = mapOf(c.kind);
    for (const uint32_t expected : {c.self, c.external}) {
      tStatus2 status;
      EXPECT_EQ(map->getCoefficientAddress(c.direction, c.coefficient, c.channel, c.gainCode, c.mode, status),
                expected);
      EXPECT_STATUS(status, expected ? 0 : kStatusInvalidInternalArgument);
      raise(status, kStatusGenericFailure);
      EXPECT_EQ(map->getCoefficientAddress(c.direction, c.coefficient, c.channel, c.gainCode, c.mode, status), 0U);
      map->selectArea(1);
    }
  }
}

TEST(CalibrationMaps, NeedTheirRecordForCoefficients) {
  for (const tMapKind& kind : {k831x, k8347}) {
    tStatus2 status;
    const auto map = newInstanceAs<iEEPROMCalMap>(kind.className, status);
    map->selectArea(1);
    EXPECT_EQ(map->getCoefficientAddress(kAI, kGain, 0, 8, 38, status), 0U);
    EXPECT_STATUS(status, kStatusMissingCollaborator);
  }
}

TEST(CalibrationMaps, The8347KeepsItsBankAcrossAreasAndRefusals) {
  const auto map = mapOf(k8347);
  tStatus2 status, refused;
  map->selectCoefficientBank(2, status);
  map->selectCoefficientBank(3, refused);
  EXPECT_STATUS(refused, kStatusInvalidInternalArgument);
  map->selectArea(1);
  EXPECT_EQ(map->getCoefficientAddress(kAI, kGain, 0, 8, 37, status), 1644U + 384);
  map->selectCoefficientBank(1, status);
  EXPECT_EQ(map->getCoefficientAddress(kAI, kGain, 0, 8, 37, status), 1644U);
}

TEST(CalibrationMaps, OnlyThe8347KeepsReferencesApart) {
  const auto map = mapOf(k8347);
  uint32_t expected = 1612;
  for (const uint32_t mode : {37, 38}) {
    for (const double rate : {102400.0, 102400.5}) {
      for (const int32_t flag : {0, 8}) {
        EXPECT_EQ(map->getReferenceAddressForRate(mode, rate, flag), expected);
        expected += 4;
      }
    }
  }
  EXPECT_EQ(mapOf(k831x)->getReferenceAddressForRate(38, 204800.0, 1), 60U);
  EXPECT_EQ(mapOf(k832x)->getReferenceAddressForRate(38, 204800.0, 1), 162U);
}

TEST(EEPROMLayouts, FollowTheRecord) {
  tStatus2 status;
  const auto property = [&](const tMapKind& kind, uint32_t id) {
    return getEEPROMLayoutProperty(getCapsByProductID(kind.productID, status), id, status);
  };
  EXPECT_EQ(property(k831x, kLayoutImageSize), 512U);
  EXPECT_EQ(property(k831x, kLayoutSecondReferenceAddress), 504U);
  EXPECT_EQ(property(k831x, 41), 0U);
  EXPECT_EQ(property(kTessera, kLayoutFirstReferenceAddress), 1620U);
  EXPECT_EQ(property(k8347, kLayoutImageSize), 4096U);
  EXPECT_EQ(property(k8347, 50), 0U);
  EXPECT_EQ(getLumaboxEEPROMLayoutProperty(kLayoutFlagByteAddress), 2U);
  EXPECT_EQ(getLumaboxEEPROMLayoutProperty(51), 0U);
}

}  // namespace
}  // namespace nKVSIGR100
