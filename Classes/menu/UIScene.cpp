/*
 * Queues the names of the menu's files, loads them one per call and, when told that loading is
 * over, adds the hub and slides the covering layer out. There are two ways in: init puts up the
 * start-up cover, while initUI puts up the loading layer and keeps the code that later decides how
 * the hub opens. Both fill the queues first, since the covering layer's progress depends on them.
 */
#include "menu/UIScene.h"

#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/textures/TextureCache.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "menu/CoverLayer.h"
#include "menu/UILoadingLayer.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr const char* TAG = "UIScene";
constexpr int GUN_SHEETS = 16;
constexpr int COMMON_SHEETS = 5;
constexpr int MAP_TILES = 6;
constexpr int Z_COVER = 1;
constexpr int Z_LOADING = -1;
constexpr int Z_HUB = -1;

// Without a current screen the unscaled design width serves, so the slide still has a distance to
// go.
float scaledWidth() {
    const Screen* screen = Screen::getCurrentScreen();
    return screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
}
}  // namespace

UIScene* UIScene::create() {
    return engine::createWithInit<UIScene>();
}

UIScene* UIScene::createUI(int code) {
    return engine::createWith<UIScene>([code](UIScene& scene) { return scene.initUI(code); });
}

UIScene::~UIScene() = default;

void UIScene::initFiles() {
    engine::log(TAG, "*** UIScene::initFiles()");
    m_sheets.clear();
    m_textures.clear();
    m_dropTextures.clear();
    char name[128];
    for (int i = 1; i <= GUN_SHEETS; ++i) {
        std::snprintf(name, sizeof name, "Images/ui_gun/gun_%02d", i);
        m_sheets.emplace_back(name);
    }
    for (int i = 1; i <= COMMON_SHEETS; ++i) {
        std::snprintf(name, sizeof name, "Images/plist/ui_common_%02d", i);
        m_sheets.emplace_back(name);
    }
    // Has to stay the last sheet: initUI drops it with a bare pop_back, and at start-up
    // preloadNextFile, which works from the back, loads it first.
    m_sheets.emplace_back(SHARED_SHEET);
    for (int i = 1; i <= MAP_TILES; ++i) {
        std::snprintf(name, sizeof name, "Images/ui/ui_bg%02d.jpg", i);
        m_textures.emplace_back(name);
    }
    m_textures.emplace_back("Images/ui/layer_bg.jpg");
    // Copied now because loading empties m_textures, and onExit still needs the names.
    m_dropTextures = m_textures;
}

bool UIScene::init() {
    if (!engine::Scene::init()) return false;
    engine::log(TAG, "*** UIScene::init() start");
    initFiles();
    logoCallback();
    engine::log(TAG, "*** UIScene::init() done");
    return m_cover != nullptr;
}

void UIScene::logoCallback() {
    m_cover = CoverLayer::create();
    if (!m_cover) return;
    addChild(m_cover, Z_COVER);
    LayoutUtil::layoutParentLeftBottom(m_cover);
}

bool UIScene::initUI(int code) {
    if (!engine::Scene::init()) return false;
    initFiles();
    // Loaded at start-up for the whole run.
    m_sheets.pop_back();
    m_code = code;
    m_loading = UILoadingLayer::create();
    if (!m_loading) return false;
    addChild(m_loading, Z_LOADING);
    LayoutUtil::layoutParentLeftBottom(m_loading);
    JniUtils::AdMobSetAdViewVisibility(false, 0);
    return true;
}

int UIScene::preloadNextFile() {
    if (!m_sheets.empty()) {
        const std::string name = m_sheets.back();
        // The last argument is true for the shared sheet alone, the one queued name that contains
        // that word.
        ResourceManager::getInstance()->loadPlist(this, name + ".plist", name + ".png",
                                                  name.find("shared") != std::string::npos);
        m_sheets.pop_back();
    } else if (!m_textures.empty()) {
        engine::TextureCache::getInstance()->addImage(m_textures.back());
        m_textures.pop_back();
    }
    // The mark is fixed and is not the number of files, so early answers lie below zero. After a
    // battle 21 sheets and 7 pictures wait; the first call leaves 27 and returns 26 - 27 = -1.
    // Only two empty queues give 26, and a further call loads nothing and returns 26 again.
    return PRELOAD_DONE - static_cast<int>(m_sheets.size()) - static_cast<int>(m_textures.size());
}

// A hub that cannot be made leaves m_hub as it was; both callers still slide their covering layer
// away.
BackgroundLayer* UIScene::addHub(int code) {
    BackgroundLayer* hub = BackgroundLayer::create(code);
    if (!hub) {
        engine::log(TAG, "the hub cannot be built");
        return nullptr;
    }
    addChild(hub, Z_HUB);
    LayoutUtil::layoutParentLeftBottom(hub);
    m_hub = hub;
    return hub;
}

void UIScene::showUI() {
    SoundPlayer::play(SND_UI_BG, 1, 0);
    addHub(-1);
    if (!m_cover) return;
    m_cover->hideSelf();
    m_cover->runAction(
        engine::Sequence::create({engine::MoveBy::create(SLIDE_TIME, engine::Vec2(-scaledWidth(), 0.f)),
                                  engine::CallFunc::create([this] { hideCover(); })}));
}

void UIScene::showUIFromGame() {
    SoundPlayer::play(SND_UI_BG, 1, 0);
    // The code is a gun index here, so 0 counts as a gun: code 3 makes the hub with 3 and opens
    // the weapon panel on 3.
    if (m_code >= 0) {
        if (BackgroundLayer* hub = addHub(m_code)) {
            hub->stopAllActions();
            // A new area's dialogue plays first; the weapon panel opens when it ends.
            if (hub->isPlayingDialog())
                hub->setWeaponDeferred(true);
            else
                hub->switchToWeapon(m_code);
        }
    } else if (BackgroundLayer* hub = addHub(-1)) {
        if (m_code == -2) hub->createGiftLayerForPublic();
    }
    if (!m_loading) return;
    m_loading->hideSelf();
    m_loading->runAction(
        engine::Sequence::create({engine::MoveBy::create(SLIDE_TIME, engine::Vec2(-scaledWidth(), 0.f)),
                                  engine::CallFunc::create([this] { hideLoading(); })}));
}

// The member is cleared before the layer is taken down, so a second call returns at once and
// getCover no longer hands the layer out.
void UIScene::hideCover() {
    if (!m_cover) return;
    CoverLayer* cover = m_cover;
    m_cover = nullptr;
    cover->setVisible(false);
    cover->removeAllChildren();
    cover->removeFromParent();
}

void UIScene::hideLoading() {
    if (!m_loading) return;
    UILoadingLayer* loading = m_loading;
    m_loading = nullptr;
    loading->setVisible(false);
    loading->removeAllChildren();
    loading->removeFromParent();
}

// The sheets were loaded with this scene as the owner and go by that owner; the pictures went
// straight into the texture cache and have to be removed by name. Walking backwards repeats the
// order they were loaded in.
void UIScene::onExit() {
    ResourceManager::getInstance()->releaseResources(this);
    engine::TextureCache* cache = engine::TextureCache::getInstance();
    for (auto name = m_dropTextures.rbegin(); name != m_dropTextures.rend(); ++name)
        cache->removeTextureForKey(*name);
    engine::Scene::onExit();
}
