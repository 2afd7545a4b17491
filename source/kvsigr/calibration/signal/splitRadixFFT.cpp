#include "kvsigr/calibration/signal/splitRadixFFT.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

// The real-valued split-radix FFT of Sorensen, Jones, Heideman and Burrus (1987). After the bit reversal, a block of
// length n holds the inputs of one transform of length n/2 and two of length n/4, which a stage of L-shaped butterflies
// joins. The butterflies are theirs; the order is the cache's: short blocks are finished one by one while they are
// at hand, and only the long stages sweep the whole array.
namespace nKVSIGR100 {
namespace {

// Blocks up to this length fit the first-level cache together with their twiddle factors.
constexpr size_t kShortBlock = 1024;
// A long stage works out this many twiddle factors at a time.
constexpr size_t kTwiddleRun = 64;
constexpr int kTileBits = 3;
constexpr size_t kTileSize = size_t{1} << kTileBits;

constexpr double kSqrtHalf = 0.7071067811865476;

// The cosine and sine of a butterfly's angle, and of three times that angle.
struct tTwiddle {
  double cos1, sin1, cos3, sin3;

  static tTwiddle of(size_t butterfly, size_t blockLength) {
    const double angle = 2 * std::numbers::pi * static_cast<double>(butterfly) / static_cast<double>(blockLength);
    return {std::cos(angle), std::sin(angle), std::cos(3 * angle), std::sin(3 * angle)};
  }

