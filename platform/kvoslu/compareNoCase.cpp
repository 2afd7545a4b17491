#include <array>

#include "kvoslu/strings.h"

namespace {

// Up to three units, ended by 0 when fewer.
using tFolding = std::array<char16_t, 3>;

struct tChange {
  char16_t unit;
  tFolding folding;
};

constexpr tChange kChanges[] = {
#include "kvoslu/caseFolding.def"
};

template <char16_t first, char16_t last>
struct tFoldingRange {
  static constexpr auto kTable = [] {
    std::array<tFolding, last - first + 1> table{};
    for (size_t i = 0; i < table.size(); ++i) table[i] = {static_cast<char16_t>(first + i)};
    for (const tChange& change : kChanges) {
      if (change.unit >= first && change.unit <= last) table[change.unit - first] = change.folding;
    }
    return table;
  }();

  static bool lookUp(char16_t unit, tFolding& folding) {
    if (unit < first || unit > last) return false;
    folding = kTable[unit - first];
    return true;
  }
};

// Only these six ranges fold; every other unit, Greek and Cyrillic letters included, compares as itself.
tFolding fold(char16_t unit) {
  tFolding folding{unit};
  (void)(tFoldingRange<0x0041, 0x0232>::lookUp(unit, folding) || tFoldingRange<0x1E00, 0x1E9B>::lookUp(unit, folding) ||
         tFoldingRange<0x2160, 0x216F>::lookUp(unit, folding) || tFoldingRange<0x24B6, 0x24CF>::lookUp(unit, folding) ||
         tFoldingRange<0xFB00, 0xFB06>::lookUp(unit, folding) || tFoldingRange<0xFF21, 0xFF3A>::lookUp(unit, folding));
  return folding;
}

// Reads the folded form of a text without building it.
class tFoldedText {
 public:
  static constexpr int32_t kEnd = -1;

  tFoldedText(const char16_t* first, const char16_t* last) : next_(first), last_(last) {}

  int32_t nextUnit() {
    if (used_ < folding_.size() && folding_[used_] != 0) return folding_[used_++];
    if (next_ == last_) return kEnd;
    folding_ = fold(*next_++);
    used_ = 1;
    return folding_[0];
  }

 private:
  const char16_t* next_;
  const char16_t* last_;
  tFolding folding_{};
  size_t used_ = 0;
};

}  // namespace

int32_t compareNoCase(const char16_t* first1, const char16_t* last1, const char16_t* first2, const char16_t* last2) {
  for (; first1 != last1 && first2 != last2 && *first1 == *first2; ++first1) ++first2;
  tFoldedText text1(first1, last1);
  tFoldedText text2(first2, last2);
  while (true) {
    const int32_t unit1 = text1.nextUnit();
    const int32_t unit2 = text2.nextUnit();
    if (unit1 != unit2) return unit1 < unit2 ? -1 : 1;
    if (unit1 == tFoldedText::kEnd) return 0;
  }
}
