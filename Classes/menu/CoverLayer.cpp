/*
 * Puts up the cover picture, silences the background music and then drives the parent scene's
 * preloading from the per-frame update. A preload step hands control to the scene and keeps the
 * progress value it returns; when that value is PRELOAD_DONE, the updates stop and the scene is
 * told to show its UI.
 */
#include "menu/CoverLayer.h"

#include "engine/actions/ColorActions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "menu/LoadingRing.h"
#include "menu/UIScene.h"

CoverLayer* CoverLayer::create() {
    return engine::createWithInit<CoverLayer>();
}

bool CoverLayer::init() {
    if (!UILayer::init()) return false;
    m_picture = ResourceManager::getInstance()->createSprite(this, "Images/ui/CoverLoading.jpg");
    if (!m_picture) return false;
    const Screen* screen = Screen::getCurrentScreen();
    if (screen && screen->isNeedScaleHeight()) m_picture->setScale(screen->getHeightScale());
    LayoutUtil::fitScreen(m_picture, true);
    addChild(m_picture);
    LayoutUtil::layoutParentCenter(m_picture);

    if (engine::Node* ring = LoadingRing::create(this)) {
        ring->setScale(RING_SCALE);
        m_picture->addChild(ring);
        LayoutUtil::layoutParentCenter(ring, 0.f, -20.f);
    }
    m_frameCount = 0;
    m_progress = 0;
    SoundPlayer::pauseBGMusic();
    startLoading();
    return true;
}

void CoverLayer::startLoading() {
    scheduleUpdate();
}

void CoverLayer::update(float) {
    auto* scene = dynamic_cast<UIScene*>(getParent());
    if (!scene) return;
    // Tested before the next step, so showUI() comes one update after the call that returned
    // PRELOAD_DONE, and unscheduling first keeps it from coming twice.
    if (m_progress == UIScene::PRELOAD_DONE) {
        unscheduleUpdate();
        scene->showUI();
        return;
    }
    if (++m_frameCount >= MAX_PRELOAD_FRAME_COUNT) {
        m_frameCount = 0;
        m_progress = scene->preloadNextFile();
    }
}

void CoverLayer::hideSelf() {
    m_picture->runAction(engine::FadeOut::create(HIDE_TIME));
}
