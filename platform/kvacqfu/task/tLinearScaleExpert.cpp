/*
 * Puts a linear scale around a channel's expert. During initialize it builds the user's two limits
 * and names itself as their strategy, so that a written limit goes inward through commit and a
 * read one comes outward through retrieve. The inner expert remains the place where the limits are
 * really held. Other attributes and the export are passed on to it, and scale chains through its
 * scaler if it has one.
 */
#include "kvacqfu/task/tLinearScaleExpert.h"

namespace nKVEXL200 {

void tLinearScaleExpert::initialize(std::u16string_view, iPrimitiveSettingsBroker* broker, iChannelExpert* innerExpert,
                                    tStatus2& status) {
  if (!require(innerExpert != nullptr, kStatusNullPointer, status)) return;
  // The direction is found by asking: a channel with an input minimum is an input, any other is
  // taken for an output.
  const bool isInput = innerExpert->getAttribute(kAttributeAIMinimum, status) != nullptr;
  const auto ids = isInput ? std::array{kAttributeAIMinimum, kAttributeAIMaximum}
                           : std::array{kAttributeAOMinimum, kAttributeAOMaximum};
  for (size_t end = 0; end < ids.size(); ++end) {
    // A negative slope swaps the ends. With slope -2 and offset 1, a range of -10 to 10 volts
    // becomes -19 to 21, and the user's minimum of -19 comes from the inner maximum.
    auto* inner = getAttributeAs<tAttribute<double>>(*innerExpert, ids[slope_ < 0 ? 1 - end : end], status);
    if (!inner) return;
    tAttribute<double>& outer = limits_[end].emplace(ids[end], *inner).outer;
    outer.setDefaultValue(outward(inner->defaultValue), status);
    outer.owner = broker;
    outer.committalStrategy = this;
    outer.retrievalStrategy = this;
  }
  scaleText_.setDefaultValue(name_, status);
  // With an owner but no committal strategy, the scale's name is locked while the task is
  // committed.
  scaleText_.owner = broker;
  innerExpert->setOuterExpert(this, status);
  // Set last, so a non-null innerExpert_ means that both limits exist. getAttribute relies on this
  // when it dereferences them.
  if (status.isNotFatal()) innerExpert_ = innerExpert;
}

void tLinearScaleExpert::setOuterExpert(iChannelExpert*, tStatus2& status) { raise(status, kStatusNotImplemented); }

tAttributeBase* tLinearScaleExpert::getAttribute(tAttributeID id, tStatus2& status) {
  if (status.isFatal() || !innerExpert_) return nullptr;
  if (id == scaleText_.id) return &scaleText_;
  for (auto& limit : limits_) {
    if (id == limit->outer.id) return &limit->outer;
  }
  return innerExpert_->getAttribute(id, status);
}

tObject* tLinearScaleExpert::getInterfaceOrInner(const tClass& requested, tStatus2& status) {
  tObject* own = getInterface(requested, status);
  return own || !innerExpert_ ? own : innerExpert_->getInterfaceOrInner(requested, status);
}

tObject* tLinearScaleExpert::getInterfaceOrOuter(const tClass& requested, tStatus2& status) {
  return getInterface(requested, status);
}

void tLinearScaleExpert::exportAttributes(nKVOBM100::iObjectWriter& writer, tStatus2& status) {
  // The user's limits and the scale's name are not exported themselves.
  if (innerExpert_) innerExpert_->exportAttributes(writer, status);
}

tObject* tLinearScaleExpert::getInterface(const tClass& requested, tStatus2& status) {
  return status.isNotFatal() && requested.is<iChannelExpertScaler>() ? this : nullptr;
}

double tLinearScaleExpert::scale(double value, tScaleSelector selector, tScaleDirection direction, bool coerce,
                                 bool* inverted, tStatus2& status) {
  if (status.isFatal()) return value;
  // Only ever set here, not cleared, so the caller has to start with false.
  if (inverted && slope_ < 0) *inverted = true;
  const auto throughInner = [&](double innerValue) {
    tObject* served =
        innerExpert_ ? innerExpert_->getInterfaceOrInner(tClass::of<iChannelExpertScaler>(), status) : nullptr;
    auto* inner = castTo<iChannelExpertScaler>(served);
    return inner ? inner->scale(innerValue, selector, direction, coerce, inverted, status) : innerValue;
  };
  // Inward, this scale is undone before the inner ones; outward, it is applied after them. With
  // slope 2 and offset 1, 3 volts go outward as 7, and 7 comes inward as 3.
  switch (direction) {
    case tScaleDirection::kOutwardFromHere: return outward(value);
    case tScaleDirection::kInwardFromHere: return throughInner(inward(value));
    case tScaleDirection::kOutwardToHere: return outward(throughInner(value));
    case tScaleDirection::kInwardToHere: return inward(value);
  }
  return value;
}

bool tLinearScaleExpert::commit(tAttributeBase& attribute, tStatus2& status) {
  tLimit& limit = limitOf(attribute);
  // With slope 2 and offset 1, a user's limit of 5 is written as 2 volts. The inner attribute
  // applies its own range to that.
  if (limit.outer.isUserSet()) limit.inner.setUserValue(inward(limit.outer.desiredValue), status);
  if (limit.outer.isDefault()) limit.inner.resetToDefault(status);
  return true;
}

void tLinearScaleExpert::retrieve(tAttributeBase& attribute, tStatus2& status) {
  tLimit& limit = limitOf(attribute);
  // Computed from the inner limit at each read, so a value that the inner range has coerced shows
  // up in the user's units.
  limit.outer.setActualValue(outward(limit.inner.getValue(status)), status);
}

}  // namespace nKVEXL200
