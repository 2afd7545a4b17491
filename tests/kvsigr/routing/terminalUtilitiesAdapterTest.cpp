/*
 * Checks that the adapter passes each operation on to the terminal utilities it wraps, and that an
 * error already in the status stops it from doing so. A spy behind the adapter writes a line per
 * call into a list owned by the test. The same sequence of calls runs once under a warning and
 * once under an error, and the list, the returned values and the status are compared for both.
 */
#include "kvsigr/routing/tRTUTerminalUtilitiesImpl.h"
#include "tests/support/status.h"

namespace nKVPATHR000 {
namespace {

using nKVRTL100::tControlOperation;
using tCalls = std::vector<std::string>;
using tName = tCaseInsensitiveBasicString;
using tWords = std::array<uint64_t, 2>;

// Notes each call whatever the status holds, as its place in the interface and its arguments. Untyped ones are texts.
struct tSpy : nKVRTU220::iTerminalUtilities {
  explicit tSpy(tCalls& calls) : calls(calls) {}

  tName& qualifyTerminalName(std::u16string_view, const tGUID&, tName& qualified, tStatus2&) const override {
    note("1");
    return qualified;
  }
  tName& qualifyTerminalName(std::string_view, const tGUID&, tName& qualified, tStatus2&) const override {
    note("2");
    return qualified;
  }
  void resolveTerminal(std::u16string_view, const tGUID&, tGUID&, tString&, tStatus2&) const override { note("3"); }
  void reservedOperation4(const void* a, const void* b, const void* c, tStatus2&) const override {
    note("4", {a, b, c});
  }
  uint32_t isSameTerminal(std::u16string_view, std::u16string_view, const tGUID&, tStatus2&) const override {
    note("5");
    return 5;
  }
  // The output pointer comes back as the result, as from the adapter itself under an error, so the
  // call list is what tells the two cases apart.
  void* reservedOperation6(const void* a, const void* b, void* output, uint32_t flag, tStatus2&) const override {
    note("6", {a, b, output, flag ? "+" : "-"});
    return output;
  }
  void* reservedOperation7(const void* a, const void* b, void* output, uint32_t flag, tStatus2&) const override {
    note("7", {a, b, output, flag ? "+" : "-"});
    return output;
  }
  uint64_t reservedOperation8(const void* a, const void* b, const tWords& words, tStatus2&) const override {
    note("8", {a, b});
    // Returns the first word, whereas the adapter answers with the second when it does not
    // forward. The test passes {81, 82} to tell them apart.
    return words[0];
  }
  tControlOperation reservedOperation9(const void* a, const void* b, tStatus2&) const override {
    note("9", {a, b});
    return {9, 1};
  }
  void reservedOperation10(const void* a, tControlOperation operation, const void* c, tStatus2&) const override {
    // The temporary string lives until the end of the full expression, so its characters are still
    // valid while note reads them.
    note("10", {a, std::to_string(operation.primitiveID).c_str(), c});
  }
  uint64_t reservedOperation11(const void* a, const void* b, const void* c, tStatus2&) const override {
    note("11", {a, b, c});
    return 11;
  }

  // Appends the arguments to the call's number, so "4" with a, b and c becomes "4abc". The
  // pointers are read as text and must therefore point to null-terminated characters.
  void note(std::string call, std::initializer_list<const void*> arguments = {}) const {
    for (const void* argument : arguments) call += static_cast<const char*>(argument);
    calls.push_back(call);
  }

  // Belongs to the test, so the notes can be read while the spy is hidden behind the adapter.
  tCalls& calls;
};

TEST(TerminalUtilitiesAdapter, ForwardsEveryOperationUnlessTheStatusHoldsAnError) {
  const tLeakCheck leakCheck;
  // A positive code is a warning and lets calls through; a negative one is an error and blocks
  // them.
  for (const int32_t code : {kStatusWarningEndOfData, kStatusGenericFailure}) {
    tCalls calls;
    tStatus2 status;
    // The adapter takes over the released spy; the leak check outside the loop would notice if it
    // were not freed. The code is raised afterwards, so that the spy is created under a clean
    // status.
    const nInternal::tRTUTerminalUtilitiesImpl adapter(create<tSpy>(status, calls).release());
    raise(status, code);
    const bool forwards = code > 0;
    tGUID device;
    tName name;
    tString localName;
    char output[] = "o";

    EXPECT_EQ(&adapter.qualifyTerminalName(u"a", device, name, status), &name);
    EXPECT_EQ(&adapter.qualifyTerminalName("a", device, name, status), &name);
    adapter.resolveTerminal(u"a", device, device, localName, status);
    adapter.reservedOperation4("a", "b", "c", status);
    EXPECT_EQ(adapter.isSameTerminal(u"a", u"b", device, status), forwards ? 5U : 0U);
    EXPECT_EQ(adapter.reservedOperation6("a", "b", output, 1, status), static_cast<void*>(output));
    EXPECT_EQ(adapter.reservedOperation7("a", "b", output, 0, status), static_cast<void*>(output));
    EXPECT_EQ(adapter.reservedOperation8("a", "b", {81, 82}, status), forwards ? 81U : 82U);
    EXPECT_EQ(adapter.reservedOperation9("a", "b", status),
              (forwards ? tControlOperation{9, 1} : tControlOperation{0, 0}));
    adapter.reservedOperation10("a", {77, 1}, "c", status);
    EXPECT_EQ(adapter.reservedOperation11("a", "b", "c", status), forwards ? 11U : 0U);

    // The digits show which overload or operation was reached and the letters that the arguments
    // kept their order. In "6abo+" and "7abo-" the sign is the flag, passed as 1 and 0.
    const tCalls all{"1", "2", "3", "4abc", "5", "6abo+", "7abo-", "8ab", "9ab", "10a77c", "11abc"};
    EXPECT_EQ(calls, forwards ? all : tCalls());
    EXPECT_STATUS(status, code);
  }
}

}  // namespace
}  // namespace nKVPATHR000
