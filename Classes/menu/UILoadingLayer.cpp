/*
 * Puts a dimmed battle picture and a ring on screen and drives the menu's loading from its own
 * update. Each tick asks the parent scene for one more file; once the stored answer is the done
 * mark, the scene is told to build the hub. The scene then calls hideSelf and slides this layer
 * away.
 */
#include "menu/UILoadingLayer.h"

#include <algorithm>

#include "battle/BaseMission.h"
#include "battle/SceneTables.h"
#include "battle/scene/GameBackground.h"
#include "data/GameData.h"
#include "engine/actions/ColorActions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "frame/LayoutUtil.h"
#include "frame/Screen.h"
#include "menu/LoadingRing.h"
#include "menu/UIScene.h"

UILoadingLayer* UILoadingLayer::create() {
    return engine::createWithInit<UILoadingLayer>();
}

engine::Node* UILoadingLayer::createSceneBackground(int sceneType) {
    // The battle's own picture, so the menu comes back over the place the battle ended on.
    const int scene = sceneType >= 0 && sceneType < SCENE_COUNT ? sceneType : 0;
    return GameBackground::createGameBackground(static_cast<SceneType>(scene));
}

bool UILoadingLayer::init() {
    if (!UILayer::init()) return false;
    // The battle that ends has its mission still; without one (the battle was left already) the
    // first scene stands in.
    const BaseMission* mission = GameData::getCurrentMission();
    m_sceneType = mission ? static_cast<int>(mission->getSceneType()) : 0;
    m_background = createSceneBackground(m_sceneType);
    if (!m_background) return false;
    m_background->ignoreAnchorPointForPosition(false);
    // With the anchor in the left-bottom corner, the scale grows the picture from the point the
    // battle's position names.
    m_background->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_background->setPosition(GameData::getBgPosition());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    // The larger ratio wins: ratios of 1.5 and 2 give a scale of 2.
    m_background->setScale(
        std::max(window.height / Screen::DESIGN_HEIGHT, window.width / Screen::DESIGN_WIDTH));
    addChild(m_background);

    const engine::Size& size = getContentSize();
    m_dark = engine::LayerColor::create(engine::Color4B(0, 0, 0, DIM_ALPHA), size.width, size.height);
    m_dark->setPosition(engine::Vec2(0.f, 0.f));
    addChild(m_dark);

    m_ring = LoadingRing::create(this);
    if (m_ring) {
        addChild(m_ring);
        LayoutUtil::layoutParentCenter(m_ring);
    }
    m_progress = 0;
    scheduleUpdate();
    return true;
}

void UILoadingLayer::update(float) {
    auto* scene = dynamic_cast<UIScene*>(getParent());
    if (!scene) return;
    // Tested before loading, so the hub is built one frame after the last file came in. Updates
    // stop first, which keeps the hand-over to a single run.
    if (m_progress == UIScene::PRELOAD_DONE) {
        unscheduleUpdate();
        scene->showUIFromGame();
        if (GameData::isVSGame()) GameData::deleteBattleMission();
        return;
    }
    m_progress = scene->preloadNextFile();
}

// The fades last 0.3 s, as long as the scene's slide.
void UILoadingLayer::hideSelf() {
    m_background->runAction(engine::FadeOut::create(HIDE_TIME));
    m_dark->runAction(engine::FadeOut::create(HIDE_TIME));
    if (engine::Node* spinner = LoadingRing::spinnerOf(m_ring))
        spinner->runAction(engine::FadeOut::create(HIDE_TIME));
}
