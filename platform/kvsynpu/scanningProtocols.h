#pragma once

#include "kvcore.h"

// What an accessory that scans in step with the device learns about the task. The objects only keep what they are told.
namespace nKVSYNP100 {

class iSynchronousScanningProtocol : public virtual tObject {
  KV_INTERFACE(nKVSYNP100::iSynchronousScanningProtocol, tObject);
  virtual std::u16string_view getChannelName() const = 0;
  // Of the channel's raw sample within a scan.
  virtual uint32_t getByteOffset() const = 0;
  virtual uint32_t getSampleBytes() const = 0;
};

class tSynchronousScanningProtocol : public iSynchronousScanningProtocol {
  KV_CLASS(nKVSYNP100::tSynchronousScanningProtocol, iSynchronousScanningProtocol);
  void setChannelName(std::u16string_view name, tStatus2& status);
  void setByteOffset(uint32_t offset, tStatus2& status);
  void setSampleBytes(uint32_t bytes, tStatus2& status);

  std::u16string_view getChannelName() const override { return channelName_; }
  uint32_t getByteOffset() const override { return byteOffset_; }
  uint32_t getSampleBytes() const override { return sampleBytes_; }

 private:
  tWString channelName_;
  uint32_t byteOffset_ = 0;
  uint32_t sampleBytes_ = 0;
};

class iTrackHoldProtocol : public virtual tObject {
  KV_INTERFACE(nKVSYNP100::iTrackHoldProtocol, tObject);
  virtual std::u16string_view getChannelName() const = 0;
};

class tTrackHoldProtocol : public iTrackHoldProtocol {
  KV_CLASS(nKVSYNP100::tTrackHoldProtocol, iTrackHoldProtocol);
  void setChannelName(std::u16string_view name, tStatus2& status);

  std::u16string_view getChannelName() const override { return channelName_; }

 private:
  tWString channelName_;
};

// One entry for each channel of the task, null for a channel without a protocol. The channel experts own the protocols.
using tScanningProtocolList = tVector<iSynchronousScanningProtocol*>;

class iSynchronousScanningMaster : public virtual tObject {
  KV_INTERFACE(nKVSYNP100::iSynchronousScanningMaster, tObject);
  virtual void setDevice(const tGUID& device, tStatus2& status) = 0;
  virtual const tGUID& getDevice() const = 0;
  virtual const tScanningProtocolList& getScanningProtocols() const = 0;
};

class tSynchronousScanningMaster : public iSynchronousScanningMaster {
  KV_CLASS(nKVSYNP100::tSynchronousScanningMaster, iSynchronousScanningMaster);
  void setDevice(const tGUID& device, tStatus2& status) override;
  void setScanningProtocolPtrVtr(const tScanningProtocolList& protocols, tStatus2& status);

  const tGUID& getDevice() const override { return device_; }
  const tScanningProtocolList& getScanningProtocols() const override { return protocols_; }

 private:
  tGUID device_;
  tScanningProtocolList protocols_;
};

}  // namespace nKVSYNP100
