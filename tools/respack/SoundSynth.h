#pragma once

#include <vector>

#include "tools/respack/SoundCatalogue.h"

namespace respack {

// Renders a catalogue sound as mono samples in -1..1. The same sound gives the same samples.
class SoundSynth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    static std::vector<float> render(const SoundDef& sound);

private:
    static std::vector<float> renderEffect(const SoundDef& sound);
    static std::vector<float> renderMusic(const SoundDef& sound);
};

}  // namespace respack
