#include "menu/guide/RestrictLayer.h"

#include "data/Player.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "menu/BackgroundLayer.h"

namespace {
const engine::Color4B STEP_COVER(0, 0, 0, 60);
}  // namespace

bool RestrictLayer::initStep(const std::string& name) {
    if (!initWithColor(STEP_COVER)) return false;
    m_name = name;
    engine::Node* plate = ResourceManager::getInstance()->createSprite(this, "mission_desc_bg.png");
    engine::LabelTTF* label = engine::LabelTTF::create(name, FontConstant::DEFAULT_TTFONT, NAME_SIZE);
    if (plate) {
        plate->setScaleX(6.f);
        addChild(plate);
        LayoutUtil::layoutParentCenter(plate);
    }
    if (label) {
        addChild(label, 1);
        LayoutUtil::layoutParentCenter(label);
    }
    return true;
}

void RestrictLayer::showGuide() {
    m_showing = true;
}

void RestrictLayer::hideGuide(bool) {
    m_showing = false;
}

bool RestrictLayer::onTouchBegan(engine::Touch*) {
    m_touched = true;
    return true;
}

void RestrictLayer::onTouchEnded(engine::Touch*) {
    if (!m_touched) return;
    m_touched = false;
    // The hub's own tutorials; the mission tutorial is the first battle's lesson, which the
    // battle stores as finished.
    Player::finishGuideEquip();
    Player::finishGuideAmmo();
    // Also lifts the Back-key block and takes this step away.
    if (BackgroundLayer* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->finishBattleIntroGuide();
}
