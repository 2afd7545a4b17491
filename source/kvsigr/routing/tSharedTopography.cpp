#include "kvsigr/routing/tSharedTopography.h"

#include "kvrtu2u/tDecompressor.h"

namespace nKVSIGR100 {
namespace {

using nKVRTU230::tDecompressor;

constexpr tHBVersion kTopographyVersion{0x01004012};

}  // namespace

tSharedTopography::tSharedTopography(const tTopographyData& data)
    : data_(data), sync_(syncOpen({.kind = iSync::kKindMutex}, &openStatus_)) {}

tSharedTopography::~tSharedTopography() {
  if (openStatus_ < 0) return;
  syncClose(sync_, nullptr);
  int32_t dropped = kStatusSuccess;
  if (references_ > 0) cleanUp(dropped);
}

template <class Action>
void tSharedTopography::whileLocked(int32_t& status, Action action) {
  raise(status, openStatus_);
  if (status < 0) return;
  sync_->acquire(iSync::kWaitForever, &status);
  if (status < 0) return;
  action();
  sync_->release(nullptr);
}

void tSharedTopography::addReference(int32_t& status) {
  whileLocked(status, [&] {
    ++references_;
    if (information()) return;
    information_ =
        tDecompressor::decompressTopography(kTopographyVersion, data_.graph.uncompressedSize, data_.graph.stream,
                                            data_.layout, data_.terminalSets, decompression_, status);
  });
}

void tSharedTopography::releaseReference(int32_t& status) {
  whileLocked(status, [&] {
    if (references_ == 0) return;
    if (--references_ == 0) cleanUp(status);
  });
}

void tSharedTopography::cleanUp(int32_t& status) {
  const auto* information = information_.exchange(nullptr);
  tDecompressor::cleanupTopographyDecompression(information, decompression_, status);
}

}  // namespace nKVSIGR100
