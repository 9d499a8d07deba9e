/*
 * Runs the wait between asking for a match and its outcome. init builds the box and calls
 * startAnimation, which asks ReportManager for a report for the current mission's scene and sets
 * up a repeating look at the result. The outcome is read from ReportManager's shared state, not
 * delivered by a callback. checkDownloadDone acts on one final result, then stops the repetition
 * and leaves either for the battle scene or for the hub's failure box.
 */
#include "vs/MatchingLayer.h"

#include "battle/BaseMission.h"
#include "battle/scene/GameScene.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "vs/BattleMission.h"
#include "vs/ReportManager.h"
#include "vs/VsLabels.h"

namespace {
const engine::Rect PLATE_CAPS(13.f, 0.f, 23.f, 175.f);
}

MatchingLayer* MatchingLayer::create() {
    return engine::createWithInit<MatchingLayer>();
}

bool MatchingLayer::init() {
    if (!UILayer::init()) return false;
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* frame = resources->getNewBackFrame(this, true, true, true, true);
    engine::Scale9Sprite* plate = Utils::createScale9("center_bg.png", PLATE_CAPS);
    engine::Sprite* ring = resources->createSprite(this, "Images/ui/ui_loading_out.png");
    m_spinner = resources->createSprite(this, "Images/ui/ui_loading.png");
    engine::Sprite* centre = resources->createSprite(this, "Images/ui/ui_loading_center.png");
    m_caption = VsLabels::bitmap(MenuText::get("matching"), 0.855f);
    if (!frame || !plate || !ring || !m_spinner || !centre || !m_caption) return false;
    frame->setScale(1.17f);
    addChild(frame);
    LayoutUtil::layoutParentCenter(frame);
    plate->setContentSize(engine::Size(425.f, 170.f));
    frame->addChild(plate);
    LayoutUtil::layoutParentCenter(plate, 5.f, 0.f);
    ring->setScale(0.855f);
    plate->addChild(ring);
    LayoutUtil::layoutParentTop(ring, 0.f, -20.f);
    // Spinner and centre are children of the ring, so both take its 0.855 scale; the centre is
    // added later and is drawn over the spinner.
    ring->addChild(m_spinner);
    LayoutUtil::layoutParentCenter(m_spinner, 2.f, 1.f);
    // A quarter turn every 0.5 seconds makes a full turn in 2 seconds. The rotation is relative,
    // so each repeat goes on from the last angle.
    m_spinner->runAction(engine::RepeatForever::create(engine::RotateBy::create(SPIN_TIME, SPIN_ANGLE)));
    ring->addChild(centre);
    LayoutUtil::layoutParentCenter(centre, 2.f, 1.f);
    plate->addChild(m_caption);
    LayoutUtil::layoutParentBottom(m_caption, 0.f, 20.f);
    startAnimation();
    return true;
}

void MatchingLayer::startAnimation() {
    // The flag outlives a single call, so calling again does not request a second report.
    if (!m_started) {
        m_started = true;
        // Scene 0 is asked for when there is no battle mission.
        int scene = 0;
        if (BattleMission* mission = GameData::getBattleMission())
            scene = static_cast<int>(mission->getSceneType());
        ReportManager::downloadReport(scene);
    }
    // The delay stands first in the sequence, so no look happens during init, when the box has no
    // parent and the hub could not be found.
    runAction(engine::RepeatForever::create(engine::Sequence::create(
        {engine::DelayTime::create(DELAY_TIME),
         engine::CallFuncN::create([this](engine::Node* node) { checkDownloadDone(node); })})));
}

void MatchingLayer::checkDownloadDone(engine::Node*) {
    // Once an outcome has been handled, a late call must not pay for or leave the match twice.
    // Results other than the three tested below change nothing, and the next look follows after
    // DELAY_TIME.
    if (m_done) return;
    auto* hub = dynamic_cast<BackgroundLayer*>(getParent());
    const int result = ReportManager::getReportDownloadResult();
    if (result == REPORT_DOWNLOAD_READY) {
        m_done = true;
        stopAllActions();
        // The energy is paid only now that the battle really starts.
        Player::enterBattle();
        SoundPlayer::stopBGMusic();
        if (engine::Scene* battle = GameScene::scene()) engine::Director::getInstance()->replaceScene(battle);
    } else if (result == REPORT_DOWNLOAD_FAILED || result == REPORT_DOWNLOAD_NO_OPPONENT) {
        // While the hub runs a transition it would drop the hand-over: look again next time.
        if (!hub || hub->isSwitching()) return;
        // Set only after the hub is known to be free; set earlier, it would turn the promised next
        // look into an immediate return.
        m_done = true;
        stopAllActions();
        // The hub may drop this box here, so the following call uses only the local hub and
        // result.
        hub->hideMatchingLayer();
        hub->showMatchingFailedLayer(result == REPORT_DOWNLOAD_NO_OPPONENT);
    }
}
