/*
 * Compares the answers a driver client gives to attribute requests with tables of expected text,
 * on emulated boards. A tDevice attaches a client to one board and fetches its attribute
 * interface; ask() then sends one request and turns the variant that comes back, or the status
 * code if it failed, into a string, so that numbers, lists and refusals share one table. The
 * status is cleared at the start of ask(), which keeps a refusal from spoiling the next question.
 * Further tests cover the choice of channel, the contents of the error report, the one value that
 * costs a request to the hardware, and lists cut short by a failed allocation.
 */
#include <sstream>

#include "emulator/tDriver.h"
#include "kvacqfu/device/iDeviceAttributes.h"
#include "kvdiagu/tStatus2Description.h"
#include "tests/kvsigr/driver/fixtures.h"

namespace {

using nKVDVL100::iDeviceAttributes;

// The status code in the form ask() returns it, so that a refusal is compared like any other
// answer.
constexpr const char* kRefused = "-200197";

// A value with its type: "1u", "2.5", "i32 1 2", "f64 0.5" or "names a b". Numbers have six significant digits.
struct tPrinter {
  void operator()(uint32_t value) { out << value << 'u'; }
  // Default stream formatting is part of the expected text: 204800 stays as it is, but 10000000
  // has more than six digits and becomes 1e+07.
  void operator()(double value) { out << value; }
  void operator()(const tVector<int32_t>& list) { print("i32", list); }
  void operator()(const tVector<double>& list) { print("f64", list); }
  void operator()(const tVector<tCaseInsensitiveBasicString>& names) {
    out << "names";
    for (const auto& name : names) out << ' ' << narrowASCII(name);
  }
  // std::visit needs an overload for each type the variant can hold. Being a template, this one is
  // an exact match, so a bool or an int32_t would land here and fail the comparison, not slip
  // through as a converted double.
  void operator()(const auto&) { out << "another type"; }

  void print(const char* type, const auto& list) {
    out << type;
    for (const auto item : list) out << ' ' << item;
  }

  std::ostringstream out;
};

class tDevice {
 public:
  // The loader's own client has no attributes, so it gets that of the other USB devices.
  explicit tDevice(std::string_view model, bool simulated = false) : board(model) {
    // Comes before the attach, so the client meets the flag from its first request on.
    board->setSimulated(simulated);
    if (model == "USB-830x Loader") {
      client_ = newInstanceAs<nKVRTL120::iDriverClient>("nKVSIGR100::tSIGLumaboxConfluxDriverClient", status);
      client_->attachDevice(board.proxy(), status);
    } else {
      client_ = board.attachClient(status);
    }
    attributes = nKVRTL120::getInterfaceAs<iDeviceAttributes>(*client_, status);
    // Drops what the attach has sent, so that the log holds just the requests caused by questions.
    board->clearLog();
  }

  // The answer, or the status code.
  std::string ask(uint32_t id, const char16_t* selector = u"") {
    nKVVALL100::tAnyValue answer;
    attributes->getAttribute(id, selector, answer, status.clear());
    tPrinter printer;
    // The printer is passed as an lvalue, so the text gathers in its own stream and not in that of
    // a copy.
    std::visit(printer, answer.getContent());
    return status.isSuccess() ? printer.out.str() : std::to_string(status.getCode());
  }

  // Members end in reverse order: the client goes first, while the status and the board it is
  // attached to still exist.
  const tTestBoard board;
  tStatus2 status;
  // Not owned here; usable as long as client_ lives.
  iDeviceAttributes* attributes;

