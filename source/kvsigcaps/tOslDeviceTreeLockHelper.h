#pragma once

#include <mutex>

#include "kvoslu/deviceTree.h"
#include "kvsigr/support/os/operatingSystem.h"

namespace nKVSIGR100::nKVQUOKKA_1_0 {

// Holds up the removal of any device for as long as it lives, so that nodes found meanwhile stay readable.
class tOslDeviceTreeLockHelper final : public iDevObserverDeviceRemoved {
 public:
  tOslDeviceTreeLockHelper()
      : registered_(iDeviceTree::getDeviceTree().registerObserver(iDeviceTree::kRemovalOfAnyDevice, *this)) {
    section_.lock();
  }

  // Leaves the section first: unregistering waits for a removal that may itself be waiting for the section.
  ~tOslDeviceTreeLockHelper() override {
    section_.unlock();
    if (registered_) iDeviceTree::getDeviceTree().unregisterObserver(*this);
  }

  tOslDeviceTreeLockHelper(const tOslDeviceTreeLockHelper&) = delete;
  tOslDeviceTreeLockHelper& operator=(const tOslDeviceTreeLockHelper&) = delete;

  void deviceRemoved(const iDevNode* /*node*/) override { const std::scoped_lock waitForTheLookup(section_); }

 private:
  nOS::tCriticalSection section_;  // Before registered_: a removal may call in as soon as the helper is registered.
  bool registered_;
};

}  // namespace nKVSIGR100::nKVQUOKKA_1_0
