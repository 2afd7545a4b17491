/*
 * Checks how settings records are written to and read from an object stream. A table gives the
 * expected stream of each listed record as short tokens, and tStreamByHand turns a row into bytes,
 * either with the default values or with running numbers in their place. The parameterized tests
 * compare those bytes with what a record created by its class name writes, reads and clones, also
 * when memory runs out or the stream is cut. Separate tests tie field names to stream positions,
 * which bytes alone cannot show, and check how a record behaves when one of its vectors could not
 * be stored.
 */
#include <sstream>

#include "kvdrvfu/describeValues.h"
#include "kvobmu/tObjectStream.h"
#include "kvsigr/settings/allSettings.h"
#include "tests/support/status.h"

namespace nKVSIGR100 {
namespace {

using nKVOBM100::tObjectStream;
using nKVRTL100::iPrimitiveSettings;

// A record's stream before its runtime primitive id. A number is its type (b u8, h u16, i i32, u u32, f f64) and its
// default; "ref" is a primitive id, "vec" a vector of i32, "id" the identifier.
struct tLayout {
  const char* name;
  const char* stream;
};

// The tokens of a row stand in stream order. For tDACConfig8311Settings, "i3 u128 id" means an i32
// with default 3, a u32 with default 128 and then the identifier. A changed default, type or
// position in a record needs the same change here.
constexpr tLayout kLayouts[] = {
    {"tAIAOTimingArbitrator831xSettings",
     "u1 u1 u0 u0 ref u1125899906 f42.94967296 u1 ref b0 b0 u32 u128 u128 u256 f204800 f1000 u64 id "
     "f204800 ref i0 f26214400.2 i0 u1"},
    {"tAIChannelConfig8322Settings", "vec vec vec vec i0 h0 u1 id"},
    {"tADCConfig8322Settings", "i0 id"},
    {"tAnalogHWTrigger8322Settings", "u0 i0 u0 i0 i0 i0 id"},
    {"tDDS8322Settings", "u134217728 u0 u0 u0 u0 b0 ref id"},
    {"tEEPROM832xSettings", "id"},
    {"tFPGAUpdator8322Settings", "id"},
    {"tOverload8322Settings", "id"},
    {"tADCConfig831xSettings", "u256 b0 id ref"},
    {"tAIChannelConfig831xSettings", "vec vec vec vec vec vec vec i0 h0 u0 u0 u0 i0 u0 u0 u0 id ref"},
    {"tAIControllerSettings", "i0 i1 u0 u0 u1 u0 u0 u0 i0 u200 ref ref id ref"},
    {"tAIDivider831xSettings", "u0 u0 u0 u0 u2 u0 u0 u0 ref id ref"},
    {"tAnalogHWTrigger831xSettings", "i0 u0 i0 i0 i0 id ref"},
    {"tAOChannelConfig831xSettings", "vec vec vec vec i0 vec vec u0 u0 id"},
    {"tAOControllerSettings", "u400 u400 u5 u1 u1 u1 u1 u0 u0 i0 i0 i2 u0 ref ref id"},
    {"tAODivider831xSettings", "u0 u2 id"},
    {"tAOEventGeneratorSettings", "u0 id"},
    {"tAOInterpolationFilter8311Settings", "u1 i1 u0 id"},
    {"tDACConfig8311Settings", "i3 u128 id"},
    {"tDDS831xSettings", "id ref"},
    {"tEEPROM831xSettings", "id"},
    {"tFPGAUpdator831xSettings", "id"},
    {"tAIReadPropertyRetrieverSettings", "id ref"},
    {"tPLL831xSettings", "i0 id ref"},
    {"tPLLCalDAC831xSettings", "u0 u0 id ref"},
    {"tSyncPulseSettings", "u0 guid u0 id ref"},
    {"tAIDecimationFilterSettings", "u1 id ref"},
    {"tAIEventGeneratorSettings", "u0 u0 u200 id ref"},
    {"tRemotingCalibrationManagerSettings", "u0 guid text"},
};
// Adding or dropping a row has to be matched here, so a record cannot leave the tests unnoticed.
static_assert(std::size(kLayouts) == 29);

enum class tValues { kDefault, kDistinct };

class tStreamByHand {
 public:
  tStreamByHand(const tLayout& layout, tValues values) : distinct_(values == tValues::kDistinct) {
    // The table leaves out the closing runtime primitive id, so it is added here for each record.
    // Among the defaults it is 4294967295.
    add(std::string(layout.stream) + " ref");
  }

