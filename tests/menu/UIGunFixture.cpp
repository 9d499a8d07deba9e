/*
 * Gives each gun UI test a fresh desktop host, writable folder, loaded player data and a running
 * scene with the gun sprite sheets, then takes these down again. SetUp goes from the log sink and
 * host to file paths, then game data, then the scene, as later steps use what earlier ones set.
 * The helpers set stored state or look into the node tree and the captured log.
 */
#include "UIGunFixture.h"

#include <cstdio>

#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/Preferences.h"
#include "frame/ResourceManager.h"
#include "frame/Settings.h"
#include "gun/UIGun.h"

void UIGunFixture::SetUp() {
    EngineTest::SetUp();
    engine::setLogSink([this](const char* tag, const std::string& line) {
        m_log.push_back(std::string(tag) + ": " + line);
    });
    platform::DesktopHostConfig config;
    config.writablePath = m_install.path();
    m_host = std::make_shared<platform::DesktopHost>(config);
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_host);

    engine::FileUtils* files = engine::FileUtils::getInstance();
    files->setSearchPaths({BC_RESOURCE_DIR});
    files->setWritablePath(m_writable.path());
    Settings::getInstance()->load();
    // Copies the path back from FileUtils, so setWritablePath has to come first.
    GameData::s_WriteablePath = files->getWritablePath();
    Player::init();
    GameData::initCopy();
    GameData::useJsonInit();

    m_scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(m_scene);
    frame();
    ResourceManager* resources = ResourceManager::getInstance();
    for (int id = 1; id <= 16; ++id) {
        char sheet[64];
        std::snprintf(sheet, sizeof sheet, "Images/ui_gun/gun_%02d", id);
        // The scene is the owner key here, and TearDown releases the sheets by the same pointer.
        resources->loadPlist(m_scene, std::string(sheet) + ".plist", std::string(sheet) + ".png");
    }
}

void UIGunFixture::TearDown() {
    m_scene->removeAllChildren();
    ResourceManager::getInstance()->releaseResources(m_scene);
    ResourceManager::getInstance()->reset();
    engine::Director::getInstance()->reset();
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    engine::FileUtils::getInstance()->reset();
    EngineTest::TearDown();
    m_scope.reset();
    m_host.reset();
}

void UIGunFixture::storeLevel(int gunId, int level) {
    Preferences::getInstance()->setIntForKey(SaveStore::key(SaveKeys::GUN_LEVEL_N, gunId), level);
}

void UIGunFixture::setCash(int cash) {
    // changeCoin takes a difference: with 300 held, setCash(100) passes -200.
    Player::changeCoin(cash - Player::getCoins(), true);
}

engine::Sprite* UIGunFixture::baseOf(UIGun* gun) {
    // Any child count but one gives null, as does a lone child that is not a Sprite.
    if (!gun || gun->getChildrenCount() != 1) return nullptr;
    return dynamic_cast<engine::Sprite*>(gun->getChildren().front());
}

engine::Sprite* UIGunFixture::childShowing(engine::Node* parent, const std::string& frame) {
    engine::SpriteFrame* wanted = engine::SpriteFrameCache::getInstance()->spriteFrameByName(frame);
    // A frame name the cache cannot resolve also ends in null, so a missing sheet looks like a
    // missing child.
    if (!parent || !wanted) return nullptr;
    // Searches direct children only; the first match wins.
    for (engine::Node* child : parent->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->isFrameDisplayed(wanted)) return sprite;
    }
    return nullptr;
}

engine::Vec2 UIGunFixture::centreOf(engine::Sprite* sprite) {
    const engine::Size& size = sprite->getContentSize();
    return engine::Vec2(size.width / 2.f, size.height / 2.f);
}

bool UIGunFixture::logged(const std::string& text) const {
    // Matches part of "tag: line", so the text may include the tag.
    for (const std::string& line : m_log)
        if (line.find(text) != std::string::npos) return true;
    return false;
}
