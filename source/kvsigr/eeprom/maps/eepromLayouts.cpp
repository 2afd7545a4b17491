#include "kvsigr/eeprom/maps/eepromLayouts.h"

#include <array>
#include <string_view>

#include "kvsigcaps/tDeviceCaps.h"

namespace nKVSIGR100 {
namespace {

struct tLayoutRow {
  uint32_t id;
  std::array<uint32_t, 4> values;  // by tEEPROMLayout
};

// clang-format off
constexpr tLayoutRow kLayoutRows[] = {
    //                                   831x Tessera   8347 Lumabox
    {0,                                {0x80000000, 0x80000000, 0x80000000, 0x80000000}},
    {kLayoutImageSize,                 {  512,  2048,  4096,  2048}},
    {2,                                {  192,  1536,  3072,    40}},
    {3,                                {    0,     0,     0,     0}},
    {kLayoutSelfAreaBase,              {   44,    44,    44,    44}},
    {kLayoutExternalAreaBase,          {  256,   832,  1596,   112}},
    {kLayoutAreaLength,                {  212,   788,  1552,    68}},
    {kLayoutUserStringAddress,         {   32,    32,    32,    32}},
    {kLayoutUserStringSize,            {   10,    10,    10,    10}},
    {kLayoutUserStringCharacters,      {    4,     4,     4,     4}},
    {kLayoutPasswordAddress,           {   12,    12,    12,    12}},
    {kLayoutPasswordSize,              {   10,    10,    10,    10}},
    {kLayoutPasswordCharacters,        {    4,     4,     4,     4}},
    {kLayoutVendorCodeAddress,         {   22,    22,    22,    22}},
    {kLayoutVendorCodeSize,            {   10,    10,    10,    10}},
    {kLayoutVendorCodeCharacters,      {    4,     4,     4,     4}},
    {kLayoutDateOffset,                {    0,     0,     0,     0}},
    {kLayoutTemperatureOffset,         {    8,     8,     8,     8}},
    {kLayoutTemperatureSize,           {    4,     4,     4,     4}},
    {kLayoutAreaWordOffset,            {   12,    12,    12,    12}},
    {kLayoutAreaWordSize,              {    4,     4,     4,     4}},
    {kLayoutFirstReferenceAddress,     {   16,  1620,     0,    16}},
    {kLayoutSecondReferenceAddress,    {  504,  1624,     0,    16}},
    {kLayoutReferenceSize,             {    4,     4,     4,     4}},
    {kLayoutAIGainWordsOffset,         {   20,    20,     0,    20}},
    {kLayoutAIOffsetWordsOffset,       {   44,    44,    12,    24}},
    {26,                               {   48,    48,    24,     8}},
    {27,                               {   20,    20,     0,    20}},
    {kLayoutAOGainWordsOffset,         {  116,  1652,     0,    60}},
    {kLayoutAOOffsetWordsOffset,       {  128,  1652,     0,    64}},
    {30,                               {   48,    48,     0,     8}},
    {31,                               {  116,  1652,     0,    60}},
    {kLayoutReferenceOffset,           {   16,    16,    16,    16}},
    {33,                               {    0,     0,     0,     0}},
    {kLayoutDateSize,                  {    8,     8,     8,     8}},
    {35,                               {    3,     3,     3,     1}},
    {36,                               {    1,     1,     1,     1}},
    {37,                               {    1,     0,     1,     1}},
    {38,                               {   10,    10,     1,    10}},
    {kLayoutAIChannelStride,           {   48,    48,    24,     8}},
    {kLayoutAOChannelStride,           {   24,    24,     0,     8}},
    {kLayoutSelfAreaHeaderLength,      {    0,     0,    16,     0}},
    {kLayoutExternalAreaHeaderLength,  {    0,     0,    48,     0}},
    {kLayoutACBlockOffset,             {    0,     0,     0,     0}},
    {kLayoutDCBlockOffset,             {    0,     0,   768,     0}},
    {kLayoutHighRateBankOffset,        {    0,     0,   384,     0}},
    {kLayoutHighRateReferenceStep,     {    0,     0,     8,     0}},
    {kLayoutDCReferenceStep,           {    0,     0,    16,     0}},
    {kLayoutACReferenceStep,           {    0,     0,     0,     0}},
    {kLayoutSecondGroupReferenceStep,  {    0,     0,     4,     0}},
    {kLayoutFlagByteAddress,           {    0,     0,     0,     2}},
};
// clang-format on

constexpr bool rowsAreIndexedByID() {
  uint32_t index = 0;
  for (const tLayoutRow& row : kLayoutRows) {
    if (row.id != index++) return false;
  }
  return true;
}
static_assert(rowsAreIndexedByID());

bool namesCalMap8347(const tCalibrationDescriptor* descriptor) {
  return descriptor && descriptor->calibrationMapClassName &&
         std::string_view(descriptor->calibrationMapClassName) == kEEPROMCalMap8347ClassName;
}

}  // namespace

tEEPROMLayout getEEPROMLayout(const tDeviceCaps& caps) {
  if (namesCalMap8347(caps.calibrationDescriptor)) return tEEPROMLayout::k8347;
  return caps.family == kFamily831x ? tEEPROMLayout::k831x : tEEPROMLayout::kTessera;
}

uint32_t getEEPROMLayoutProperty(tEEPROMLayout layout, uint32_t id) {
  return id < std::size(kLayoutRows) ? kLayoutRows[id].values[static_cast<size_t>(layout)] : 0;
}

uint32_t getEEPROMLayoutProperty(const tDeviceCaps* caps, uint32_t id, const tStatus2& status) {
  return caps && status.isNotFatal() ? getEEPROMLayoutProperty(getEEPROMLayout(*caps), id) : 0;
}

uint32_t getLumaboxEEPROMLayoutProperty(uint32_t id) { return getEEPROMLayoutProperty(tEEPROMLayout::kLumabox, id); }

}  // namespace nKVSIGR100
