#include "kvacqfu/values/tValue.h"

#include <cmath>
#include <concepts>
#include <limits>

namespace nKVVALL100 {
namespace {

template <class T>
concept Number = std::is_arithmetic_v<T>;

template <class To>
bool fits(double value) {
  using tLimits = std::numeric_limits<To>;
  if constexpr (std::integral<To>) {
    return std::trunc(value) >= tLimits::min() && std::trunc(value) <= tLimits::max();
  } else {
    return !std::isfinite(value) || std::abs(value) <= tLimits::max();
  }
}

template <class From, class To>
void convert(const From& from, To& to, tStatus2& status) {
  if constexpr (std::same_as<From, To>) {
    to = from;
  } else {
    raise(status, kStatusInterfaceCastFailed);
  }
}

// A double holds every number of the other types exactly.
template <Number From, Number To>
void convert(const From& from, To& to, tStatus2& status) {
  if (require(fits<To>(from), kStatusNotAvailable, status)) to = static_cast<To>(from);
}

template <Number From, Number To>
void convert(const tVector<From>& from, tVector<To>& to, tStatus2& status) {
  if (!to.resize(from.size())) return;
  for (size_t i = 0; i < from.size(); ++i) convert(from[i], to[i], status);
}

}  // namespace

bool checkContent(const tValueContent& content, tStatus2& status) {
  const bool failed = std::visit([](const auto& held) { return hasAllocationFailed(held); }, content);
  return require(!failed, kStatusOutOfMemory, status);
}

void convertContent(const tValueContent& source, tValueContent& target, tStatus2& status) {
  if (!checkContent(source, status)) return;
  std::visit(
      [&]<class To>(const auto& from, To& to) {
        To converted{};
        convert(from, converted, status);
        if (require(!hasAllocationFailed(converted), kStatusOutOfMemory, status)) to = std::move(converted);
      },
      source, target);
}

tOwned<iValue> tAnyValue::clone(tStatus2& status) const {
  auto copy = create<tAnyValue>(status, *this);
  return copy && checkContent(copy->content_, status) ? std::move(copy) : nullptr;
}

void tAnyValue::assign(const iValue& source, tStatus2& status) {
  if (status.isFatal()) return;
  tValueContent copy = source.getContent();
  if (checkContent(copy, status)) content_ = std::move(copy);
}

tValuePtr::tValuePtr(const tValuePtr& other) : failed_(other.failed_) {
  if (!other.value_) return;
  tStatus2 dropped;
  value_ = other.value_->clone(dropped);
  failed_ = !value_;
}

}  // namespace nKVVALL100
