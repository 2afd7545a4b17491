/*
 * Checks the range initializers against the table in kExpectedSettings, creating each one by its
 * class name instead of linking to its type. The table is parsed once into rows per class, and a
 * provider builds one attribute of the right type for each row, marked as already in use. An
 * initializer then runs on that provider and is gone before the attributes are inspected. Since
 * the attributes describe themselves in the notation of the table, a comparison of texts covers
 * default, range kind and allowed values at once.
 */
#include <cfloat>
#include <iterator>
#include <map>
#include <sstream>

#include "kvacqfu/attributeAccess.h"
#include "kvacqfu/iAttributeRangeInitializer.h"
#include "kvacqfu/tAttribute.h"
#include "kvdiagu/tStatus2Description.h"
#include "tests/kvsigx/ranges/expectedSettings.h"
#include "tests/support/status.h"

namespace {

using namespace nKVEXL200;

struct tExpectedRow {
  tAttributeID id;
  std::string type;
  std::string setting;
};
using tExpectedRows = std::vector<tExpectedRow>;

std::string className(const std::string& family, const std::string& group) {
  return "nKVSIGX100::" + family + "::t" + group + "AttributeRangeInitializer";
}

std::vector<std::string> wordsOf(const std::string& text) {
  std::istringstream stream(text);
  return {std::istream_iterator<std::string>(stream), {}};
}

// A line without a bar holds for every family of its group.
bool rowHoldsFor(const std::string& line, const std::string& family) {
  const size_t bar = line.find(" | ");
  if (bar == std::string::npos) return true;
  const auto names = wordsOf(line.substr(bar + 3));
  // A leading "not" inverts the result. For "not n8315 n834x4Gain", n832x is not found, so false
  // != true gives true, while n8315 is found and true != true gives false.
  return (std::ranges::count(names, family) != 0) != (names.front() == "not");
}

std::map<std::string, tExpectedRows> expectedRowsByClass() {
  std::map<std::string, tExpectedRows> classes;
  std::string group;
  std::vector<std::string> families;
  std::istringstream lines(kExpectedSettings);
  for (std::string line; std::getline(lines, line);) {
    if (line.empty()) continue;
    if (line.front() != ' ') {
      group = line.substr(0, line.find(':'));
      // The extra 1 steps over the colon, so a group line needs no space before it.
      families = wordsOf(line.substr(group.size() + 1));
      continue;
    }
    tExpectedRow row;
    std::istringstream fields(line.substr(0, line.find(" | ")));
    // Only the id is read as hexadecimal. The rest of the line stays text, so "187F i32 10100 in
    // {10100}" leaves "10100 in {10100}" as the setting, spaces included, and must match what
    // settingOf writes.
    std::getline(fields >> std::hex >> row.id >> row.type >> std::ws, row.setting);
    for (const auto& family : families) {
      // Rows keep the order of the table, which is why some ids stand there twice: 2A0D comes
      // before 2A0E for n8301, but after it for n834x2Gain.
      if (rowHoldsFor(line, family)) classes[className(family, group)].push_back(row);
    }
  }
  return classes;
}

std::string textOf(double value) { return nKVDIAG100::toText(value); }
std::string textOf(std::integral auto value) { return std::to_string(value); }
std::string textOf(std::u16string_view value) { return '"' + narrowASCII(value) + '"'; }

template <class T>
std::string textOf(std::span<const T> values) {
  std::string text;
  // Strings are written with their quotes, so even an empty first entry leaves the text non-empty
  // and the next one still gets its comma.
  for (const T& value : values) text += (text.empty() ? "" : ", ") + textOf(value);
  return '{' + text + '}';
}
std::string textOf(const tStringList& values) { return textOf(std::span(values)); }

template <class T>
std::string allowedValuesOf(const tAttribute<T>& attribute) {
  if constexpr (std::is_arithmetic_v<T>) {
    tStatus2 status;
    // The casts below check nothing, so the range object has to tell how the flyweight is laid
    // out. An arithmetic attribute that does not use the shared continuous range is read as a
    // discrete list, and so is a string.
    if (attribute.range == tRangeFactory::getRangeInstancePtr(tContinuousRangeFlyweight<T>{}, status)) {
      const auto [low, high] = *static_cast<const tContinuousRangeFlyweight<T>*>(attribute.flyweight);
      // Both ends must be at the limit to count as "finite"; a range that starts at 0 is written
      // with its bounds.
      return low == -DBL_MAX && high == DBL_MAX ? "finite" : '[' + textOf(low) + ", " + textOf(high) + ']';
    }
  }
  using tEntry = std::conditional_t<std::is_arithmetic_v<T>, T, const char16_t*>;
  const auto& list = *static_cast<const tDiscreteRangeFlyweight<tEntry>*>(attribute.flyweight);
  return textOf(std::span(list.values, list.count));
}

// Owns attributes that have been in use, and notes the ids that it is asked for.
class tProvider : public iAttributeProvider {
 public:
  // A type other than these six adds no attribute, and setting would then throw for that id.
  explicit tProvider(const tExpectedRows& rows) {
    for (const auto& row : rows) {
      if (row.type == "i32") add<int32_t>(row.id);
      if (row.type == "u32") add<uint32_t>(row.id);
      if (row.type == "u64") add<uint64_t>(row.id);
      if (row.type == "f64") add<double>(row.id);
      if (row.type == "string") add<tCaseInsensitiveBasicString>(row.id);
      if (row.type == "strings") add<tStringList>(row.id);
    }
  }

