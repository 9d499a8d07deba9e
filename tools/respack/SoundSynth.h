#pragma once

#include <vector>

#include "tools/respack/SoundCatalogue.h"

namespace respack {

// Renders a catalogue sound as mono samples in -1..1. The same spec gives the same samples.
class SoundSynth {
public:
    static constexpr int SAMPLE_RATE = 22050;

    static std::vector<float> render(const SoundSpec& spec);

private:
    static std::vector<float> renderEffect(const SoundSpec& spec);
    static std::vector<float> renderMusic(const SoundSpec& spec);
};

}  // namespace respack
