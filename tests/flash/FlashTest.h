#pragma once

#include <memory>
#include <string>

#include "engine/base/Types.h"
#include "engine/nodes/Node.h"
#include "flash/Flash.h"
#include "support/MediaTest.h"

class FlashLayer;
class Frame;
class TimeLine;

namespace engine {
class Sprite;
}

// The media fixture with the animation fixtures, the resource pack and the scratch folder on the
// search path (in that order), and the resource manager emptied around each test.
class FlashTest : public media_test::MediaTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fixture document by its path below tests/fixtures/flash; null when the loader refuses it.
    static std::unique_ptr<Flash> load(const std::string& name);
    // The shared sheet holding the marker pictures, loaded as the menu loads it.
    static void loadSharedSheet();
    // Whether a captured log line contains the text.
    bool logged(const std::string& text) const;

    // Document access: the timeline at a symbol index, a layer of it, a keyframe of that layer.
    static TimeLine* timeline(const Flash& flash, int symbol);
    static FlashLayer* layer(const Flash& flash, int symbol, int layer);
    static Frame* keyframe(const Flash& flash, int symbol, int layer, int frame);
};

// Node state of a playing instance, read from the engine nodes.
namespace flash_nodes {
// The layer node of layer i of a timeline sequence's node.
engine::Node* layerNode(engine::Node* timelineNode, int i);
// The node shown by a layer node (its only child); null when none.
engine::Node* shown(engine::Node* layerNode);
// The sprite of a graphic sequence's node; null when it has none.
engine::Sprite* spriteOf(engine::Node* graphicNode);
// Where a point of a node's own space lies in the instance's root.
engine::Vec2 inRoot(const engine::Node* node, const engine::Vec2& point);
}  // namespace flash_nodes
