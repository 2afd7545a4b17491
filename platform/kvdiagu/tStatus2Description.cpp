#include "kvdiagu/tStatus2Description.h"

#include <charconv>
#include <cmath>

namespace nKVDIAG100 {
namespace {

class tPlainTranslator : public iReportableTranslator {
 public:
  nKVOBM100::tObject* getInterface(const nKVOBM100::tClass&, tStatus2&) override { return nullptr; }
  tWString getText(double value, tStatus2&) override { return widenBytes(toText(value)); }
  tWString getText(uint32_t value, tStatus2&) override { return widenBytes(std::to_string(value)); }
  tWString getText(int32_t value, tStatus2&) override { return widenBytes(std::to_string(value)); }
  tWString getText(uint64_t value, tStatus2&) override { return widenBytes(std::to_string(value)); }
  tWString getText(const tWString& value, tStatus2&) override { return value; }
  tWString getElementSeparator(tStatus2&) override { return u", "; }
  tWString getLeadingText(tStatus2&) override { return {}; }
  tWString getRangeSeparator(tStatus2&) override { return u".."; }
  void prepare(tWString&, tStatus2&) override {}
};

std::string textOf(const tReportItem& item) {
  if (item.kind == tReportItem::tKind::kLineBreak) return "/";
  if (item.kind == tReportItem::tKind::kHeader) return "[" + std::to_string(item.tag) + "]";
  tPlainTranslator translator;
  tWString text;
  tStatus2 dropped;
  item.value->translate(translator, text, dropped);
  return std::to_string(item.tag) + "=" + narrowASCII(text);
}

}  // namespace

std::string toText(double value) {
  const double magnitude = std::abs(value);
  const bool plain = magnitude == 0 || (magnitude >= 1e-5 && magnitude < 1e16);
  char buffer[48];
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  return {buffer, std::to_chars(buffer, std::end(buffer), value, format).ptr};
}

void tStatus2Description::add(tReportItem::tKind kind, int32_t tag, const iVariantReportable* value, int32_t& status) {
  auto copy = value ? nKVOBM100::cloneAs<iVariantReportable>(*value, status) : nullptr;
  if (status >= 0 && !items_.push_back({kind, tag, std::move(copy)})) raise(status, kStatusOutOfMemory);
}

void tStatus2Description::addReportItem(int32_t tag, const iVariantReportable& value, tStatus2& status) {
  add(tReportItem::tKind::kValue, tag, &value, status.code());
}

void tStatus2Description::addHeader(int32_t tag, tStatus2& status) {
  add(tReportItem::tKind::kHeader, tag, nullptr, status.code());
}

void tStatus2Description::addLineBreak(tStatus2& status) {
  add(tReportItem::tKind::kLineBreak, 0, nullptr, status.code());
}

const iVariantReportable* tStatus2Description::find(int32_t tag) const {
  for (const tReportItem& item : items_) {
    if (item.value && item.tag == tag) return item.value.get();
  }
  return nullptr;
}

std::string tStatus2Description::toString() const {
  std::string text;
  for (const tReportItem& item : items_) text += (text.empty() ? "" : "; ") + textOf(item);
  return text;
}

nKVOBM100::iCloneable* tStatus2Description::clone(int32_t& status) const {
  auto copy = create<tStatus2Description>(status);
  if (!copy) return nullptr;
  for (const tReportItem& item : items_) copy->add(item.kind, item.tag, item.value.get(), status);
  return status < 0 ? nullptr : copy.release();
}

}  // namespace nKVDIAG100
