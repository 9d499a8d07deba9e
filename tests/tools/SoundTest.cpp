/*
 * Each test starts from catalogue text, which parseOne turns into a SoundDef, and checks what the
 * synthesiser makes of it. Pitch and pulse shape are measured on the rendered samples. Duration,
 * rate and channel count are measured after a round trip through the Vorbis encoder and
 * libvorbisfile.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "ToolTestSupport.h"
#include "tools/respack/SoundCatalogue.h"
#include "tools/respack/SoundSynth.h"
#include "tools/respack/VorbisWriter.h"

using namespace respack;

namespace {

SoundDef parseOne(const std::string& line) {
    return SoundCatalogue::parse(SourceReader::parse(line, "sounds.txt")).at(0);
}

std::vector<uint8_t> encode(const SoundDef& sound) {
    // The last argument comes from the path, not from a clock or counter;
    // SameSpecGivesTheSameBytes relies on that.
    return VorbisWriter::encode(SoundSynth::render(sound), SoundSynth::SAMPLE_RATE, stableHash(sound.path));
}

float peak(const std::vector<float>& samples) {
    // An empty vector gives 0, so the "audible" check also fails for a sound without samples.
    float most = 0.0f;
    for (float s : samples)
        most = std::max(most, std::fabs(s));
    return most;
}

}  // namespace

TEST(SoundTest, EncodedFilesDecodeToTheirDuration) {
    const struct {
        const char* line;
        double seconds;
    } cases[] = {
        {"Audio/click.ogg effect 0.05 wave=square freq=1800 decay=0.01", 0.05},
        {"Audio/shot.ogg effect 0.6 wave=noise pulses=3", 0.6},
        {"Audio/sweep.ogg effect 0.3 wave=saw freq=200 to=800 noise=0.2", 0.3},
        {"Audio/tune.ogg music 10 bpm=120 notes=0,4,-,7 bass=0,5", 10.0},
        // 100 bpm: 0.6 s beats, so 10.1 s rounds to 17 beats
        {"Audio/odd.ogg music 10.1 bpm=100 notes=0,2", 10.2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const SoundDef def = parseOne(c.line);
        // Checked before encoding, because Vorbis is lossy and the decoded peak can differ from
        // the rendered one.
        EXPECT_LE(peak(SoundSynth::render(def)), 1.0f);
        const auto sound = tools_test::decodeVorbis(encode(def));
        ASSERT_TRUE(sound);
        EXPECT_EQ(sound->channels, 1);
        EXPECT_EQ(sound->rate, SoundSynth::SAMPLE_RATE);
        EXPECT_NEAR(sound->seconds(), c.seconds, 0.002);
        EXPECT_GT(peak(sound->samples), 0.1f) << "audible";
    }
}

TEST(SoundTest, ToneFrequencyFollowsTheCatalogue) {
    // A steady sine of f Hz crosses zero about 2 f times a second.
    for (double frequency : {220.0, 440.0, 1500.0}) {
        SCOPED_TRACE(frequency);
        const SoundDef sound =
            parseOne("Audio/a.ogg effect 0.5 wave=sine decay=10 freq=" + std::to_string(frequency));
        const auto samples = SoundSynth::render(sound);
        int crossings = 0;
        for (std::size_t i = 1; i < samples.size(); ++i) {
            // Zero counts as positive, so a sample of exactly 0 between a positive and a negative
            // one gives one crossing, not two.
            if ((samples[i - 1] < 0) != (samples[i] < 0)) ++crossings;
        }
        // At 440 Hz, half a second gives about 440 crossings; the margin of 3 covers the ends.
        EXPECT_NEAR(crossings, 2 * frequency * 0.5, 3);
    }
}

TEST(SoundTest, PulsesAreSeparateBursts) {
    const auto samples = SoundSynth::render(parseOne("Audio/p.ogg effect 0.4 wave=square freq=500 pulses=4"));
    // Each pulse fades out before the next one starts: near-silence at every pulse boundary.
    const std::size_t pulse = samples.size() / 4;
    for (int k = 1; k < 4; ++k) {
        EXPECT_LT(std::fabs(samples[k * pulse]), 0.01f) << "boundary " << k;
        // A pulse lasts 0.1 s, so an eighth of it is 12.5 ms, or 6.25 periods at 500 Hz: a quarter
        // period on from the phase at the boundary.
        EXPECT_GT(std::fabs(samples[k * pulse + pulse / 8]), 0.1f) << "pulse " << k;
    }
}

TEST(SoundTest, SameSpecGivesTheSameBytes) {
    const SoundDef sound = parseOne("Audio/n.ogg effect 0.3 wave=noise");
    EXPECT_EQ(encode(sound), encode(sound));
}
