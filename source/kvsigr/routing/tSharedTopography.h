#pragma once

#include <array>
#include <atomic>

#include "kvoslu/iSync.h"
#include "kvrtu2u/iTopography.h"

namespace nKVSIGR100 {

struct tCompressedGraph {
  std::span<const uint8_t> stream;
  uint32_t uncompressedSize;
};

using tTerminalSetNames = std::array<const char*, nKVRTU210::kTerminalSetCount>;

// What the routing platform's decompressor is given for one kind of board.
struct tTopographyData {
  tCompressedGraph graph;
  std::span<const uint32_t> layout;
  tTerminalSetNames terminalSets;
};

// The state that all instances of one topography class share: the graph is inflated while someone holds a reference.
// Any thread may call it. When its lock could not be opened, both counting operations report that and do nothing.
class tSharedTopography {
 public:
  explicit tSharedTopography(const tTopographyData& data);
  ~tSharedTopography();
  tSharedTopography(const tSharedTopography&) = delete;
  tSharedTopography& operator=(const tSharedTopography&) = delete;

  const nKVRTU210::tTopographyInformation* information() const { return information_; }

  // The reference counts even when the decompression fails; the next one tries again.
  void addReference(int32_t& status);
  // Does nothing when there is no reference.
  void releaseReference(int32_t& status);

 private:
  template <class Action>
  void whileLocked(int32_t& status, Action action);
  void cleanUp(int32_t& status);

  const tTopographyData& data_;
  int32_t openStatus_ = kStatusSuccess;
  iSync* sync_;
  std::atomic<const nKVRTU210::tTopographyInformation*> information_ = nullptr;  // read without the lock
  void* decompression_ = nullptr;
  uint64_t references_ = 0;
};

}  // namespace nKVSIGR100
