/*
 * Prepares the process-wide search paths and resource manager for each test, and offers short ways
 * into a loaded document and into the nodes of a playing instance. The document lookups build on
 * one another, from symbol to timeline to layer to keyframe, and a failed step comes out as null
 * at the end of the chain.
 */
#include "FlashTest.h"

#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "flash/FlashLayer.h"
#include "flash/FlashLoader.h"
#include "flash/TimeLine.h"
#include "frame/ResourceManager.h"

void FlashTest::SetUp() {
    MediaTest::SetUp();
    engine::FileUtils::getInstance()->setSearchPaths({BC_FLASH_FIXTURE_DIR, BC_RESOURCE_DIR, m_dir.path()});
    ResourceManager::getInstance()->reset();
}

void FlashTest::TearDown() {
    // Emptied before the base teardown, the reverse of the order in SetUp.
    ResourceManager::getInstance()->reset();
    MediaTest::TearDown();
}

std::unique_ptr<Flash> FlashTest::load(const std::string& name) {
    return FlashLoader().load(name);
}

void FlashTest::loadSharedSheet() {
    ResourceManager::getInstance()->loadPlist(nullptr, "Images/plist/ui_shared.plist",
                                              "Images/plist/ui_shared.png", true);
}

bool FlashTest::logged(const std::string& text) const {
    for (const auto& line : logLines())
        if (line.find(text) != std::string::npos) return true;
    return false;
}

TimeLine* FlashTest::timeline(const Flash& flash, int symbol) {
    // The cast gives null both for a symbol that is not found and for one that is not a TimeLine.
    return dynamic_cast<TimeLine*>(flash.findSymbol(symbol));
}

FlashLayer* FlashTest::layer(const Flash& flash, int symbol, int i) {
    TimeLine* line = timeline(flash, symbol);
    // The range is checked before the cast to size_t, which would turn -1 into a huge index.
    if (!line || i < 0 || i >= static_cast<int>(line->getLayers().size())) return nullptr;
    return line->getLayers()[static_cast<std::size_t>(i)].get();
}

Frame* FlashTest::keyframe(const Flash& flash, int symbol, int i, int frame) {
    FlashLayer* found = layer(flash, symbol, i);
    return found ? found->getFrame(frame) : nullptr;
}

namespace flash_nodes {

engine::Node* layerNode(engine::Node* timelineNode, int i) {
    // Needs a non-null node, unlike shown and spriteOf, which pass a null on.
    const auto& children = timelineNode->getChildren();
    return i >= 0 && i < static_cast<int>(children.size()) ? children[static_cast<std::size_t>(i)] : nullptr;
}

engine::Node* shown(engine::Node* layerNode) {
    // Two children give null just as none does, so a node left behind by an earlier keyframe is
    // noticed.
    return layerNode && layerNode->getChildrenCount() == 1 ? layerNode->getChildren().front() : nullptr;
}

engine::Sprite* spriteOf(engine::Node* graphicNode) {
    if (!graphicNode || graphicNode->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<engine::Sprite*>(graphicNode->getChildren().front());
}

engine::Vec2 inRoot(const engine::Node* node, const engine::Vec2& point) {
    // The root has no parent, so world space is the root's space.
    return node->convertToWorldSpace(point);
}

}  // namespace flash_nodes