  // That of the sum of both angles.
  tTwiddle operator+(const tTwiddle& b) const {
    return {cos1 * b.cos1 - sin1 * b.sin1, sin1 * b.cos1 + cos1 * b.sin1, cos3 * b.cos3 - sin3 * b.sin3,
            sin3 * b.cos3 + cos3 * b.sin3};
  }
};

// Butterfly j of a short block of length n is at n/8 + j.
using tShortTwiddles = std::array<tTwiddle, kShortBlock / 4>;

const tShortTwiddles& shortTwiddles() {
  static const tShortTwiddles table = [] {
    tShortTwiddles twiddles{};
    for (size_t i = 1; i < twiddles.size(); ++i)
      twiddles[i] = tTwiddle::of(i - std::bit_floor(i), 8 * std::bit_floor(i));
    return twiddles;
  }();
  return table;
}

constexpr size_t reverseBits(size_t value, int bitCount) {
  size_t reversed = 0;
  for (int bit = 0; bit < bitCount; ++bit) reversed |= (value >> bit & 1) << (bitCount - 1 - bit);
  return reversed;
}

using tTile = std::array<std::array<double, kTileSize>, kTileSize>;

constexpr auto kReversedInTile = [] {
  std::array<size_t, kTileSize> reversed{};
  for (size_t i = 0; i < kTileSize; ++i) reversed[i] = reverseBits(i, kTileBits);
  return reversed;
}();

// Row and column change places, and each has its bits reversed.
tTile loadReflectedTile(const double* corner, size_t rowStride) {
  tTile tile;
  for (size_t row = 0; row < kTileSize; ++row) {
    for (size_t column = 0; column < kTileSize; ++column) {
      tile[kReversedInTile[column]][kReversedInTile[row]] = corner[row * rowStride + column];
    }
  }
  return tile;
}

void storeTile(const tTile& tile, double* corner, size_t rowStride) {
  for (size_t row = 0; row < kTileSize; ++row) std::ranges::copy(tile[row], corner + row * rowStride);
}

// The highest and lowest bits of an index are a tile's row and column, so that whole cache lines are exchanged.
void reorderByBitReversal(std::span<double> data) {
  const int bitCount = std::countr_zero(data.size());
  if (bitCount < 2 * kTileBits) {
    for (size_t i = 0; i < data.size(); ++i) {
      if (const size_t partner = reverseBits(i, bitCount); i < partner) std::swap(data[i], data[partner]);
    }
    return;
  }
  const int middleBits = bitCount - 2 * kTileBits;
  const size_t rowStride = data.size() / kTileSize;
  for (size_t middle = 0; middle < size_t{1} << middleBits; ++middle) {
    double* const own = &data[middle * kTileSize];
    double* const partner = &data[reverseBits(middle, middleBits) * kTileSize];
    if (partner < own) continue;
    const tTile fromOwn = loadReflectedTile(own, rowStride);
    storeTile(loadReflectedTile(partner, rowStride), own, rowStride);
    storeTile(fromOwn, partner, rowStride);
  }
}

// Butterflies 0 and n/8 of a block, whose angles need no table.
inline void joinPlainAngles(double* x, size_t n) {
  const size_t quarter = n / 4;
  const double sum = x[3 * quarter] + x[2 * quarter];
  x[3 * quarter] -= x[2 * quarter];
  x[2 * quarter] = x[0] - sum;
  x[0] += sum;
  if (n < 8) return;

  double* const y = x + n / 8;
  const double imaginary = (y[2 * quarter] + y[3 * quarter]) * kSqrtHalf;
  const double real = (y[2 * quarter] - y[3 * quarter]) * kSqrtHalf;
  y[3 * quarter] = y[quarter] - imaginary;
  y[2 * quarter] = -y[quarter] - imaginary;
  y[quarter] = y[0] - real;
  y[0] += real;
}

// Butterfly j of a block, for 0 < j < n/8. It takes the j-th value from either end of each quarter.
inline void join(double* x, size_t n, size_t j, const tTwiddle& w) {
  const size_t quarter = n / 4;
  double* const up = x + j;
  double* const down = x + quarter - j;
  const double real1 = up[2 * quarter] * w.cos1 + down[2 * quarter] * w.sin1;
  const double imaginary1 = down[2 * quarter] * w.cos1 - up[2 * quarter] * w.sin1;
  const double real3 = up[3 * quarter] * w.cos3 + down[3 * quarter] * w.sin3;
  const double imaginary3 = down[3 * quarter] * w.cos3 - up[3 * quarter] * w.sin3;
  const double realSum = real1 + real3;
  const double imaginarySum = imaginary1 + imaginary3;
  const double realDifference = real1 - real3;
  const double imaginaryDifference = imaginary1 - imaginary3;

  const double up0 = up[0], up1 = up[quarter], down0 = down[0], down1 = down[quarter];
  up[0] = up0 + realSum;
  up[quarter] = down0 + imaginaryDifference;
  up[2 * quarter] = imaginarySum - down1;
  up[3 * quarter] = up1 - realDifference;
  down[0] = down0 - imaginaryDifference;
  down[quarter] = up0 - realSum;
  down[2 * quarter] = -up1 - realDifference;
  down[3 * quarter] = down1 + imaginarySum;
}

// With the length a constant, the compiler turns the shortest blocks into straight code.
template <size_t n>
void transformShort(double* x, const tTwiddle* twiddles) {
  if constexpr (n == 2) {
    const double first = x[0];
    x[0] = first + x[1];
    x[1] = first - x[1];
  } else if constexpr (n > 2) {
    transformShort<n / 2>(x, twiddles);
    transformShort<n / 4>(x + n / 2, twiddles);
    transformShort<n / 4>(x + n / 4 * 3, twiddles);
    joinPlainAngles(x, n);
    for (size_t j = 1; 8 * j < n; ++j) join(x, n, j, twiddles[n / 8 + j]);
  }
}

// Finishes every short block within a block of any length.
template <size_t longest = kShortBlock>
void transformShortBlocks(double* x, size_t n, const tTwiddle* twiddles) {
  if (n > longest) {
    transformShortBlocks(x, n / 2, twiddles);
    transformShortBlocks(x + n / 2, n / 4, twiddles);
    transformShortBlocks(x + n / 4 * 3, n / 4, twiddles);
  } else if (n == longest) {
    transformShort<longest>(x, twiddles);
  } else if constexpr (longest > 1) {
    transformShortBlocks<longest / 2>(x, n, twiddles);
  }
}

// The blocks of one length, at the places that the splitting leaves them.
template <class Visit>
void forEachBlock(std::span<double> data, size_t length, Visit visit) {
  for (size_t first = 0, step = 2 * length; first < data.size(); first = 2 * step - length, step *= 4) {
    for (size_t start = first; start < data.size(); start += step) visit(&data[start]);
  }
}

// Each twiddle factor is the product of two exact ones, so that errors do not add up along the stage.
void joinLongBlocks(std::span<double> data, size_t length) {
  std::array<tTwiddle, kTwiddleRun> steps, run;
  for (size_t i = 0; i < kTwiddleRun; ++i) steps[i] = tTwiddle::of(i, length);

  forEachBlock(data, length, [&](double* x) { joinPlainAngles(x, length); });
  for (size_t first = 0; first < length / 8; first += kTwiddleRun) {
    const tTwiddle start = tTwiddle::of(first, length);
    for (size_t i = 0; i < kTwiddleRun; ++i) run[i] = start + steps[i];
    forEachBlock(data, length, [&](double* x) {
      for (size_t i = first == 0 ? 1 : 0; i < kTwiddleRun; ++i) join(x, length, first + i, run[i]);
    });
  }
}

}  // namespace

void transformToHalfComplex(std::span<double> data) {
  reorderByBitReversal(data);
  transformShortBlocks(data.data(), data.size(), shortTwiddles().data());
  for (size_t length = 2 * kShortBlock; length <= data.size(); length *= 2) joinLongBlocks(data, length);
}

}  // namespace nKVSIGR100
