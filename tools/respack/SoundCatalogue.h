#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/respack/SourceReader.h"

namespace respack {

enum class SoundKind { EFFECT, MUSIC };
enum class Wave { SINE, SQUARE, SAW, TRIANGLE, NOISE };

// One generated sound file.
struct SoundDef {
    std::string path;
    SoundKind kind = SoundKind::EFFECT;
    double duration = 0.0;  // seconds
    Wave wave = Wave::SINE;
    double volume = 0.8;

    // Effects: a tone sweeping from `frequency` to `endFrequency` under an attack / exponential
    // decay envelope, mixed with `noise`, repeated `pulses` times over the duration.
    double frequency = 440.0;
    double endFrequency = 440.0;
    double attack = 0.005;
    double decay = 0.0;  // time constant in seconds; 0 means a third of a pulse
    double noise = 0.0;
    int pulses = 1;

    // Music: one melody note per beat (semitones above `root`, a MIDI note; nothing for a rest),
    // and a bass note per bar of four beats (semitones above `root` - 12).
    double bpm = 100.0;
    int root = 57;
    std::vector<std::optional<int>> notes;
    std::vector<int> bass;

    std::string where;  // "file:line" of the catalogue line
};

// The sound catalogue: one line per file,
//   <path.ogg> effect|music <seconds> [key=value ...]
// effect keys: wave freq to attack decay noise pulses vol; music keys: wave bpm root notes bass vol.
class SoundCatalogue {
public:
    static std::vector<SoundDef> parse(const std::vector<SourceLine>& lines);
};

}  // namespace respack
