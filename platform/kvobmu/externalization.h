#pragma once

#include <concepts>
#include <limits>

#include "kvobmu/tObject.h"
#include "kvoslu/strings.h"
#include "kvoslu/tVector.h"

namespace nKVOBM100 {

// Every operation of the writer and the reader does nothing while the status holds an error; a read then gives 0.
class iObjectWriter {
 public:
  virtual ~iObjectWriter() = default;
  virtual void writeU8(uint8_t value, int32_t& status) = 0;
  virtual void writeU16(uint16_t value, int32_t& status) = 0;
  virtual void writeI32(int32_t value, int32_t& status) = 0;
  virtual void writeU32(uint32_t value, int32_t& status) = 0;
  virtual void writeU64(uint64_t value, int32_t& status) = 0;
  virtual void writeF64(double value, int32_t& status) = 0;
  virtual void writeString(std::string_view value, int32_t& status) = 0;
  virtual void writeWString(std::u16string_view value, int32_t& status) = 0;
};

class iObjectReader {
 public:
  virtual ~iObjectReader() = default;
  virtual uint8_t readU8(int32_t& status) = 0;
  virtual uint16_t readU16(int32_t& status) = 0;
  virtual int32_t readI32(int32_t& status) = 0;
  virtual uint32_t readU32(int32_t& status) = 0;
  virtual uint64_t readU64(int32_t& status) = 0;
  virtual double readF64(int32_t& status) = 0;
  virtual tString readString(int32_t& status) = 0;
  virtual tWString readWString(int32_t& status) = 0;
};

class iExternalizable : public virtual tObject {
  KV_INTERFACE(nKVOBM100::iExternalizable, tObject);
  virtual void writeExternal(iObjectWriter& writer, int32_t& status) const = 0;
  virtual void readExternal(iObjectReader& reader, int32_t& status) = 0;
};

class iCloneable : public virtual tObject {
  KV_INTERFACE(nKVOBM100::iCloneable, tObject);
  // The caller owns the copy (see cloneAs). Null on an error.
  virtual iCloneable* clone(int32_t& status) const = 0;
};

class iCloneableExternalizable : public virtual iCloneable, public virtual iExternalizable {
  KV_INTERFACE(nKVOBM100::iCloneableExternalizable, iCloneable, iExternalizable);
};

template <class T, class Status>
tOwned<T> cloneAs(const iCloneable& original, Status& status) {
  tOwned<iCloneable> copy(original.clone(bareCode(status)));
  T* part = castTo<T>(copy.get(), status);
  return tOwned<T>(part && copy.release() ? part : nullptr);
}

// The usual body of clone: a copy that lost nothing to a failed allocation, or null with kStatusOutOfMemory.
template <class T>
T* cloneByCopy(const T& original, int32_t& status) {
  tOwned<T> copy = create<T>(status, original);
  if (copy && hasAllocationFailed(*copy)) raise(status, kStatusOutOfMemory);
  return status < 0 ? nullptr : copy.release();
}

// Writes a number, an enumeration (as its underlying type), a bool (as u8), a string, an externalizable object, or a
// vector of these as a u32 count and its elements.
template <class T>
void writeValue(iObjectWriter& writer, const T& value, int32_t& status) {
  if constexpr (std::is_enum_v<T>) {
    writeValue(writer, static_cast<std::underlying_type_t<T>>(value), status);
  } else if constexpr (std::same_as<T, uint8_t> || std::same_as<T, bool>) {
    writer.writeU8(value, status);
  } else if constexpr (std::same_as<T, uint16_t>) {
    writer.writeU16(value, status);
  } else if constexpr (std::same_as<T, int32_t>) {
    writer.writeI32(value, status);
  } else if constexpr (std::same_as<T, uint32_t>) {
    writer.writeU32(value, status);
  } else if constexpr (std::same_as<T, uint64_t>) {
    writer.writeU64(value, status);
  } else if constexpr (std::same_as<T, double>) {
    writer.writeF64(value, status);
  } else if constexpr (std::convertible_to<T, std::string_view>) {
    writer.writeString(value, status);
  } else if constexpr (std::convertible_to<T, std::u16string_view>) {
    writer.writeWString(value, status);
  } else if constexpr (std::derived_from<T, iExternalizable>) {
    value.writeExternal(writer, status);
  } else {
    if (value.size() > std::numeric_limits<uint32_t>::max()) raise(status, kStatusIntegerOverflow);
    writer.writeU32(static_cast<uint32_t>(value.size()), status);
    for (const auto& element : value) writeValue(writer, element, status);
  }
}

template <class T>
T readScalar(iObjectReader& reader, int32_t& status) {
  if constexpr (std::is_enum_v<T>) {
    return static_cast<T>(readScalar<std::underlying_type_t<T>>(reader, status));
  } else if constexpr (std::same_as<T, uint8_t> || std::same_as<T, bool>) {
    return reader.readU8(status);
  } else if constexpr (std::same_as<T, uint16_t>) {
    return reader.readU16(status);
  } else if constexpr (std::same_as<T, int32_t>) {
    return reader.readI32(status);
  } else if constexpr (std::same_as<T, uint32_t>) {
    return reader.readU32(status);
  } else if constexpr (std::same_as<T, uint64_t>) {
    return reader.readU64(status);
  } else if constexpr (std::same_as<T, double>) {
    return reader.readF64(status);
  } else if constexpr (std::same_as<T, tString>) {
    return reader.readString(status);
  } else {
    return T(reader.readWString(status));
  }
}

// Mirrors writeValue. A scalar or string that could not be read keeps its value.
template <class T>
void readValue(iObjectReader& reader, T& value, int32_t& status) {
  if constexpr (std::derived_from<T, iExternalizable>) {
    value.readExternal(reader, status);
  } else {
    T read = readScalar<T>(reader, status);
    if (hasAllocationFailed(read)) raise(status, kStatusOutOfMemory);
    if (status >= 0) value = std::move(read);
  }
}

// The count is not trusted: the vector grows only as elements arrive.
template <class T>
void readValue(iObjectReader& reader, tVector<T>& values, int32_t& status) {
  const uint32_t count = reader.readU32(status);
  if (status < 0) return;
  values.clear();
  for (uint32_t i = 0; i < count && status >= 0; ++i) {
    T element{};
    readValue(reader, element, status);
    if (status >= 0 && !values.push_back(std::move(element))) raise(status, kStatusOutOfMemory);
  }
}

}  // namespace nKVOBM100
