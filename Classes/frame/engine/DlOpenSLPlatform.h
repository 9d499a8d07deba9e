#pragma once

#include "frame/engine/OpenSLPlatform.h"

// The platform's own OpenSL ES, opened with the dynamic loader. Linux has no libOpenSLES.so, so
// opening it fails with the loader's error and the effect engine goes on without a pool. This
// build carries no OpenSL ES bindings either: should a library of that name be found, making the
// engine fails (logged) and no player is made. Assets are read through the engine's files.
class DlOpenSLPlatform : public OpenSLPlatform {
public:
    LibraryHandle openLibrary(const std::string& name, std::string& error) override;
    void closeLibrary(LibraryHandle library) override;
    bool createEngine(LibraryHandle library) override;
    void destroyEngine() override {}
    PlayerHandle createPlayer(const PcmFormat&, BufferDone) override { return NO_PLAYER; }
    void destroyPlayer(PlayerHandle) override {}
    bool enqueue(PlayerHandle, const uint8_t*, std::size_t) override { return false; }
    void setPlayState(PlayerHandle, PlayState) override {}
    void setVolumeLevel(PlayerHandle, int16_t) override {}
    bool readAsset(const std::string& path, std::vector<uint8_t>& out) override;
};
