#pragma once

#include <span>

#include "kvcore.h"

namespace nKVRTU210 {

inline constexpr size_t kTerminalSetCount = 32;
inline constexpr const char* kNotATerminalSet = "RTUThisIsNotATerminalSet";

// The tags that a topography's layout table holds among its numbers.
inline constexpr uint32_t kLayoutTagU = 0x10000;
inline constexpr uint32_t kLayoutTagG = 0x10001;
inline constexpr uint32_t kLayoutTagS = 0x10002;
inline constexpr uint32_t kLayoutTagX = 0x10003;
inline constexpr uint32_t kLayoutTagI = 0x10004;

// A signal can go from one device-local terminal to another.
struct tLink {
  std::string_view source;
  std::string_view destination;

  bool operator==(const tLink&) const = default;
};

// The routing graph of one kind of board.
struct tTopographyInformation {
  tVector<tLink> links;
  std::span<const uint32_t> layout;
  std::span<const char* const> terminalSetNames;
};

class iTopography : public virtual nKVOBM100::iCloneableExternalizable {
  KV_INTERFACE(nKVRTU210::iTopography, iCloneableExternalizable);
  virtual const tTopographyInformation* getTopographyInformation() const = 0;
};

}  // namespace nKVRTU210

namespace nKVRTU230 {

// A topography whose information is null unless someone holds a reference. Any thread may call it.
class iReferenceCountingTopography : public nKVRTU210::iTopography {
  KV_INTERFACE(nKVRTU230::iReferenceCountingTopography, iTopography);
  // A reference whose decompression failed counts all the same, and is released on a fresh status.
  virtual void addReference(int32_t& status) = 0;
  virtual void releaseReference(int32_t& status) = 0;
};

}  // namespace nKVRTU230
