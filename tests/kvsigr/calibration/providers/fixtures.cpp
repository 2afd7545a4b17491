/*
 * Helpers for testing info providers, whose step records are compared as text. show() turns each
 * value into a string with its type, and small functions such as i32() and names() write expected
 * values in the same form. The record builders combine these into the entries that many steps
 * share. tTestProvider asks a real provider for its steps, checks the code and returns them as
 * such records.
 */
#include "tests/kvsigr/calibration/providers/fixtures.h"

#include "kvdiagu/tStatus2Description.h"

using nKVTRM110::tCalibrationSteps;

namespace {

// Puts a space before each element, so two names give "[ 'a' 'b' ]" and an empty list gives "[ ]".
template <class Values, class Show>
std::string listOf(const Values& values, Show showOne) {
  std::string list = "[";
  for (const auto& value : values) list += " " + showOne(value);
  return list + " ]";
}

// Uses text(), so that strings from a record look exactly like those written by name().
std::string showText(const tCaseInsensitiveBasicString& value) { return text(narrowASCII(value)); }

}  // namespace

std::string i32(int32_t value) { return "i32 " + std::to_string(value); }
std::string u32(uint32_t value) { return "u32 " + std::to_string(value); }
std::string f64(double value) { return "f64 " + nKVDIAG100::toText(value); }
std::string f64s(const std::vector<double>& values) { return listOf(values, f64); }
std::string text(const std::string& value) { return "'" + value + "'"; }
std::string name(const std::string& className) { return text("nKVTRMP100::" + className); }
std::string names(const std::vector<std::string>& classNames) { return listOf(classNames, name); }

// The type is part of the text, so an i32 and a u32 of the same number count as different. A null
// value has a text of its own, which keeps an id without a value apart from a missing id.
std::string show(const nKVVALL100::iValue* value) {
  if (!value) return kNoValue;
  const auto* content = &value->getContent();
  if (const auto* v = std::get_if<int32_t>(content)) return i32(*v);
  if (const auto* v = std::get_if<uint32_t>(content)) return u32(*v);
  if (const auto* v = std::get_if<double>(content)) return f64(*v);
  if (const auto* v = std::get_if<tCaseInsensitiveBasicString>(content)) return showText(*v);
  if (const auto* v = std::get_if<tVector<double>>(content)) return listOf(*v, f64);
  if (const auto* v = std::get_if<tVector<tCaseInsensitiveBasicString>>(content)) return listOf(*v, showText);
  return "another type";
}

tRecord show(const tCalibrationContext& context) {
  tRecord record;
  for (const auto& [id, value] : context) record[id] = show(value.get());
  return record;
}

// Assignment and not insert, because the right side must win where both have the id. The left
// record is taken by value, so the caller's own stays as it was.
tRecord operator|(tRecord record, const tRecord& changes) {
  for (const auto& [id, value] : changes) record[id] = value;
  return record;
}

// For 10 V the four entries are 10, -10, 10 and -10.
tRecord inputRange(double volts) {
  return {{6109, f64(volts)}, {6110, f64(-volts)}, {6165, f64(volts)}, {6166, f64(-volts)}};
}

tRecord inputMeasurement(const std::string& channels, double volts, double rate) {
  return inputRange(volts) | tRecord{{6389, text(channels)}, {4932, f64(rate)},
                                     {4880, u32(131072)},    {10749, name("tAIDataSupplier")},
                                     {1685, i32(10322)},     {10764, name("tAITaskFacade")}};
}

// Entry 10749 replaces the data supplier that inputMeasurement() set; the rest of the gain record
// stays unless it has one of these ids.
tRecord referenceInput(const tRecord& gain, double volts) {
  return gain | tRecord{{8960, f64(volts)},
                        {10749, name("tCalInputDataSupplier")},
                        {10763, names({"tChannelSeperatingDataProcessor", "tDataDuplicatorDataProcessor"})}};
}

tRecord inputGainStorage(int channel, double volts) {
  return inputRange(volts) | tRecord{{6389, text("ai" + std::to_string(channel))},
                                     {10717, i32(14684)},
                                     {10751, name("tBaseScalingStorageStrategy")},
                                     {10752, name("tDivideActualByMeasuredStorageStrategy")},
                                     {10754, f64s({0.0, 8388608.0})},
                                     {10755, i32(14701)},
                                     {10757, i32(14745)}};
}

tRecords stringSteps() {
  return {tRecord{{10719, i32(14690)}}, tRecord{{10719, i32(14691)}}, tRecord{{10719, i32(14692)}}};
}

// mismatch() stops at the end of the shorter list. The lists are equal only if both iterators
// reached their ends; if just one did, that side is printed as missing.
testing::AssertionResult sameRecords(const tRecords& actual, const tRecords& expected) {
  const auto [got, wanted] = std::ranges::mismatch(actual, expected);
  if (got == actual.end() && wanted == expected.end()) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "record " << got - actual.begin() << " of " << actual.size() << " is\n"
                                     << (got == actual.end() ? "missing" : testing::PrintToString(*got))
                                     << "\nand should be\n"
                                     << (wanted == expected.end() ? "missing" : testing::PrintToString(*wanted));
}

tCalibrationContext makeRequest(const tRequestEntries& entries) {
  tStatus2 status;
  tCalibrationContext request;
  // An entry holds exactly one type, so just one of the four branches applies. The status collects
  // errors from all entries and is checked once at the end.
  for (const auto& [id, entry] : entries) {
    if (const auto* v = std::get_if<int32_t>(&entry)) request.setI32Value(id, *v, status);
    if (const auto* v = std::get_if<double>(&entry)) request.setF64Value(id, *v, status);
    if (const auto* v = std::get_if<std::u16string>(&entry)) request.setStringValue(id, v->c_str(), status);
    if (const auto* v = std::get_if<std::vector<double>>(&entry)) {
      request.setF64VectorValue(id, tVector<double>(*v), status);
    }
  }
  EXPECT_OK(status);
  return request;
}

// The initialisers depend on the order of the members in the class: the client needs the board and
// the status, and the provider is obtained from the client, which must outlive the plain pointer.
tTestProvider::tTestProvider(std::string_view modelName)
    : board_(modelName),
      client_(board_.attachClient(status_)),
      provider_(nKVRTL120::getInterfaceAs<nKVTRM110::iCalibrationInfoProvider>(*client_, status_)) {
  EXPECT_OK(status_);
}

// Clearing the status first makes report() describe this call alone and not an earlier failure.
tRecords tTestProvider::measure(const tRequestEntries& request, int32_t code) {
  tCalibrationSteps steps(1);
  provider_->getMeasurementSteps(makeRequest(request), steps, status_.clear());
  return finish(steps, code);
}

tRecords tTestProvider::store(uint32_t mode, int32_t code) {
  tCalibrationSteps steps(1);
  provider_->getStorageSteps(mode, steps, status_.clear());
  return finish(steps, code);
}

// The records are returned whatever the code, so a test can also check what a failed call left in
// the list.
tRecords tTestProvider::finish(const tCalibrationSteps& steps, int32_t code) const {
  EXPECT_STATUS(status_, code);
  tRecords records;
  for (const tCalibrationContext& step : steps) records.push_back(show(step));
  return records;
}