  template <class T>
  void add(tAttributeID id) {
    // An entry that exists is replaced, which lets a test swap in an attribute of another type
    // under the same id. The state and the applied flag set here are what an initializer has to
    // undo.
    owned[id] = {std::make_unique<tAttribute<T>>(id), settingOf<T>};
    owned[id].attribute->state = kAttributeStateUserSet;
    owned[id].attribute->applied = true;
  }

  tAttributeBase* getAttributeVariant(tAttributeID, uint32_t, tStatus2&) override { return nullptr; }
  tAttributeBase* getAttribute(tAttributeID id, tStatus2& status) override {
    // The id is noted before the lookup, so requests that fail or find nothing count too.
    asked.push_back(id);
    if (id == failingID) raise(status, kStatusNotAvailable);
    return owned.contains(id) ? owned[id].attribute.get() : nullptr;
  }

  std::string setting(tAttributeID id) { return owned.at(id).describe(*owned.at(id).attribute); }

  struct tEntry {
    std::unique_ptr<tAttributeBase> attribute;
    // Keeps the type that the base pointer has lost; it must come from the same T as the
    // attribute.
    std::string (*describe)(const tAttributeBase&);
  };
  std::map<tAttributeID, tEntry> owned;
  std::vector<tAttributeID> asked;
  // No row has the id 0, so nothing fails until a test sets this.
  tAttributeID failingID = 0;