 private:
  tInstance<nKVRTL120::iDriverClient> client_;
};

// The order of these models is the order of the answers in each row of kAnswers.
constexpr const char* kModels[] = {"PXI-8311", "PCI-8322", "PXI-8345", "USB-8301", "USB-830x Loader"};
constexpr const char* kModes = "i32 10178 10123";
constexpr const char* kTriggers = "i32 12491 12490";
constexpr const char* kCouplings = "i32 10050 10045";
constexpr const char* kPseudo = "i32 12529";
constexpr const char* kOutputLoopback =
    "names _external_channel _5Vref_vs_aignd _aignd_vs_aignd _ao0_vs_ao0neg _ao1_vs_ao1neg";

// clang-format off
constexpr struct {
  uint32_t id;
  // A model added to kModels needs an answer in every row, because an omitted one would be left as
  // a null pointer.
  std::array<const char*, std::size(kModels)> answers;
  // Stays empty for attributes of the whole device. The rows that name a channel mix upper and
  // lower case on purpose, as in "aI1", since case must not matter.
  const char16_t* selector = u"";
} kAnswers[] = {
    {0x233C, {"2u", "1u", "1u", "0u", kRefused}},
    {0x2984, {"1u", "1u", "1u", "1u", "1u"}},
    {0x2985, {"1u", "1u", "1u", "1u", "1u"}},
    {0x29F3, {"0u", "0u", "0u", "0u", "0u"}},
    {0x29F5, {"1u", "0u", "1u", "0u", kRefused}},
    {0x29F6, {"1e+07", kRefused, "1e+07", kRefused, kRefused}},
    {0x29F7, {"1u", "1u", "0u", "0u", "0u"}},

    {0x2987, {"i32 12491", kRefused, kRefused, "i32 12491", kRefused}},
    {0x2996, {"1u", kRefused, kRefused, "1u", kRefused}},
    {0x2997, {"204800", kRefused, kRefused, "96000", kRefused}},
    {0x2998, {"1000", kRefused, kRefused, "800", kRefused}},
    {0x299B, {"f64 -0.1 0.1 -1 1 -10 10", kRefused, kRefused, "f64 -3.5 3.5", kRefused}},
    {0x299D, {"f64 -40 -20 0", kRefused, kRefused, "f64 0", kRefused}},
    {0x2FDD, {kModes, kRefused, kRefused, kModes, kRefused}},

    {0x2986, {kTriggers, kTriggers, kTriggers, kTriggers, kTriggers}},
    {0x298C, {"204800", "102400", "204800", "102400", kRefused}},
    {0x298D, {"204800", "102400", "204800", "102400", kRefused}},
    {0x298E, {"31.25", "1000", "100", "1000", kRefused}},
    {0x298F, {"1u", "1u", "1u", "1u", "1u"}},
    {0x2990, {"f64 -0.316228 0.316228 -1 1 -3.16228 3.16228 -10 10 -31.6228 31.6228 -42.4 42.4",
              "f64 -10 10", "f64 -1 1 -10 10", "f64 -10 10", kRefused}},
    {0x2993, {"f64 30 20 10 0 -10 -20", "f64 0", "f64 20 0", "f64 0", kRefused}},
    {0x2994, {kCouplings, kCouplings, "i32 10050", kCouplings, kRefused}},
    {0x29CB, {"f64 0 0.004 0.01", "f64 0 0.004", "f64 0", "f64 0 0.0021", kRefused}},
    {0x2FDC, {kModes, kModes, kModes, kModes, kModes}},

    {0x2342, {"i32 10106 12529", kPseudo, kPseudo, kPseudo, kPseudo}, u"ai0"},
    {0x29A3, {"i32 10106 12529", kPseudo, kPseudo, kPseudo, kPseudo}, u"AO1"},
    {0x2FD8, {kOutputLoopback, "names _external_channel _5Vref_vs_aignd _aignd_vs_aignd",
              "names _external_channel _ref_sqwv_vs_aignd _aignd_vs_aignd", kOutputLoopback, kRefused}, u"aI1"},
};
// clang-format on

TEST(AttributeReflector, AnswersForAModelOfEachFamily) {
  for (size_t i = 0; i < std::size(kModels); ++i) {
    // One device answers its whole column, so a refused row is also shown not to disturb the rows
    // after it.
    tDevice device(kModels[i]);
    for (const auto& row : kAnswers) {
      EXPECT_EQ(device.ask(row.id, row.selector), row.answers[i]) << kModels[i] << ", id " << std::hex << row.id;
    }
  }
}

TEST(AttributeReflector, TheUSB8302HasAWideInputAndNoOutput) {
  tDevice device("USB-8302");
  EXPECT_EQ(device.ask(0x2990), "f64 -40 40");
  EXPECT_EQ(device.ask(0x2993), "f64 -20");
  EXPECT_EQ(device.ask(0x2997), kRefused);
}

TEST(AttributeReflector, RefusesEveryOtherIDAndNamesItWithTheDevice) {
  tDevice device("PXI-8311");
  for (uint32_t id = 0x2300; id < 0x3000; ++id) {
    if (std::ranges::any_of(kAnswers, [&](const auto& row) { return row.id == id; })) continue;
    // ai0 is a channel this model has, so the refusal must be due to the id and not to the
    // selector.
    ASSERT_EQ(device.ask(id, u"ai0"), kRefused) << id;
  }
  // The status still describes the last request, for id 0x2FFF, which is the 12287 at the end of
  // the report.
  const auto items = device.status.getDescription()->items();
  ASSERT_EQ(items.size(), 2U);
  EXPECT_EQ(items[0].tag, 1);
  EXPECT_TRUE(items[0].value->isEqual(nKVDIAG100::tGUIDReportable(device.board.guid()), tStatus2().clear()));
  EXPECT_TRUE(reportOf(device.status).ends_with("; 43=#12287"));
}

TEST(AttributeReflector, AChannelAttributeNeedsAChannelOfItsKind) {
  tDevice device("PXI-8311");
  // In turn: no channel, an incomplete name, a channel of the other direction, and an input with
  // the device's name in front.
  for (const char16_t* selector : {u"", u"a", u"ao0", u"Dev1/ai0"}) {
    EXPECT_EQ(device.ask(0x2342, selector), kRefused);
    EXPECT_EQ(device.ask(0x2FD8, selector), kRefused);
  }
  EXPECT_EQ(device.ask(0x29A3, u"ai0"), kRefused);
  // This attribute belongs to the whole device, so the selector makes no difference: the table has
  // the same 31.25 without one.
  EXPECT_EQ(device.ask(0x298E, u"ai0"), "31.25");
}

TEST(AttributeReflector, OnlyARealUSBDeviceIsAskedForItsRateOption) {
  for (const bool simulated : {false, true}) {
    // Neither a simulated USB device nor a real PXI board may send a request for this answer.
    tDevice device(simulated ? "USB-8301" : "PXI-8311", simulated);
    EXPECT_EQ(device.ask(0x2997), simulated ? "102400" : "204800");
    EXPECT_EQ(device.board.takeCodes(), tCodes{});
  }
  tDevice device("USB-8301");
  // The table has 96000 for this model with the option left alone; setting it to 1 gives 102400,
  // and the request with code 29 shows that the device was asked.
  device.board->part<nKVEMU100::tDriver>().rateOption = 1;
  EXPECT_EQ(device.ask(0x2997), "102400");
  EXPECT_EQ(device.board.takeCodes(), tCodes{29});
  // If the option cannot be read, the failure must come through in place of a rate.
  device.board->failRequest(1);
  EXPECT_EQ(device.ask(0x2997), std::to_string(kStatusBoardFailure));
}

TEST(AttributeReflector, NeverPassesOffPartOfAListAsTheWhole) {
  // Created outside the sweep, so that the failures strike the reading of the lists and not the
  // attach.
  const tDevice device("PXI-8311");
  sweepAllocationFailures([&](tStatus2& status) {
    using nKVDVL100::getDeviceAttribute;
    const auto ranges = getDeviceAttribute<tVector<double>>(*device.attributes, 0x2990, u"", status);
    const auto names =
        getDeviceAttribute<tVector<tCaseInsensitiveBasicString>>(*device.attributes, 0x2FD8, u"ai0", status);
    // Running out of memory is an accepted end. Otherwise both lists must be complete: six ranges
    // make 12 limits, and the names are counted without empty ones, so a name that lost its text
    // is noticed too.
    if (status.getCode() == kStatusOutOfMemory) return;
    EXPECT_EQ(ranges.size(), 12U);
    EXPECT_EQ(std::ranges::count_if(names, [](const auto& name) { return !name.empty(); }), 5);
  });
}

}  // namespace