  const std::vector<uint8_t>& bytes() const { return stream_.bytes(); }

 private:
  void add(const std::string& tokens) {
    std::istringstream in(tokens);
    for (std::string token; in >> token;) addToken(token);
  }

  // Composite tokens expand through add until only numbers and texts are left: "id" becomes "guid
  // text u0", and "guid" then becomes four u32. With distinct values the digits in a token are
  // ignored, so "ref" also gets the next running number instead of 4294967295.
  void addToken(const std::string& token) {
    if (token == "id") return add("guid text u0");
    if (token == "guid") return add("u0 u0 u0 u0");
    if (token == "ref") return add("u4294967295");
    // The long text makes the stored name need memory of its own, which gives the allocation sweep
    // one more point to fail at.
    if (token == "text") return stream_.writeString(distinct_ ? "a name too long to be kept inline" : "", status_);
    // Distinct vectors have one to three elements. With next_ at 10, a leading vector gets 1 + 10
    // % 3 = 2 elements, 10 and 11; the vector after it starts at 12 and gets just one.
    if (token == "vec") return addVector(distinct_ ? 1 + next_ % 3 : 0);
    // The token's digits are parsed only for defaults. Both kinds of value travel as a double,
    // which holds any u32 exactly.
    addNumber(token[0], distinct_ ? next_++ : std::stod(token.substr(1)));
  }

  void addVector(uint32_t count) {
    stream_.writeU32(count, status_);
    for (uint32_t i = 0; i < count; ++i) add("i0");
  }

  // The casts need a value within the range of the type. Running numbers start at 10 and stay far
  // below 256 for the rows of the table, so even a u8 keeps them distinct.
  void addNumber(char type, double value) {
    if (type == 'b') stream_.writeU8(static_cast<uint8_t>(value), status_);
    if (type == 'h') stream_.writeU16(static_cast<uint16_t>(value), status_);
    if (type == 'i') stream_.writeI32(static_cast<int32_t>(value), status_);
    if (type == 'u') stream_.writeU32(static_cast<uint32_t>(value), status_);
    if (type == 'f') stream_.writeF64(value, status_);
  }

