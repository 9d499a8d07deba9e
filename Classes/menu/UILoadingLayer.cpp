#include "menu/UILoadingLayer.h"

#include <algorithm>

#include "battle/BaseMission.h"
#include "data/GameData.h"
#include "engine/actions/ColorActions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/nodes/LayerColor.h"
#include "frame/LayoutUtil.h"
#include "frame/Screen.h"
#include "menu/LoadingRing.h"
#include "menu/UIScene.h"

namespace {
constexpr int SCENE_KINDS = 6;
// A colour per battle scene until the battle backgrounds are built.
const engine::Color4B SCENE_COLOURS[SCENE_KINDS] = {{85, 107, 47, 255}, {107, 90, 47, 255},
                                                    {47, 90, 107, 255}, {90, 47, 107, 255},
                                                    {107, 47, 58, 255}, {47, 107, 74, 255}};
}  // namespace

UILoadingLayer* UILoadingLayer::create() {
    return engine::createWithInit<UILoadingLayer>();
}

engine::Node* UILoadingLayer::createSceneBackground(int sceneType) {
    // Here the battle's own background goes: GameBackground::createGameBackground(SceneType).
    const int scene = sceneType >= 0 && sceneType < SCENE_KINDS ? sceneType : 0;
    return engine::LayerColor::create(SCENE_COLOURS[scene], Screen::DESIGN_WIDTH, Screen::DESIGN_HEIGHT);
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
    m_background->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_background->setPosition(GameData::getBgPosition());
    const engine::Size window = engine::Director::getInstance()->getWinSize();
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
    if (m_progress == UIScene::PRELOAD_DONE) {
        unscheduleUpdate();
        scene->showUIFromGame();
        if (GameData::isVSGame()) GameData::deleteBattleMission();
        return;
    }
    m_progress = scene->preloadNextFile();
}

void UILoadingLayer::hideSelf() {
    m_background->runAction(engine::FadeOut::create(HIDE_TIME));
    m_dark->runAction(engine::FadeOut::create(HIDE_TIME));
    if (engine::Node* spinner = LoadingRing::spinnerOf(m_ring))
        spinner->runAction(engine::FadeOut::create(HIDE_TIME));
}
