#pragma once

#include <variant>

#include "kvcore.h"
#include "kvoslu/time.h"

namespace nKVVALL100 {

// Every type that a value can have.
using tValueContent =
    std::variant<int32_t, uint32_t, float, double, tHBTimeAbsolute, tCaseInsensitiveBasicString, tVector<int32_t>,
                 tVector<float>, tVector<double>, tVector<tCaseInsensitiveBasicString>>;

// Gives `target` the content of `source` in the type that `target` has; on any failure `target` stays as it is.
// Numbers convert into one another, and so do lists of numbers; a fraction is cut off toward zero. A number that the
// type cannot hold gives kStatusNotAvailable, any other pair of types kStatusInterfaceCastFailed.
void convertContent(const tValueContent& source, tValueContent& target, tStatus2& status);

// kStatusOutOfMemory when a text or list lost its content; answers like checkAllocation.
bool checkContent(const tValueContent& content, tStatus2& status);

// A value that crosses an interface: the caller passes one to be read, or to receive an answer through assign.
// Nothing happens while the status holds an error.
class iValue {
 public:
  virtual ~iValue() = default;
  virtual const tValueContent& getContent() const = 0;
  virtual tOwned<iValue> clone(tStatus2& status) const = 0;
  virtual void assign(const iValue& source, tStatus2& status) = 0;
};

// A value that keeps its type, and converts what it is given.
template <class T>
class tValue final : public iValue {
 public:
  tValue() = default;
  explicit tValue(T value) : content_(std::in_place_type<T>, std::move(value)) {}
  tValue(T value, tStatus2& status) : tValue(std::move(value)) { checkContent(content_, status); }
  // Holds zero or nothing when the conversion fails.
  tValue(const iValue& source, tStatus2& status) { tValue::assign(source, status); }

  const T& get() const& { return std::get<T>(content_); }
  T get() && { return std::get<T>(std::move(content_)); }

  const tValueContent& getContent() const override { return content_; }
  tOwned<iValue> clone(tStatus2& status) const override {
    auto copy = create<tValue>(status, get(), status);
    return status.isFatal() ? nullptr : std::move(copy);
  }
  void assign(const iValue& source, tStatus2& status) override {
    convertContent(source.getContent(), content_, status);
  }

 private:
  tValueContent content_{std::in_place_type<T>};
};

// A receiver for an answer of unknown type: it takes on the type of what it is given.
class tAnyValue final : public iValue {
 public:
  const tValueContent& getContent() const override { return content_; }
  tOwned<iValue> clone(tStatus2& status) const override;
  void assign(const iValue& source, tStatus2& status) override;

 private:
  tValueContent content_;
};

template <class T>
T valueAs(const iValue& value, tStatus2& status) {
  return tValue<T>(value, status).get();
}

template <class T>
void assignValue(iValue& receiver, T value, tStatus2& status) {
  receiver.assign(tValue<T>(std::move(value), status), status);
}

// Owns one value or none. A copy clones the value; when that fails it holds none and carries the allocation mark.
class tValuePtr {
 public:
  tValuePtr() = default;
  explicit tValuePtr(tOwned<iValue> value) : value_(std::move(value)) {}
  tValuePtr(const tValuePtr& other);
  tValuePtr(tValuePtr&&) noexcept = default;
  tValuePtr& operator=(const tValuePtr& other) { return *this = tValuePtr(other); }
  tValuePtr& operator=(tValuePtr&&) noexcept = default;

  // Holds none when the status holds an error afterwards.
  template <class T>
  static tValuePtr of(const T& value, tStatus2& status) {
    auto created = create<tValue<T>>(status, value, status);
    return tValuePtr(status.isFatal() ? nullptr : std::move(created));
  }

  const iValue* get() const { return value_.get(); }
  iValue* get() { return value_.get(); }
  bool allocationFailed() const { return failed_; }

 private:
  tOwned<iValue> value_;
  bool failed_ = false;
};

}  // namespace nKVVALL100