  bool distinct_;
  uint32_t next_ = 10;
  int32_t status_ = 0;
  tObjectStream stream_;
};

// Returns the record even when reading it failed, so a caller has to look at status as well as at
// the pointer.
tInstance<iPrimitiveSettings> readRecord(const tLayout& layout, std::span<const uint8_t> bytes, tStatus2& status) {
  auto record = newInstanceAs<iPrimitiveSettings>(std::string("nKVSIGR100::") + layout.name, status);
  tObjectStream stream(bytes);
  if (record) record->readExternal(stream, status.code());
  return record;
}

std::vector<uint8_t> streamOf(const iPrimitiveSettings& record) {
  tObjectStream stream;
  int32_t status = 0;
  record.writeExternal(stream, status);
  EXPECT_EQ(status, 0);
  return stream.bytes();
}

class SettingsRecord : public testing::TestWithParam<tLayout> {
 protected:
  const std::vector<uint8_t> filled = tStreamByHand(GetParam(), tValues::kDistinct).bytes();
};

TEST_P(SettingsRecord, WritesItsDefaults) {
  tStatus2 status;
  const auto record = newInstanceAs<iPrimitiveSettings>(std::string("nKVSIGR100::") + GetParam().name, status);
  ASSERT_OK(status);
  EXPECT_EQ(streamOf(*record), tStreamByHand(GetParam(), tValues::kDefault).bytes());
}

TEST_P(SettingsRecord, IsReadAndClonedWholeOrReportsTheLackOfMemory) {
  sweepAllocationFailures([&](tStatus2& status) {
    const auto record = readRecord(GetParam(), filled, status);
    const auto copy = record ? cloneAs<iPrimitiveSettings>(*record, status) : nullptr;
    // Two outcomes are allowed: no copy together with the out-of-memory status, or a record and a
    // copy that both write the full stream. A failed read still leaves record set, so the copy is
    // what tells the two apart.
    if (!copy) {
      EXPECT_STATUS(status, kStatusOutOfMemory);
      return;
    }
    EXPECT_EQ(streamOf(*record), filled);
    EXPECT_EQ(streamOf(*copy), filled);
    // The stream does not name the class, so equal bytes alone would not reveal a copy of the
    // wrong type.
    EXPECT_EQ(copy->getClass(status.code()), record->getClass(status.code()));
  });
}

TEST_P(SettingsRecord, FailsOnAStreamCutShort) {
  // Set up before the loop, so that it is destroyed after the last half-read record is gone.
  const tLeakCheck leakCheck;
  // Goes from the empty stream to one byte short of the whole, so the cut falls between fields as
  // well as inside them.
  for (size_t length = 0; length < filled.size(); ++length) {
    tStatus2 status;
    readRecord(GetParam(), std::span(filled).first(length), status);
    ASSERT_STATUS(status, kStatusObjectStreamEnded) << length;
  }
}

// The record's name becomes part of the test name, so gtest needs the names in the table to be
// unique and free of special characters.
INSTANTIATE_TEST_SUITE_P(, SettingsRecord, testing::ValuesIn(kLayouts),
                         [](const auto& info) { return info.param.name; });

// Numbers the given fields from 1 and checks that the stream, without its identifier, starts with them in that order.
template <class Record, class... Fields>
void expectOrder(Fields Record::*... fields) {
  // For tAIChannelConfig8322Settings, with four vectors before three numbers, the expected text is
  // "1 1 1 2 1 3 1 4 5 6 7 ". The record starts from its defaults, so fields that are not passed
  // keep them.
  Record record;
  std::string expected;
  int number = 0;
  // The comma fold below calls this from left to right, which makes the order of the arguments the
  // numbering.
  const auto assign = [&]<class Field>(Field& field) {
    ++number;
    // A vector is described by its count and then its elements, so one that holds only 5 adds "1 5
    // ".
    if constexpr (std::same_as<Field, tChannelVector>) {
      field = {number};
      expected += "1 ";
    } else {
      field = static_cast<Field>(number);
    }
    expected += std::to_string(number) + " ";
  };
  (assign(record.*fields), ...);

  tStatus2 status;
  std::string values = nKVRTL100::describeValues(record, status);
  // The identifier can stand between the numbered fields: in tAIAOTimingArbitrator831xSettings it
  // follows the 18th, and would break the run from 18 to 19. If the text lacks it, find returns
  // npos and erase throws std::out_of_range, so the test cannot pass by accident.
  const std::string identifier = "0 0 0 0 \"\" 0 ";
  values.erase(values.find(identifier), identifier.size());
  // Compares only the beginning, because fields that were not passed, such as the runtime
  // primitive id, may follow.
  EXPECT_EQ(values.substr(0, expected.size()), expected) << Record::___classID.name();
}

// A round trip also succeeds when reading and writing swap two fields of one type in the same way.
// Numbering the fields by name catches that, so a reordered record has to fail here even if its
// bytes still match the table.
TEST(SettingsFieldOrder, ClockChain) {
  using A = tAIAOTimingArbitrator831xSettings;
  expectOrder(&A::decimationFactor, &A::interpolationFactor, &A::ticksPer1250ns, &A::ticksPerMicrosecond,
              &A::ddsPrimitiveID, &A::tuningWord, &A::tuningFactor, &A::clockDivider, &A::dividerPrimitiveID,
              &A::syncPulseSourceUserSet, &A::externalTimebase, &A::maximumDecimation, &A::maximumInterpolation,
              &A::maximumClockDivider, &A::maximumOversamplingRatio, &A::maximumSampleRate, &A::minimumSampleRate,
              &A::oversamplingRatio, &A::sampleRate, &A::syncPulsePrimitiveID, &A::direction, &A::nominalTimebase,
              &A::referenceClockKind, &A::discreteRatesOnly);
  using D = tDDS8322Settings;
  expectOrder(&D::tuningWord, &D::filterDelay, &D::groupDelay2, &D::groupDelay1, &D::decimationDelay,
              &D::externalTimebase, &D::adcConfigPrimitiveID);
  using I = tAIDivider831xSettings;
  // The group delays come as 1, 2 here but as 2, 1 in the tDDS8322Settings record above.
  expectOrder(&I::filterDelay, &I::groupDelay1, &I::groupDelay2, &I::decimationDelay, &I::clockDivider,
              &I::dividerWord1, &I::dividerWord2, &I::dividerWord3, &I::adcConfigPrimitiveID);
  expectOrder(&tPLLCalDAC831xSettings::dacWord, &tPLLCalDAC831xSettings::freeRunning);
  expectOrder(&tSyncPulseSettings::delay);
}

TEST(SettingsFieldOrder, Channels) {
  using I = tAIChannelConfig831xSettings;
  expectOrder(&I::channelEnable, &I::internalChannel, &I::acCoupling, &I::iepeEnable, &I::iepeCurrentCode, &I::gainCode,
              &I::pseudoDifferential, &I::internalReferenceMode, &I::transferThreshold, &I::switch2A0E, &I::switch29FC,
              &I::packedSampleFormat, &I::calibrationRateBand, &I::switch2FB9, &I::analogTriggerDelay,
              &I::channel0ACWith2A0D);
  using O = tAOChannelConfig831xSettings;
  // A plain number stands between the vectors here, so the expected text is "1 1 1 2 1 3 1 4 5 1 6
  // 1 7 8 9 ".
  expectOrder(&O::channelEnable, &O::outputEnable, &O::gainCode, &O::pseudoDifferential, &O::reservedWord,
              &O::idleOutputEnable, &O::idleGainCode, &O::channelOptionFlag, &O::extraFlagValue);
  using C = tAIChannelConfig8322Settings;
  expectOrder(&C::channelEnable, &C::dcCoupling, &C::iepeEnable, &C::internalChannel, &C::internalSource,
              &C::transferThreshold, &C::channelConfigFlag);
}

TEST(SettingsFieldOrder, ControllersAndTriggers) {
  using I = tAIControllerSettings;
  expectOrder(&I::defaultTimingFlag, &I::finite, &I::controlWordA, &I::controlWordB, &I::controlWordC,
              &I::pretriggerSamples, &I::posttriggerSamples, &I::reservedWord, &I::transferMode, &I::samplePeriod,
              &I::eventGeneratorPrimitiveID, &I::transferPrimitiveID);
  using O = tAOControllerSettings;
  expectOrder(&O::partialChunkSamples, &O::chunkSize, &O::chunkCount, &O::controlWordA, &O::controlWordB,
              &O::controlWordC, &O::controlWordD, &O::controlWordE, &O::controlWordF, &O::onDemand, &O::continuous,
              &O::modeWord, &O::reservedWord, &O::eventGeneratorPrimitiveID, &O::transferPrimitiveID);
  expectOrder(&tAIEventGeneratorSettings::continuous);
  using T = tAnalogHWTrigger831xSettings;
  expectOrder(&T::enable, &T::sourceChannel, &T::conditionCode, &T::firstLevelCode, &T::secondLevelCode);
  using U = tAnalogHWTrigger8322Settings;
  // This record has windowFlag between enable and sourceChannel, which follow each other directly
  // in the 831x trigger.
  expectOrder(&U::enable, &U::windowFlag, &U::sourceChannel, &U::conditionCode, &U::firstLevelCode,
              &U::secondLevelCode);
}

// The count promises 4294967295 elements, about 16 GiB, but only one follows. Reading has to keep
// the 7 and end with the stream's error; an attempt to reserve by the announced count would show
// up as a failed allocation instead.
TEST(SettingsMemory, AnAnnouncedCountReservesNothing) {
  tObjectStream stream;
  tStatus2 status;
  stream.writeU32(0xFFFFFFFF, status.code());
  stream.writeI32(7, status.code());

  tAIChannelConfig8322Settings record;
  record.readExternal(stream, status.code());
  EXPECT_STATUS(status, kStatusObjectStreamEnded);
  EXPECT_EQ(record.channelEnable, tChannelVector{7});
  EXPECT_FALSE(record.allocationFailed());
}

TEST(SettingsMemory, AnAssignmentThatLostAVectorIsReportedByEveryOperation) {
  tAOChannelConfig831xSettings source;
  source.idleGainCode = {8, 17};
  tAOChannelConfig831xSettings record;
  {
    // The failure lasts only for this block. The operations below have memory again, so their
    // error has to come from what the record remembers about the lost vector.
    const tFailingAllocation failure(1);
    record = source;
  }

  tStatus2 status;
  // Starts with a warning, which the out-of-memory error has to replace.
  raise(status, 1);
  record.reportAllocationFailure(status);
  EXPECT_STATUS(status, kStatusOutOfMemory);
  tObjectStream stream;
  record.writeExternal(stream, status.clear().code());
  EXPECT_STATUS(status, kStatusOutOfMemory);
  // Nothing may be written, since a reader could not tell a record with a lost vector from one
  // whose vector was empty.
  EXPECT_TRUE(stream.bytes().empty());
  EXPECT_EQ(record.clone(status.clear().code()), nullptr);
  EXPECT_STATUS(status, kStatusOutOfMemory);
}

}  // namespace
}  // namespace nKVSIGR100
