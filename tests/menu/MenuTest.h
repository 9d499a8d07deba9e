#pragma once

#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "engine/base/Types.h"

namespace engine {
class MenuItem;
class Node;
class Sprite;
}  // namespace engine
class BackgroundLayer;
class UIScene;

// The game launched as the activity launches it, on the null renderer at 1024 x 614 unless a
// test says otherwise, and driven through the renderer's natives: taps and drags in design
// points, the Back key. The profile and the world map's missions are written to the preference
// store before the launch. Log lines are kept.
class MenuTest : public LaunchFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // One stored mission of the world map, for `offerMissions`.
    struct Offered {
        int type = 0;  // MissionType
        int difficulty = 1;
        int position = 0;
        int scene = 0;
        int level = 1;
    };
    // The world map offers exactly these missions (stored slots 0, 1, ...), stage 1.
    void offerMissions(const std::vector<Offered>& missions);
    void setInt(const std::string& key, int value);
    void setBool(const std::string& key, bool value);

    // Launches and runs until the hub is up and its first moves have ended.
    BackgroundLayer* launch(float width = 1024.f, float height = 614.f);
    BackgroundLayer* hub() const;
    UIScene* menuScene() const;
    // Frames enough for any of the hub's transitions to end.
    void settle(int frames = 40);

    void press(const engine::Vec2& design, int id = 0);
    void move(const engine::Vec2& design, int id = 0);
    void release(const engine::Vec2& design, int id = 0);
    void tap(const engine::Vec2& design) {
        press(design);
        release(design);
    }
    // The centre of a node, in design points.
    static engine::Vec2 centreOf(const engine::Node* node);
    void tapNode(const engine::Node* node) { tap(centreOf(node)); }
    // Presses, moves in `steps` equal moves (one frame each) and releases.
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps);
    bool back();
    // Taps the hub's story dialogue through, a tap after every text and its sounds, until it ends.
    void tapThroughDialogue(BackgroundLayer* hub);

    // Whether the subtree shows a sprite of the frame of that name.
    static bool showsFrame(const engine::Node* node, const std::string& frameName);
    bool logged(const std::string& text) const;

    std::vector<std::string> m_log;
};
