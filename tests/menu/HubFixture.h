#pragma once

#include <map>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "engine/base/Types.h"
#include "peers/GameServerPeer.h"

class BackgroundLayer;
namespace engine {
class Node;
}

// The game launched as the activity launches it, up to its hub, with its game-server endpoints on
// a local peer. The profile is written before the launch: a returning player whose menu
// tutorials are done and whose day began already (so no new-day check clears what a test set).
// Log lines are captured.
class HubFixture : public LaunchFixture {
protected:
    using Json = testing_support::GameServerPeer::Json;

    void SetUp() override;
    void TearDown() override;

    // Stored before the launch (or at any time: the profile reads some values again).
    static void setInt(const std::string& key, int value);
    static void setBool(const std::string& key, bool value);
    static int getInt(const std::string& key, int fallback = 0);
    static bool getBool(const std::string& key, bool fallback = false);
    // The seasoned profile with the battle mode unlocked, its tutorial done and an account.
    void battleReadyProfile();

    // Launches at the frame size and runs until the hub is up and its cover gone, then lets the
    // entry sequence settle; null when no hub came.
    BackgroundLayer* launch(float width = 1024.f, float height = 614.f);
    BackgroundLayer* hub() const;

    // Frames until no transition of the hub runs (at most `max`), then one more.
    void settle(int max = 120);
    // A tap (press, a frame, release, a frame) at a design point or on a node's centre.
    void tapAt(const engine::Vec2& design);
    void tap(const engine::Node* node);
    bool back();
    static engine::Vec2 centreOf(const engine::Node* node);

    // The peer answers each command of an envelope with errno 0 and the fields given for its name
    // (an "errno" among them replaces the 0).
    void answerWith(const std::map<std::string, Json>& fieldsByName);
    // Waits (real time, bounded) for the batch in flight to come back, then runs the frame that
    // hands it to its callbacks; true also when a frame has handed over a new answer already,
    // false when none came.
    bool finishBatch();
    // The names of the commands of every envelope the peer got, in order.
    std::vector<std::vector<std::string>> sentCommands();

    bool logged(const std::string& text) const;

    testing_support::GameServerPeer m_peer;
    std::vector<std::string> m_log;

private:
    std::size_t m_answered = 0;  // the peer's requests whose answers were handed over
};
