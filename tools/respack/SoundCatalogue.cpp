/*
 * Turns catalogue lines into SoundDef records in the order of the lines, and stops with a
 * SourceError at the first line that breaks a rule. parse reads the three fixed fields first,
 * because applySetting needs the kind to know which keys fit. applySetting then converts one
 * key=value at a time, checks its range and stores it. Settings left out keep the defaults of
 * SoundDef, except the end frequency, which follows the start frequency.
 */
#include "tools/respack/SoundCatalogue.h"

#include <map>
#include <set>

#include "tools/respack/PackOutput.h"

namespace respack {

namespace {

// Names must match exactly, in lower case. fail does not return, so found is valid after the test.
Wave parseWave(const SourceLine& line, const std::string& text) {
    static const std::map<std::string, Wave> s_waves = {{"sine", Wave::SINE},
                                                        {"square", Wave::SQUARE},
                                                        {"saw", Wave::SAW},
                                                        {"triangle", Wave::TRIANGLE},
                                                        {"noise", Wave::NOISE}};
    auto found = s_waves.find(text);
    if (found == s_waves.end())
        line.fail("wave must be sine, square, saw, triangle or noise, not '" + text + "'");
    return found->second;
}

// "0,4,-,7": semitone offsets, '-' for a rest.
std::vector<std::optional<int>> parseNotes(const SourceLine& line, const std::string& text,
                                           bool restsAllowed) {
    std::vector<std::optional<int>> notes;
    std::size_t start = 0;
    // The <= lets an empty last item through to parseInt, which rejects it: for "0,4," start
    // reaches 4, the text's length, and the line fails instead of losing the item silently. After
    // a proper last item start is one past the length and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find(',', start);
        if (end == std::string::npos) end = text.size();
        const std::string item = text.substr(start, end - start);
        // Where rests are not allowed, "-" goes on to parseInt and fails there as not a number.
        if (item == "-" && restsAllowed) {
            notes.push_back(std::nullopt);
        } else {
            notes.push_back(line.parseInt(item, "a note", -36, 36));
        }
        start = end + 1;
    }
    return notes;
}

void applySetting(SoundDef& sound, const SourceLine& line, const std::string& key, const std::string& value) {
    static const std::set<std::string> s_effectKeys = {"freq", "to", "attack", "decay", "noise", "pulses"};
    static const std::set<std::string> s_musicKeys = {"bpm", "root", "notes", "bass"};
    const bool effect = sound.kind == SoundKind::EFFECT;
    // Keys of the other kind are caught here for a clearer message. wave and vol are in neither
    // set and suit both kinds, and a misspelt key falls through to the last branch.
    if (effect && s_musicKeys.count(key)) line.fail("'" + key + "' is a setting of music, not of an effect");
    if (!effect && s_effectKeys.count(key))
        line.fail("'" + key + "' is a setting of an effect, not of music");

    if (key == "wave") {
        sound.wave = parseWave(line, value);
    } else if (key == "vol") {
        sound.volume = line.parseNumber(value, "vol", 0.0, 1.0);
    } else if (key == "freq") {
        // The lower bound above zero matters to SoundSynth, which takes the logarithm of the ratio
        // of both frequencies.
        sound.frequency = line.parseNumber(value, "freq", 20.0, 10000.0);
    } else if (key == "to") {
        sound.endFrequency = line.parseNumber(value, "to", 20.0, 10000.0);
    } else if (key == "attack") {
        sound.attack = line.parseNumber(value, "attack", 0.0, 10.0);
    } else if (key == "decay") {
        // Zero cannot be written here, so a decay of 0 in the record means that none was given.
        sound.decay = line.parseNumber(value, "decay", 0.001, 60.0);
    } else if (key == "noise") {
        sound.noise = line.parseNumber(value, "noise", 0.0, 1.0);
    } else if (key == "pulses") {
        sound.pulses = line.parseInt(value, "pulses", 1, 100);
    } else if (key == "bpm") {
        sound.bpm = line.parseNumber(value, "bpm", 20.0, 400.0);
    } else if (key == "root") {
        sound.root = line.parseInt(value, "root", 24, 96);
    } else if (key == "notes") {
        sound.notes = parseNotes(line, value, true);
    } else if (key == "bass") {
        // Without rests each item holds a number, so taking its value is valid.
        for (const auto& note : parseNotes(line, value, false))
            sound.bass.push_back(*note);
    } else {
        line.fail("unknown setting '" + key + "'");
    }
}

}  // namespace

std::vector<SoundDef> SoundCatalogue::parse(const std::vector<SourceLine>& lines) {
    std::vector<SoundDef> sounds;
    std::map<std::string, std::string> seen;
    for (const SourceLine& line : lines) {
        if (line.fields.size() < 3) line.fail("expected: <path.ogg> effect|music <seconds> [key=value ...]");
        SoundDef sound;
        sound.where = line.where();
        sound.path = line.fields[0];
        // The size is tested before the compare, because size() - 4 would wrap around for a
        // shorter path; ".ogg" alone is refused too.
        if (!PackOutput::isPackPath(sound.path) || sound.path.size() < 5 ||
            sound.path.compare(sound.path.size() - 4, 4, ".ogg") != 0) {
            line.fail("'" + sound.path + "' must be a relative path ending in .ogg");
        }
        // emplace keeps an existing entry and returns it, so the message can name the line that
        // listed the path first.
        auto [previous, fresh] = seen.emplace(sound.path, sound.where);
        if (!fresh) line.fail("'" + sound.path + "' is already listed at " + previous->second);

        const std::string& kind = line.fields[1];
        if (kind == "effect") {
            sound.kind = SoundKind::EFFECT;
        } else if (kind == "music") {
            sound.kind = SoundKind::MUSIC;
        } else {
            line.fail("kind must be effect or music, not '" + kind + "'");
        }
        sound.duration = line.numberField(2, "duration", 0.01, 60.0);

        std::set<std::string> keys;
        bool endGiven = false;
        for (std::size_t i = 3; i < line.fields.size(); ++i) {
            const std::string& setting = line.fields[i];
            // Splits at the first '=', so a value may hold more of them. "freq=" passes with an
            // empty value, which the number parser then rejects.
            const std::size_t equals = setting.find('=');
            if (equals == std::string::npos || equals == 0)
                line.fail("expected key=value, not '" + setting + "'");
            const std::string key = setting.substr(0, equals);
            if (!keys.insert(key).second) line.fail("'" + key + "' is given twice");
            applySetting(sound, line, key, setting.substr(equals + 1));
            endGiven = endGiven || key == "to";
        }
        // Done after the loop because keys come in any order. Without it, freq=880 alone would
        // sweep down to the default of 440.
        if (!endGiven) sound.endFrequency = sound.frequency;
        // renderMusic takes the beat modulo the number of notes, so an empty list must not get
        // through.
        if (sound.kind == SoundKind::MUSIC && sound.notes.empty()) line.fail("music needs notes=...");
        sounds.push_back(std::move(sound));
    }
    return sounds;
}

}  // namespace respack