 private:
  template <class T>
  static std::string settingOf(const tAttributeBase& untyped) {
    const auto& attribute = static_cast<const tAttribute<T>&>(untyped);
    // Both marks left by add must be gone. An initializer that set the default but left applied
    // true would still show up as "untouched".
    if (!attribute.isDefault() || attribute.applied) return "untouched";
    EXPECT_EQ(textOf(attribute.desiredValue), textOf(attribute.defaultValue));
    EXPECT_EQ(textOf(attribute.actualValue), textOf(attribute.defaultValue));
    return textOf(attribute.defaultValue) + (attribute.range ? " in " + allowedValuesOf(attribute) : "");
  }
};

// The initializer is destroyed on return. If none can be created, the provider stays as it was and
// only the status tells.
void run(const std::string& name, tProvider& provider, tStatus2& status) {
  if (const auto initializer = newInstanceAs<iAttributeRangeInitializer>(name, status)) {
    EXPECT_EQ(initializer->getClass(status.code()).getName(), name);
    initializer->initialize(provider, status);
  }
}

// Built before main from a compile-time constant, so it does not depend on the initialization
// order of other files.
const std::map<std::string, tExpectedRows> kClasses = expectedRowsByClass();

TEST(RangeInitializers, EachSetsItsFamilysValuesInOrder) {
  size_t settings = 0;
  size_t withoutRange = 0;
  for (const auto& [name, rows] : kClasses) {
    SCOPED_TRACE(name);
    tProvider provider(rows);
    tStatus2 status;
    run(name, provider, status);
    ASSERT_OK(status);

    std::vector<tAttributeID> order;
    for (const auto& row : rows) {
      order.push_back(row.id);
      EXPECT_EQ(provider.setting(row.id), row.setting) << nKVACQA100::getAttributeName(row.id);
      withoutRange += row.setting.find(" in ") == std::string::npos;
    }
    EXPECT_EQ(provider.asked, order);
    settings += order.size();
  }
  // The rows drive the loop, so a table line lost in parsing would go unnoticed without these
  // totals. The classes are 10 for AIChannel, 8 for GeneralTiming, 7 for each of six groups and 2
  // for each of the three AO groups: 10 + 8 + 42 + 6 = 66.
  EXPECT_EQ(kClasses.size(), 66U);
  EXPECT_EQ(settings, 894U);
  EXPECT_EQ(withoutRange, 240U);
}

TEST(RangeInitializers, SkipWhatIsNotOwnedAndStopAtTheFirstError) {
  const std::string name = className("n831x", "AIDataTransfer");
  const struct {
    const char* what;
    void (*prepare)(tProvider&, tStatus2&);
    int32_t code;
  } cases[] = {
      {"not owned", [](tProvider& provider, tStatus2&) { provider.owned.erase(kAttributeAIWaitMode); }, 0},
      {"warning", [](tProvider&, tStatus2& status) { raise(status, 7); }, 7},
      {"wrong type", [](tProvider& provider, tStatus2&) { provider.add<double>(kAttributeAIWaitMode); }, -89000},
      {"provider fails", [](tProvider& provider, tStatus2&) { provider.failingID = kAttributeAIWaitMode; }, -50150},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    tProvider provider(kClasses.at(name));
    tStatus2 status;
    test.prepare(provider, status);
    run(name, provider, status);

    EXPECT_STATUS(status, test.code);
    EXPECT_EQ(provider.setting(kAttributeAIBufferSize), "10000");
    // The wait mode is the third of six rows. An error there ends the run after three requests,
    // while a warning or a missing attribute lets it go on to the last one.
    EXPECT_EQ(provider.asked.size(), test.code < 0 ? 3U : 6U);
    EXPECT_EQ(provider.setting(kAttributeHeldDeviceOption), test.code < 0 ? "untouched" : "1 in {1}");
    // The "not owned" case has no wait mode any more, and asking for its setting would throw.
    if (test.code < 0) {
      EXPECT_EQ(provider.setting(kAttributeAIWaitMode), "untouched");
    }
  }
}

// The initializer is gone by then, so this also shows that the ranges outlive it.
TEST(RangeInitializers, TheirRangesCheckLaterWrites) {
  const std::string name = className("n8302", "AnalogEdgeTrigger");
  tProvider provider(kClasses.at(name));
  tStatus2 status;
  run(name, provider, status);
  tAttributeBase& hysteresis = *provider.getAttribute(kAttributeStartTriggerAnalogEdgeHysteresis, status);

  // The range is [0, inf], so the largest double passes and the smallest step below zero tried
  // here does not.
  writeAttribute(hysteresis, DBL_MAX, status);
  EXPECT_OK(status);
  writeAttribute(hysteresis, -0.001, status);
  EXPECT_STATUS(status, -200077);
}

TEST(RangeInitializers, ReportEveryFailedAllocation) {
  const std::string name = className("n832x", "GeneralTiming");
  sweepAllocationFailures([&](tStatus2& status) {
    tProvider provider(kClasses.at(name));
    run(name, provider, status);
    if (status.isFatal()) {
      EXPECT_STATUS(status, -50352);
      return;
    }
    // A run that reports no failure must be complete; an allocation error that was swallowed would
    // leave a row unset and show here.
    for (const auto& row : kClasses.at(name)) EXPECT_EQ(provider.setting(row.id), row.setting);
  });
}

}  // namespace
