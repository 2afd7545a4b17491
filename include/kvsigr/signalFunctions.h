#ifndef KVSIGR_SIGNAL_FUNCTIONS_H
#define KVSIGR_SIGNAL_FUNCTIONS_H

#include <stdint.h>

#include "kvsigr/api.h"

#ifdef __cplusplus
extern "C" {
#endif

/* The spectral analysis of the timebase calibration. These functions need no work space, and any thread may call them.
   They do not check their arrays for null. */

/* Divides each of n raw samples by 128, cutting toward zero, and weighs it with the periodic Hann window
   0.5 - 0.5 cos(2 pi i / n). Does nothing for n <= 0. */
KVSIGR_API void hanningWindow(const int32_t* samples, double* out, int n);

/* Replaces n real values x(j) by their unscaled transform X(k) = sum of x(j) e^(-2 pi i jk/n), in half-complex order:
   data[k] = Re X(k) for k = 0 to n/2, and data[n - k] = Im X(k) for k = 1 to n/2 - 1.
   Does nothing unless n = 2^log2n. */
KVSIGR_API void realFFT(double* data, int n, unsigned int log2n);

/* Replaces n real values by their two-sided power spectrum |X(k)|^2 / n^2, for k = 0 to n - 1.
   Does nothing when *status is negative. Sets it to -223000, and leaves the data alone, unless n is a power of two.
   The status may be null. */
KVSIGR_API void computeSpectrum(double* data, int n, int* status);

#ifdef __cplusplus
}
#endif

#endif
