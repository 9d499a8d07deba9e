#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "MenuTest.h"
#include "engine/nodes/Node.h"
#include "engine/ui/EditBox.h"
#include "peers/GameServerPeer.h"

#include "tools/localserver/LocalServer.h"

// The hub launched against the local game server, in-process on a free port with a fresh store
// seeded from the pack's world, and signed in as a new player through the game's own commands
// (register, login), as the runner does. The wall clock is the test's. A test may point the game
// at another server (a scripted peer) instead.
class VsScreenTest : public MenuTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the local server and points the settings at it.
    void startLocalServer();
    // Points the settings at this game-server address.
    void useGameServer(const std::string& url);
    // A returning player with battles unlocked and the battle tutorial done, launched; registered
    // and logged in when the local server runs.
    BackgroundLayer* launchSignedIn();
    bool signIn();

    // Frames until no batch is in flight or waiting for its callbacks (at most ~10 s).
    void pump();
    // The command names of every batch the local server answered, in order, one list per batch.
    std::vector<std::vector<std::string>> batches() const;
    // The members of the last command named `name` the server was sent, or null.
    nlohmann::ordered_json lastCommand(const std::string& name) const;
    // Forgets the envelopes seen so far.
    void clearBatches();

    // The first node of type T under `node`, depth first (null for none).
    template <class T>
    static T* findChild(engine::Node* node) {
        if (!node) return nullptr;
        for (engine::Node* child : node->getChildren()) {
            if (auto* hit = dynamic_cast<T*>(child)) return hit;
            if (T* deeper = findChild<T>(child)) return deeper;
        }
        return nullptr;
    }
    // What coreutils' base64 makes of the bytes.
    static std::string coreutilsBase64(const std::string& text);
    // Types into the edit box as the keyboard does, after clearing it.
    static void typeInto(engine::EditBox* field, const std::string& text);

    int64_t m_wallNow = 1718452800;  // 2024-06-15 12:00 UTC
    std::unique_ptr<localserver::LocalServer> m_server;
    // The local server answers through a scripted peer that keeps every envelope it was sent.
    testing_support::GameServerPeer m_peer;
    std::shared_ptr<std::vector<nlohmann::ordered_json>> m_envelopes =
        std::make_shared<std::vector<nlohmann::ordered_json>>();
    std::shared_ptr<std::mutex> m_envelopeMutex = std::make_shared<std::mutex>();
};
