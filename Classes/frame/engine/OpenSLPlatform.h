#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// OpenSL ES and the asset files as the effect pool uses them. The library is opened at run time,
// so the pool reaches it only through this interface (tests drive the pool through a fake).
class OpenSLPlatform {
public:
    using LibraryHandle = void*;
    using PlayerHandle = int;
    static constexpr PlayerHandle NO_PLAYER = -1;

    enum class PlayState { PLAYING, STOPPED };

    // The source format of a buffer-queue player: PCM, little-endian, samples in containers of
    // their own size.
    struct PcmFormat {
        int bufferCount = 2;
        int channels = 2;
        uint32_t sampleRateMilliHz = 44100000;
        int bitsPerSample = 16;
    };

    // Runs on an audio thread of the platform when a queued buffer has finished playing.
    using BufferDone = std::function<void()>;

    virtual ~OpenSLPlatform() = default;

    // Null, with the loader's error text, when the library cannot be opened.
    virtual LibraryHandle openLibrary(const std::string& name, std::string& error) = 0;
    virtual void closeLibrary(LibraryHandle library) = 0;

    // Creates and realises the engine and an output mix from the opened library; false when that
    // fails (logged by the platform).
    virtual bool createEngine(LibraryHandle library) = 0;
    // The output mix, then the engine.
    virtual void destroyEngine() = 0;

    // A player from a buffer queue to the output mix, realised, with `onDone` registered and set
    // playing. NO_PLAYER when it cannot be made.
    virtual PlayerHandle createPlayer(const PcmFormat& format, BufferDone onDone) = 0;
    virtual void destroyPlayer(PlayerHandle player) = 0;
    // Queues the bytes as they are; false when the queue refused them.
    virtual bool enqueue(PlayerHandle player, const uint8_t* bytes, std::size_t size) = 0;
    virtual void setPlayState(PlayerHandle player, PlayState state) = 0;
    virtual void setVolumeLevel(PlayerHandle player, int16_t millibels) = 0;

    // The whole file from the application's assets; false when there is no such file.
    virtual bool readAsset(const std::string& path, std::vector<uint8_t>& out) = 0;
};
