/*
 * Starts the game through the renderer's JNI functions and plays it the same way: design points
 * become view points for the native touch calls, and Back goes in as an Android key code. Missions
 * and other preferences are to be written before launch(), which brings the hub up from them.
 * Afterwards hub() asks the director for the running scene each time, so it follows scene changes
 * instead of holding an old pointer. SetUp and TearDown also reset static values that would
 * outlast a test.
 */
#include "MenuTest.h"

#include <algorithm>

#include "battle/MissionManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/Preferences.h"
#include "frame/Utils.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/TopLayer.h"
#include "menu/UIScene.h"
#include "menu/guide/GuideBaseLayer.h"

namespace {

// The native calls take view coordinates while tests speak in design points. The conversion uses
// the shared view, so the game has to be launched before any gesture.
engine::Vec2 toView(const engine::Vec2& design) {
    return engine::GLView::getShared()->convertDesignToView(design);
}
}  // namespace

void MenuTest::SetUp() {
    LaunchFixture::SetUp();
    engine::setLogSink([this](const char* tag, const std::string& line) {
        // A null tag is written as "[] text", because a std::string must not be built from a null
        // pointer.
        m_log.push_back(std::string("[") + (tag ? tag : "") + "] " + line);
    });
    // A static member, so a value left by an earlier test would still be there.
    TopLayer::s_preDiscountValue = 0;
    // A new process: the tutorial's steps start from their first showing.
    GuideBaseLayer::resetStatics();
}

void MenuTest::tapThroughDialogue(BackgroundLayer* hub) {
    // At most 40 taps, each after 30 frames. The loop gives up quietly, so a caller that needs the
    // dialogue over should check isPlayingDialog().
    for (int i = 0; i < 40 && hub->isPlayingDialog(); ++i) {
        settle(30);
        // The middle of a 1024 x 614 screen.
        tap(engine::Vec2(512.f, 307.f));
    }
}

void MenuTest::TearDown() {
    // The random source and the battle flag are process-wide, so what a test set would otherwise
    // reach the next one.
    Utils::setRandomSource(nullptr);
    GameData::setBattleGame(false);
    LaunchFixture::TearDown();
}

void MenuTest::setInt(const std::string& key, int value) {
    Preferences::getInstance()->setIntForKey(key, value);
}

void MenuTest::setBool(const std::string& key, bool value) {
    Preferences::getInstance()->setBoolForKey(key, value);
}

void MenuTest::offerMissions(const std::vector<Offered>& missions) {
    setBool(MissionManager::KEY_MISSION_FIRST, false);
    setInt(MissionManager::KEY_STAGE, 1);
    setInt(MissionManager::KEY_STAGE_MIN, 1);
    setInt(MissionManager::KEY_STAGE_MAX, 50);
    char key[96];
    // Goes through all the slots, not just the given missions. With two missions, slots 0 and 1
    // are filled and the rest get type -1, so nothing stored earlier is offered; missions beyond
    // SLOT_COUNT are ignored.
    for (int slot = 0; slot < MissionManager::SLOT_COUNT; ++slot) {
        std::snprintf(key, sizeof key, MissionManager::KEY_TYPE_N, slot);
        if (slot >= static_cast<int>(missions.size())) {
            setInt(key, -1);
            continue;
        }
        const Offered& mission = missions[static_cast<std::size_t>(slot)];
        setInt(key, mission.type);
        const std::pair<const char*, int> fields[] = {
            {MissionManager::KEY_LEVEL_N, mission.level},
            {MissionManager::KEY_TYPE_LEVEL_N, 1},
            {MissionManager::KEY_STAGE_N, 1},
            {MissionManager::KEY_SCENE_TYPE_N, mission.scene},
            {MissionManager::KEY_POSITION_INDEX_N, mission.position},
            {MissionManager::KEY_DIFFICULTY_N, mission.difficulty},
            {MissionManager::KEY_INDEX_N, slot},
        };
        // Each constant is a printf format that takes the slot number, so one buffer and one loop
        // write all the fields.
        for (const auto& [format, value] : fields) {
            std::snprintf(key, sizeof key, format, slot);
            setInt(key, value);
        }
    }
}

BackgroundLayer* MenuTest::launch(float width, float height) {
    setFrameSize(width, height);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, static_cast<jint>(width),
                                                                static_cast<jint>(height));
    BackgroundLayer* layer = runUntilHub();
    if (layer) settle();
    return layer;
}

// Null whenever another kind of scene is running, such as the battle, and hub() is then null as
// well.
UIScene* MenuTest::menuScene() const {
    return dynamic_cast<UIScene*>(engine::Director::getInstance()->getRunningScene());
}

BackgroundLayer* MenuTest::hub() const {
    UIScene* scene = menuScene();
    return scene ? scene->getHub() : nullptr;
}

void MenuTest::settle(int count) {
    frames(count);
}

// The touch is delivered during the call and no frame runs here, so anything that needs time to
// react wants frames afterwards. The same id must be used for the move and the release.
void MenuTest::press(const engine::Vec2& design, int id) {
    const engine::Vec2 p = toView(design);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(nullptr, nullptr, id, p.x, p.y);
}

void MenuTest::move(const engine::Vec2& design, int id) {
    const engine::Vec2 p = toView(design);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesMove(nullptr, nullptr, id, p.x, p.y);
}

void MenuTest::release(const engine::Vec2& design, int id) {
    const engine::Vec2 p = toView(design);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesEnd(nullptr, nullptr, id, p.x, p.y);
}

engine::Vec2 MenuTest::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

// From x = 100 to 200 in 4 steps, the moves go to 125, 150, 175 and 200, so the release happens
// where the last move ended. With steps at 0 there are no moves, just a press and a release at the
// far end.
void MenuTest::drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    press(from);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        move(from + (to - from) * t);
        frame();
    }
    release(to);
}

// True when the game reports the key as handled, which lets a test tell a consumed Back from an
// ignored one.
bool MenuTest::back() {
    return Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(nullptr, nullptr,
                                                                          ANDROID_KEYCODE_BACK) == JNI_TRUE;
}

// Searches depth first and stops at the first match. A null node or an unknown frame name gives
// false, so a misspelt name looks like an absent sprite. Visibility is not checked, so a hidden
// sprite counts too.
bool MenuTest::showsFrame(const engine::Node* node, const std::string& frameName) {
    if (!node) return false;
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frameName);
    if (!frame) return false;
    if (auto* sprite = dynamic_cast<const engine::Sprite*>(node); sprite && sprite->isFrameDisplayed(frame))
        return true;
    for (const engine::Node* child : node->getChildren())
        if (showsFrame(child, frameName)) return true;
    return false;
}

// Matches any part of a line, including the tag in its brackets.
bool MenuTest::logged(const std::string& text) const {
    return std::any_of(m_log.begin(), m_log.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}
