/*
 * Computes the samples of a sound, either as an effect made of swept pulses or as music made of
 * melody beats over bass bars. Both ways size the buffer first, then shape an oscillator with a
 * decaying envelope and edgeFade, sample by sample. Noise is seeded from the sound's path. The
 * divisions here rely on the ranges SoundCatalogue enforces: duration, frequencies, pulses and bpm
 * above zero, and at least one note for music.
 */
#include "tools/respack/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "tools/respack/Colour.h"

namespace respack {

namespace {

constexpr double TWO_PI = 6.283185307179586;
// Every note and pulse fades in and out over this long, so cuts never click.
constexpr double EDGE = 0.004;

// xorshift32: noise that depends only on the seed.
class Noise {
public:
    // A xorshift state of zero would stay zero for good, so a zero seed is replaced.
    explicit Noise(uint32_t seed) : m_state(seed ? seed : 0x9E3779B9u) {}
    double next() {
        m_state ^= m_state << 13;
        m_state ^= m_state >> 17;
        m_state ^= m_state << 5;
        // Divides by half of the largest 32-bit value, so the state maps to about -1 up to 1.
        return static_cast<double>(m_state) / 2147483647.5 - 1.0;
    }

private:
    uint32_t m_state;
};

// phase is in radians and may grow without limit; cycle is its fraction of a turn, from 0 to 1.
// The triangle runs from -1 at cycle 0 to 1 at 0.5 and back. NOISE ignores the phase and draws a
// new value on each call.
double oscillator(Wave wave, double phase, Noise& noise) {
    const double cycle = phase / TWO_PI - std::floor(phase / TWO_PI);
    switch (wave) {
        case Wave::SINE:
            return std::sin(phase);
        case Wave::SQUARE:
            return cycle < 0.5 ? 0.7 : -0.7;
        case Wave::SAW:
            return 0.8 * (2.0 * cycle - 1.0);
        case Wave::TRIANGLE:
            return 1.0 - 4.0 * std::fabs(cycle - 0.5);
        case Wave::NOISE:
            return noise.next();
    }
    return 0.0;
}

// Gives 0 at both ends and 1 in between: at t = 0.001 it is 0.25. A length under 0.008 never
// reaches 1.
double edgeFade(double t, double length) {
    return std::clamp(std::min(t, length - t) / EDGE, 0.0, 1.0);
}

// Note 69 is 440 Hz and 12 semitones halve or double it, so 57 gives 220 Hz.
double midiFrequency(int note) {
    return 440.0 * std::pow(2.0, (note - 69) / 12.0);
}

std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * SoundSynth::SAMPLE_RATE));
}

}  // namespace

std::vector<float> SoundSynth::render(const SoundDef& sound) {
    return sound.kind == SoundKind::EFFECT ? renderEffect(sound) : renderMusic(sound);
}

std::vector<float> SoundSynth::renderEffect(const SoundDef& sound) {
    std::vector<float> samples(sampleCount(sound.duration));
    Noise noise(stableHash(sound.path));
    // Three pulses in 0.6 seconds last 0.2 each, and the default decay is then about 0.067.
    const double pulse = sound.duration / sound.pulses;
    const double decay = sound.decay > 0.0 ? sound.decay : pulse / 3.0;
    // Held to half a pulse, so that a short pulse still reaches its peak.
    const double attack = std::min(sound.attack, pulse / 2.0);
    // Sweeping the logarithm makes the pitch move evenly: from 440 to 880 Hz the middle of the
    // pulse is at about 622 Hz.
    const double sweep = std::log(sound.endFrequency / sound.frequency);
    double phase = 0.0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = static_cast<double>(i) / SAMPLE_RATE;
        const double u = std::fmod(t, pulse);
        // True for the first sample of a pulse, so each pulse starts its wave afresh.
        if (u * SAMPLE_RATE < 1.0) phase = 0.0;
        const double frequency = sound.frequency * std::exp(sweep * u / pulse);
        // The phase is summed up because the frequency changes from sample to sample.
        phase += TWO_PI * frequency / SAMPLE_RATE;
        // With an attack of 0 the first branch is never taken, so nothing is divided by zero.
        double envelope = u < attack ? u / attack : std::exp(-(u - attack) / decay);
        envelope *= edgeFade(u, pulse);
        const double tone = oscillator(sound.wave, phase, noise);
        const double mixed =
            sound.noise > 0.0 ? (1.0 - sound.noise) * tone + sound.noise * noise.next() : tone;
        samples[i] = static_cast<float>(sound.volume * envelope * mixed);
    }
    return samples;
}

std::vector<float> SoundSynth::renderMusic(const SoundDef& sound) {
    // At 120 bpm a beat is 0.5 seconds, so a duration of 4.3 is rounded to 9 beats and the result
    // lasts 4.5 seconds.
    const double beat = 60.0 / sound.bpm;
    // Whole beats only: every note ends silent on a beat, so the file loops without a seam.
    const int beats = std::max(1, static_cast<int>(std::lround(sound.duration / beat)));
    const std::size_t beatSamples = sampleCount(beat);
    std::vector<float> samples(beatSamples * beats);
    Noise noise(stableHash(sound.path));
    const std::size_t barSamples = beatSamples * 4;

    for (int k = 0; k < beats; ++k) {
        // The melody repeats when it is shorter than the sound; a rest leaves its beat at zero.
        const auto& note = sound.notes[k % sound.notes.size()];
        if (!note) continue;
        const double frequency = midiFrequency(sound.root + *note);
        double phase = 0.0;
        for (std::size_t s = 0; s < beatSamples; ++s) {
            const double u = static_cast<double>(s) / SAMPLE_RATE;
            phase += TWO_PI * frequency / SAMPLE_RATE;
            const double envelope = std::exp(-u / (beat * 0.6)) * edgeFade(u, beat);
            samples[k * beatSamples + s] +=
                static_cast<float>(0.55 * envelope * oscillator(sound.wave, phase, noise));
        }
    }
    if (!sound.bass.empty()) {
        // Rounds up, so 9 beats make 3 bars and the last bar is one beat long.
        const int bars = (beats + 3) / 4;
        for (int bar = 0; bar < bars; ++bar) {
            const double frequency = midiFrequency(sound.root - 12 + sound.bass[bar % sound.bass.size()]);
            const std::size_t first = bar * barSamples;
            const std::size_t length = std::min(barSamples, samples.size() - first);
            const double seconds = static_cast<double>(length) / SAMPLE_RATE;
            for (std::size_t s = 0; s < length; ++s) {
                const double u = static_cast<double>(s) / SAMPLE_RATE;
                const double envelope = (0.6 + 0.4 * std::exp(-u / beat)) * edgeFade(u, seconds);
                // The bass is a sine whatever the sound's wave is.
                samples[first + s] += static_cast<float>(0.35 * envelope * std::sin(TWO_PI * frequency * u));
            }
        }
    }
    // Melody and bass peak at 0.55 + 0.35 = 0.9 before the volume, so the clamp is just a last
    // bound.
    for (float& sample : samples)
        sample = static_cast<float>(std::clamp(sound.volume * sample, -1.0, 1.0));
    return samples;
}

}  // namespace respack
