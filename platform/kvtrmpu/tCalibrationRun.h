#pragma once

#include "kvacqfu/attributeIDs.h"
#include "kvacqfu/calibration/iCalibrationInfoProvider.h"
#include "kvacqfu/calibration/iCalibrationStorage.h"
#include "kvdrvfu/iDriverClient.h"
#include "kvtrmpu/tResults.h"

namespace nKVTRMP100 {

// One self-calibration, one external session or one look at what a device has stored. An info provider remembers what
// it was asked and has no reset, so each run takes provider and storage from a driver client of its own. The storage is
// open only inside an operation. A run whose construction failed serves only calls that bring that error along.
class tCalibrationRun {
 public:
  // The proxy must outlive the run; null gives kStatusMissingCollaborator.
  tCalibrationRun(const nKVRTL120::tDriverProxy* device, tStatus2& status);

  uint32_t getProperty(uint32_t id, tStatus2& status);

  // The item that an entry of this id names by its presence.
  template <class T>
  T load(tAttributeID marker, uint32_t mode, tStatus2& status) {
    nKVVALL100::tValue<T> value;
    tCalibrationContext item;
    item.setValue(marker, {}, status);
    withStorage(mode, status, [&] { storage_->loadValue(item, value, status); });
    return std::move(value).get();
  }
  // Both take a string kItemSelector. The text is written through at once.
  tWString loadText(int32_t selector, tStatus2& status);
  void storeText(int32_t selector, std::u16string_view text, tStatus2& status);

  // Runs the steps that the provider lists for the request, and holds their results. A request for which it lists none
  // gives kStatusCalibrationNotSupported.
  void measure(const tCalibrationContext& request, tStatus2& status);
  bool hasResults() const { return !results_.empty(); }
  // Runs the storage steps of the mode, and commits unless one of them failed.
  void store(uint32_t mode, tStatus2& status);
  void restoreExternalCalibration(tStatus2& status);

 private:
  template <class Work>
  void withStorage(uint32_t mode, tStatus2& status, Work&& work) {
    if (status.isFatal()) return;
    storage_->open(status);
    storage_->setCalibrationMode(mode, status);
    work();
    onFreshStatus(status, [&](tStatus2& local) { storage_->close(local); });
  }

  const nKVRTL120::tDriverProxy* device_;
  tInstance<nKVRTL120::iDriverClient> client_;
  nKVTRM110::iCalibrationInfoProvider* provider_ = nullptr;
  nKVTRM110::iCalibrationStorage* storage_ = nullptr;
  tResults results_;
};

}  // namespace nKVTRMP100
