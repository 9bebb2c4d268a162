#pragma once

#include <span>

namespace engine {

/// How samples are weighted before their spectrum is taken.
enum class SpectrumWindow { kRectangular, kTriangle, kHamming, kHann, kBlackman, kBlackmanHarris };

/// The strength of each frequency from 0 up to half the sample rate. There are two samples to a bin.
void TakeSpectrum(std::span<const float> samples, SpectrumWindow window, std::span<float> bins);

}  // namespace engine
