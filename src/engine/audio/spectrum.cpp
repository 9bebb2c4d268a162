/*
 * Weights the samples by the chosen window, runs a real Fourier transform over them and scales the
 * size of each result into a bin.
 */
#include "engine/audio/spectrum.h"

#include <kiss_fftr.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

namespace engine {
namespace {

/// The weight of the sample that lies at `x`, from 0 to 1, across the window.
double Weight(SpectrumWindow window, double x) {
  const auto wave = [x](int cycles) { return std::cos(2 * std::numbers::pi * cycles * x); };
  switch (window) {
    case SpectrumWindow::kRectangular:
      return 1;
    case SpectrumWindow::kTriangle:
      return 1 - std::abs(2 * x - 1);
    case SpectrumWindow::kHamming:
      return 0.54 - 0.46 * wave(1);
    case SpectrumWindow::kHann:
      return 0.5 - 0.5 * wave(1);
    case SpectrumWindow::kBlackman:
      return 0.42 - 0.5 * wave(1) + 0.08 * wave(2);
    case SpectrumWindow::kBlackmanHarris:
      return 0.35875 - 0.48829 * wave(1) + 0.14128 * wave(2) - 0.01168 * wave(3);
  }
  return 1;
}

}  // namespace

// The caller must pass an even number of samples, twice as many as there are bins.
void TakeSpectrum(std::span<const float> samples, SpectrumWindow window, std::span<float> bins) {
  if (bins.empty()) return;
  const auto count = static_cast<int>(samples.size());
  std::vector<float> weighted(count);
  for (int i = 0; i < count; ++i)
    weighted[i] = samples[i] * static_cast<float>(Weight(window, 1.0 * i / count));

  const std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan(kiss_fftr_alloc(count, 0, nullptr, nullptr),
                                                               std::free);
  // The transform writes one value more than there are bins: 1024 samples give 513 values for 512
  // bins. The last, at half the sample rate, is dropped.
  std::vector<kiss_fft_cpx> waves(bins.size() + 1);
  kiss_fftr(plan.get(), weighted.data(), waves.data());
  // A wave of height 0.5 that fits a bin exactly comes out of 1024 unweighted samples as 256, and
  // 256 * 2 / 1024 is 0.5 again.
  for (size_t i = 0; i < bins.size(); ++i) bins[i] = std::hypot(waves[i].r, waves[i].i) * 2 / count;
}

}  // namespace engine
