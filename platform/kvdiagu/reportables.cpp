#include "kvdiagu/reportables.h"

#include <tuple>

#include "kvobmu/classRegistry.h"

namespace nKVDIAG100 {
namespace {

using nKVOBM100::concreteClass;

void append(tWString& out, const tWString& text, tStatus2& status) {
  if (status.isNotFatal()) checkAllocation(out += text, status);
}

template <class T>
void appendList(const tVector<T>& values, iReportableTranslator& translator, tWString& out, tStatus2& status) {
  for (size_t i = 0; i < values.size() && status.isNotFatal(); ++i) {
    if (i != 0) append(out, translator.getElementSeparator(status), status);
    append(out, translator.getText(values[i], status), status);
  }
  if (!values.empty() || status.isFatal()) return;
  using tForEmpty = iReportableTranslatorForEmptyContainers;
  auto* forEmpty = nKVOBM100::castTo<tForEmpty>(translator.getInterface(nKVOBM100::tClass::of<tForEmpty>(), status));
  if (forEmpty) append(out, forEmpty->getEmptyText(status), status);
}

}  // namespace

template <class Self>
void tReportable<Self>::translate(iReportableTranslator& translator, tWString& out, tStatus2& status) const {
  if (status.isFatal()) return;
  append(out, translator.getLeadingText(status), status);
  translator.prepare(out, status);
  if (status.isNotFatal()) self().appendText(translator, out, status);
}

template <class Self>
bool tReportable<Self>::isEqual(const iVariantReportable& other, tStatus2& status) const {
  if (status.isFatal() || other.getClass(status.code()) != getClass(status.code())) return false;
  const Self* twin = nKVOBM100::castTo<Self>(&other, status);
  return twin && Self::fields(*twin) == Self::fields(self());
}

template <class Self>
nKVOBM100::iCloneable* tReportable<Self>::clone(int32_t& status) const {
  return nKVOBM100::cloneByCopy(self(), status);
}

template <class Self>
void tReportable<Self>::writeExternal(nKVOBM100::iObjectWriter& writer, int32_t& status) const {
  std::apply([&](const auto&... field) { (writeValue(writer, field, status), ...); }, Self::fields(self()));
}

template <class Self>
void tReportable<Self>::readExternal(nKVOBM100::iObjectReader& reader, int32_t& status) {
  std::apply([&](auto&... field) { (readValue(reader, field, status), ...); }, Self::fields(static_cast<Self&>(*this)));
}

template <class T>
void tIntrinsicTypeReportable<T>::appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const {
  appendList(values, translator, out, status);
}

template <std::same_as<double> T>
void tBoundedRangeReportable<T>::appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const {
  append(out, translator.getText(low, status), status);
  append(out, translator.getRangeSeparator(status), status);
  append(out, translator.getText(high, status), status);
}

void tPropertyIDReportable::appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const {
  append(out, u"#", status);
  append(out, translator.getText(propertyID, status), status);
}

void tEnumPropertyReportable::appendText(iReportableTranslator& translator, tWString& out, tStatus2& status) const {
  tPropertyIDReportable(propertyID).appendText(translator, out, status);
  append(out, u":", status);
  appendList(values, translator, out, status);
}

void tGUIDReportable::appendText(iReportableTranslator&, tWString& out, tStatus2& status) const {
  append(out, widenBytes(nKVOBM100::tGUID(words).toString(status.code())), status);
}

template class tReportable<tIntrinsicTypeReportable<uint32_t>>;
template class tReportable<tIntrinsicTypeReportable<int32_t>>;
template class tReportable<tIntrinsicTypeReportable<uint64_t>>;
template class tReportable<tIntrinsicTypeReportable<double>>;
template class tReportable<tIntrinsicTypeReportable<tWString>>;
template class tReportable<tBoundedRangeReportable<double>>;
template class tReportable<tPropertyIDReportable>;
template class tReportable<tEnumPropertyReportable>;
template class tReportable<tGUIDReportable>;

namespace {

constexpr nKVOBM100::tClassImplementation kClasses[] = {
    concreteClass<tIntrinsicTypeReportable<uint32_t>>(),
    concreteClass<tIntrinsicTypeReportable<int32_t>>(),
    concreteClass<tIntrinsicTypeReportable<uint64_t>>(),
    concreteClass<tIntrinsicTypeReportable<double>>(),
    concreteClass<tIntrinsicTypeReportable<tWString>>(),
    concreteClass<tBoundedRangeReportable<double>>(),
    concreteClass<tPropertyIDReportable>(),
    concreteClass<tEnumPropertyReportable>(),
    concreteClass<tGUIDReportable>(),
};
const nKVOBM100::tClassRegistrations registrations(kClasses);

}  // namespace
}  // namespace nKVDIAG100
