/*
 * Replaces the platform's sound calls with counters and records in memory, which a test sets up
 * and reads directly. A player's handle is its index in players. Destroying a player only marks
 * its entry, so the handles of later players keep their meaning and its buffers can still be
 * examined.
 */
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/engine/OpenSLPlatform.h"

// OpenSL ES as a test sees it: libraries that open or not, players whose queued buffers, volume and
// state can be read, and whose buffers can be finished, as the platform's audio thread would.
class FakeOpenSLPlatform : public OpenSLPlatform {
public:
    struct Player {
        PcmFormat format;
        // Only stored here; the test calls it to report a buffer as finished.
        BufferDone onDone;
        PlayState state = PlayState::PLAYING;
        int16_t volume = 0;
        // One entry per enqueue call, oldest first; finishing a buffer does not remove it.
        std::vector<std::vector<uint8_t>> queued;
        bool destroyed = false;
    };

    std::set<std::string> libraries{"libOpenSLES.so", "libandroid.so"};  // the ones that open
    bool engineWorks = true;
    std::map<std::string, std::vector<uint8_t>> assets;

    int engineCount = 0;  // engines made and not destroyed
    int librariesOpen = 0;
    std::vector<Player> players;  // by handle

    LibraryHandle openLibrary(const std::string& name, std::string& error) override {
        if (!libraries.count(name)) {
            error = name + ": cannot open shared object file: No such file or directory";
            return nullptr;
        }
        ++librariesOpen;
        // The handle only has to be non-null, and the counter's address serves; closeLibrary
        // ignores its value.
        return &librariesOpen;
    }
    void closeLibrary(LibraryHandle) override { --librariesOpen; }
    bool createEngine(LibraryHandle) override {
        if (!engineWorks) return false;
        ++engineCount;
        return true;
    }
    void destroyEngine() override { --engineCount; }
    PlayerHandle createPlayer(const PcmFormat& format, BufferDone onDone) override {
        Player player;
        player.format = format;
        player.onDone = std::move(onDone);
        players.push_back(std::move(player));
        return static_cast<PlayerHandle>(players.size() - 1);
    }
    // at() throws std::out_of_range for a handle that createPlayer did not give out.
    void destroyPlayer(PlayerHandle player) override { players.at(player).destroyed = true; }
    bool enqueue(PlayerHandle player, const uint8_t* bytes, std::size_t size) override {
        // Copies the bytes, so they stay readable after the caller reuses its buffer.
        players.at(player).queued.emplace_back(bytes, bytes + size);
        return true;
    }
    void setPlayState(PlayerHandle player, PlayState state) override { players.at(player).state = state; }
    void setVolumeLevel(PlayerHandle player, int16_t millibels) override {
        players.at(player).volume = millibels;
    }
    bool readAsset(const std::string& path, std::vector<uint8_t>& out) override {
        auto it = assets.find(path);
        // A missing asset leaves out as it was.
        if (it == assets.end()) return false;
        out = it->second;
        return true;
    }

    int livePlayers() const {
        int live = 0;
        for (const Player& player : players)
            live += player.destroyed ? 0 : 1;
        return live;
    }
    // Includes the buffers of destroyed players, unlike livePlayers, which skips those players.
    std::size_t totalQueued() const {
        std::size_t count = 0;
        for (const Player& player : players)
            count += player.queued.size();
        return count;
    }
};
