#pragma once

#include <string>

// The player's sound and music switches and the game's volumes over the engine's audio engine.
// With a switch off nothing plays; the sound player's counts and times go on as if it had.
class AudioUtil {
public:
    static constexpr float MUSIC_VOLUME = 0.8f;
    static constexpr float EFFECTS_VOLUME = 1.f;

    // Only while music is enabled.
    static void playMusic(const std::string& path, bool loop);
    // Only while sound is enabled; the engine's effect id, 0 when sound is off.
    static unsigned int playSound(const std::string& path);
    // The music's data stays loaded.
    static void stopBgm();
    static void stopAll();
    static void stopAllEffects();
    static void pauseBgm();
    // Only while music is enabled.
    static void resumeBgm();
    static void preLoadSound(const std::string& path);
    static void unloadSound(const std::string& path);
    static void preLoadMusic(const std::string& path);
};
