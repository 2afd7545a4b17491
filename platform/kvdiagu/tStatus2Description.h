#pragma once

#include "kvdiagu/reportTags.h"
#include "kvdiagu/reportables.h"

namespace nKVDIAG100 {

struct tReportItem {
  enum class tKind : uint8_t { kValue, kHeader, kLineBreak };

  tKind kind;
  int32_t tag;
  tOwned<iVariantReportable> value;  // null in a header or a line break
};

// The report items of a status, in the order added. An item that cannot be stored is left out.
class tStatus2Description : public virtual nKVOBM100::iCloneable {
  KV_CLASS(nKVDIAG100::tStatus2Description, iCloneable);
  // Keeps a copy of the value.
  void addReportItem(int32_t tag, const iVariantReportable& value, tStatus2& status);
  void addHeader(int32_t tag, tStatus2& status);
  void addLineBreak(tStatus2& status);

  std::span<const tReportItem> items() const { return items_; }
  // The first value under a tag, or null.
  const iVariantReportable* find(int32_t tag) const;

  // For example "43=#4932; 36=12.5; 19=1, 2; 236=-10..10; 83=#100:10045; [304]; /", where # marks a property id,
  // brackets a header and the slash a line break.
  std::string toString() const;

  iCloneable* clone(int32_t& status) const override;

 private:
  void add(tReportItem::tKind kind, int32_t tag, const iVariantReportable* value, int32_t& status);

  tVector<tReportItem> items_;
};

// The shortest text that reads back as the same value.
std::string toText(double value);

}  // namespace nKVDIAG100
