#pragma once

#include <span>

namespace nKVSIGR100 {

// The in-place transform of realFFT (kvsigr/signalFunctions.h). The length is a power of two.
void transformToHalfComplex(std::span<double> data);

}  // namespace nKVSIGR100
