// The head-up display: the seven buttons, the hit-point and armour bars, the mission's progress,
// the ammunition counts, the heat bar, the reload ring, the equipped buffs, the item counts and
// the dying frame; in a VS battle the opponent's bars and the battle clock.
#include <algorithm>
#include <cstdio>

#include "battle/BaseMission.h"
#include "battle/Shooter.h"
#include "battle/gun/GameGun.h"
#include "battle/scene/GameScene.h"
#include "data/Buffer.h"
#include "data/GameData.h"
#include "data/GunData.h"
#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/GraySprite.h"
#include "frame/widgets/ScissorNode.h"
#include "frame/widgets/TripleBar.h"
#include "vs/ReportDriver.h"

namespace {
// Builds the battle's display once, in createUI, and keeps it in step through the update methods.
// createUI lays out either the VS battle or the single mission, adds the ammunition panel, heat
// bar and dying frame that both share, and then fills the bars. The nodes are kept in members, and
// the updates skip those that are null. Updates read the player, gun and mission afresh, and some
// of them also start a tutorial step or a trial offer when a limit is reached.
const engine::Color3B PROGRESS_COLOUR(0, 255, 225);
const engine::Rect BAR_CAPS(2.f, 2.f, 15.f, 13.f);
constexpr float BAR_WIDTH = 225.f;
// Where the buttons stand, as fractions of the window (single mission; the VS battle moves two).
struct ButtonPlace {
    const char* frame;
    float width, height;  // 0: the frame's own size
    float x, y;
    // Fractions like x and y. The pause button's -100 puts it a hundred window widths outside the
    // screen, so it exists in a VS battle but cannot be seen.
    float vsX, vsY;
};
// Indexed by button tag, so the rows must stay in the order of the BTN_ constants.
const ButtonPlace BUTTONS[GameScene::HUD_BUTTON_COUNT] = {
    {"game_pause_bg.png", 100.f, 100.f, 0.063477f, 0.944625f, -100.f, -100.f},
    {"game_item_bg.png", 105.f, 88.f, 0.942383f, 0.666124f, 0.942383f, 0.666124f},
    {"game_item_bg.png", 105.f, 88.f, 0.942383f, 0.496743f, 0.942383f, 0.496743f},
    {"game_add_ammo_bg.png", 85.f, 85.f, 0.585938f, 0.061889f, 0.585938f, 0.061889f},
    {"btn_switch_bg.png", 100.f, 100.f, 0.092773f, 0.726384f, 0.092773f, 0.677524f},
    {"btn_reload_bg.png", 150.f, 120.f, 0.961914f, 0.29316f, 0.961914f, 0.29316f},
    {"btn_cooldown.png", 0.f, 0.f, 0.009765625f, 0.3257329f, 0.009765625f, 0.3257329f},
};
// The buy-magazine button's pulse while the gun is empty, and the cooldown button's.
constexpr int PULSE_TAG = 7;
// Differs from PULSE_TAG because the cooldown button can run both at once, and stopping the slide
// must leave the pulse going.
constexpr int SLIDE_TAG = 8;
// Used for the way in and, negated, for the way out, so that the two cancel out.
constexpr float COOLDOWN_SLIDE = 50.f;

// Both numbers are always passed; a format with one placeholder ignores the second. Text beyond 63
// characters is cut off.
std::string printed(const char* format, int a, int b = 0) {
    char text[64];
    std::snprintf(text, sizeof text, format, a, b);
    return text;
}

engine::LabelBMFont* label(const std::string& text) {
    return engine::LabelBMFont::create(text, FontConstant::BMFONT_VURUVA_2014);
}

// This and the three helpers below are asked only about children of m_hudNode, and the results
// place other children of it, so all the numbers belong to one coordinate space.
float left(const engine::Node* node) {
    return node->boundingBox().getMinX();
}
float right(const engine::Node* node) {
    return node->boundingBox().getMaxX();
}
float bottom(const engine::Node* node) {
    return node->boundingBox().getMinY();
}
float top(const engine::Node* node) {
    return node->boundingBox().getMaxY();
}
}  // namespace

// Gives null for a tag out of range and for a button whose sprite could not be made, so callers
// test the result.
engine::Sprite* GameScene::getHudButton(int tag) const {
    return tag >= 0 && tag < HUD_BUTTON_COUNT ? m_hudButtons[static_cast<std::size_t>(tag)] : nullptr;
}

// Needs m_hudNode, which createUI checks beforehand, and a tag below HUD_BUTTON_COUNT, since the
// slot is written without a range check. The anchor is set to the centre; createUI changes it
// afterwards for the cooldown button.
engine::Sprite* GameScene::makeHudButton(int tag, const char* frame, float width, float height,
                                         const engine::Vec2& at) {
    engine::Sprite* button = ResourceManager::getInstance()->createSprite(this, frame);
    if (!button) return nullptr;
    button->setTag(tag);
    if (width > 0.f) button->setContentSize(engine::Size(width, height));
    button->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button->setPosition(at);
    m_hudNode->addChild(button);
    m_hudButtons[static_cast<std::size_t>(tag)] = button;
    return button;
}

void GameScene::makeItemIcon(engine::Sprite* button, const char* icon) {
    if (!button) return;
    if (engine::Sprite* sprite = ResourceManager::getInstance()->createSprite(this, icon)) {
        sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        sprite->setPosition(50.f, 50.f);
        button->addChild(sprite);
    }
}

engine::LabelBMFont* GameScene::makeCountLabel(engine::Sprite* button, const char* text) {
    engine::LabelBMFont* count = label(text);
    if (!count || !button) return count;
    count->setAnchorPoint(engine::Vec2(1.f, 0.5f));
    count->setScale(0.8f);
    // The label is a sibling of the button, not its child, so its place is worked out from the
    // button's. With the right edge as anchor, a longer number grows to the left.
    count->setPosition(button->getPositionX() + 38.f, bottom(button) + 70.f);
    m_hudNode->addChild(count);
    return count;
}

// Leaves the place to the caller, because each bar has its own offset in its panel.
TripleBar* GameScene::makeBar(engine::Node* panel, const char* frame, const engine::Vec2& anchor) {
    TripleBar* bar = TripleBar::createFromFrame(frame, BAR_CAPS, BAR_WIDTH);
    if (!bar || !panel) return bar;
    bar->setAnchorPoint(anchor);
    panel->addChild(bar);
    return bar;
}

void GameScene::makeBuffIcons(float scale, float x0, float step, float y) {
    m_buffIcons.clear();
    // Counts the icons placed, not the slots, so an empty slot leaves no gap. With x0 104 and step
    // 60, buffs in slots 0 and 2 stand at 104 and 164.
    int shown = 0;
    for (int slot = 0; slot < BUFF_ICONS; ++slot) {
        const int buff = Player::getEquipBuffIndex(slot);
        if (buff < 0) continue;
        char name[24];
        // Buff 3 gives "item_03.png". The buffer has room even for a ten-digit number.
        std::snprintf(name, sizeof name, "item_%02d.png", buff);
        engine::Sprite* icon = ResourceManager::getInstance()->createSprite(this, name);
        if (!icon) continue;
        icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        icon->setScale(scale);
        icon->setPosition(x0 + step * static_cast<float>(shown), y);
        m_hudNode->addChild(icon);
        m_buffIcons.push_back(icon);
        ++shown;
    }
}

void GameScene::makeAmmoPanel() {
    // The button must have been made already: the panel and the icon are placed from its edges,
    // and the labels in turn from the icon and from each other.
    engine::Sprite* button = getHudButton(BTN_BUY_CLIP);
    if (!button) return;
    ResourceManager* resources = ResourceManager::getInstance();
    m_ammoPanel = resources->createSprite(this, "game_ammo_bg.png");
    if (m_ammoPanel) {
        const float width = m_ammoPanel->getContentSize().width;
        m_ammoPanel->setPosition(right(button) - width / 2.f - 25.f, button->getPositionY() - 16.f);
        m_hudNode->addChild(m_ammoPanel);
        // Puts the panel behind the button, which was added before it and would otherwise be
        // covered.
        m_hudNode->reorderChild(m_ammoPanel, -1);
    }
    engine::Sprite* icon = resources->createSprite(this, "game_buy_ammo.png");
    if (icon) {
        icon->setAnchorPoint(engine::Vec2(1.f, 1.f));
        const float panelLeft = m_ammoPanel ? left(m_ammoPanel) : button->getPositionX();
        icon->setPosition(panelLeft + 128.f, top(button) - 26.f);
        m_hudNode->addChild(icon);
    }
    m_reserveLabel = label("/ 000");
    if (m_reserveLabel) {
        m_reserveLabel->setAnchorPoint(engine::Vec2(1.f, 0.f));
        m_reserveLabel->setScale(0.9f);
        m_reserveLabel->setPosition((icon ? right(icon) : button->getPositionX()) - 5.f,
                                    bottom(button) + 3.f);
        m_hudNode->addChild(m_reserveLabel);
    }
    m_magazineLabel = label("0");
    if (m_magazineLabel) {
        m_magazineLabel->setColor(PROGRESS_COLOUR);
        m_magazineLabel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
        m_magazineLabel->setScale(0.9f);
        m_hudNode->addChild(m_magazineLabel);
        // Laid out against the reserve count, which therefore has to be scaled and placed first.
        if (m_reserveLabel) LayoutUtil::layoutLeft(m_magazineLabel, m_reserveLabel, -13.f, 0.f);
    }
    const engine::Vec2 centre(m_windowSize.width / 2.f, m_windowSize.height / 2.f);
    for (int k = 0; k < RELOAD_PIPS; ++k) {
        engine::Sprite* pip = resources->createSprite(this, "icon_bullet.png");
        m_reloadPips[static_cast<std::size_t>(k)] = pip;
        if (!pip) continue;
        // The anchor lies one and a half pip heights below the pip, so turning the pip swings it
        // round the window's centre instead of spinning it on the spot. At 18 degrees a step, pip
        // 5 stands at 90 degrees and 20 steps make a full turn.
        pip->setAnchorPoint(engine::Vec2(0.5f, -1.5f));
        pip->setPosition(centre);
        pip->setRotation(static_cast<float>(k) * 18.f);
        // Stays hidden until updateReloading shows the ring.
        pip->setVisible(false);
        m_hudNode->addChild(pip);
    }
}

// Fill and cover are children of the background, so without it neither is made. Their height of
// 100 is only a start: updateHeatBar sizes both from the gun's heat.
void GameScene::makeHeatBar(float height, float coverBottom) {
    m_heatBackground = ResourceManager::getInstance()->createSprite(this, "game_gun_heat_bg.png");
    if (!m_heatBackground) return;
    m_heatBackground->setContentSize(engine::Size(16.f, height));
    m_heatBackground->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_heatBackground->setPosition(0.f, 0.f);
    m_hudNode->addChild(m_heatBackground);
    m_heatFill = engine::LayerColor::create(engine::Color4B(108, 190, 92, 255), 18.f, 100.f);
    if (m_heatFill) {
        m_heatFill->ignoreAnchorPointForPosition(false);
        m_heatBackground->addChild(m_heatFill);
        LayoutUtil::layoutParentBottom(m_heatFill, 0.f, 0.f);
    }
    m_heatCover = Utils::createScale9("game_gun_heat_cover.png", engine::Rect(3.f, 8.f, 4.f, 4.f));
    if (m_heatCover) {
        m_heatCover->setContentSize(engine::Size(17.f, 100.f));
        m_heatBackground->addChild(m_heatCover);
        LayoutUtil::layoutParentBottom(m_heatCover, 0.f, coverBottom);
    }
}

void GameScene::makeDyingFrame() {
    m_dyingFrame = Utils::createScale9("game_dying_frame.png", engine::Rect(80.f, 80.f, 96.f, 96.f));
    if (!m_dyingFrame) return;
    m_dyingFrame->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_dyingFrame->setContentSize(m_windowSize);
    m_dyingFrame->setPosition(0.f, 0.f);
    // Starts fully transparent, so the frame is in place but unseen.
    m_dyingFrame->setOpacity(0);
    // Added to the scene itself, not to m_hudNode, so it has its own layer and does not follow the
    // display node.
    addChild(m_dyingFrame, Z_WOUND);
}

// The order matters. Buttons come first, because the counts and the ammunition panel look them up
// by tag. updateHpBar and updateMissionProcess come last, because they pass over members that are
// still null.
void GameScene::createUI() {
    Player::resetUsedAidOrGrenade();
    if (!m_hudNode) return;
    const float W = m_windowSize.width, H = m_windowSize.height;
    ResourceManager* resources = ResourceManager::getInstance();
    const bool vs = GameData::isVSGame();
    for (int tag = 0; tag < HUD_BUTTON_COUNT; ++tag) {
        const ButtonPlace& place = BUTTONS[tag];
        const engine::Vec2 at =
            vs ? engine::Vec2(W * place.vsX, H * place.vsY) : engine::Vec2(W * place.x, H * place.y);
        engine::Sprite* button = makeHudButton(tag, place.frame, place.width, place.height, at);
        if (!button) continue;
        if (tag == BTN_AID) makeItemIcon(button, "icon_aid.png");
        if (tag == BTN_GRENADE) makeItemIcon(button, "icon_grenade.png");
        // Hidden rather than left out, so getHudButton still finds it.
        if (tag == BTN_SWITCH && !GameData::getSelectedGunTwo()) button->setVisible(false);
        if (tag == BTN_COOLDOWN) {
            // From here on the table's position means the lower left corner, not the centre that
            // makeHudButton assumed.
            button->setAnchorPoint(engine::Vec2(0.f, 0.f));
            button->setScale(0.9f);
            // Runs from the start, even while the button is hidden, so updateHeatBar only has to
            // show the button and slide it in.
            engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create(
                {engine::ScaleTo::create(0.5f, 1.1f), engine::ScaleTo::create(0.5f, 0.9f)}));
            pulse->setTag(PULSE_TAG);
            button->runAction(pulse);
            button->setVisible(false);
        }
    }
    if (!vs) {
        // Stands at the same fractions of the window as the buy-magazine button, and is made for
        // single missions only.
        m_greyedClip = GraySprite::createWithSpriteFrameName("game_add_ammo_bg.png");
        if (m_greyedClip) {
            m_greyedClip->setPosition(W * 0.5859375f, H * 0.06188925f);
            m_greyedClip->setVisible(false);
            m_hudNode->addChild(m_greyedClip);
        }
    }
    m_aidLabel = makeCountLabel(getHudButton(BTN_AID), "0");
    updateAidCount();
    m_grenadeLabel = makeCountLabel(getHudButton(BTN_GRENADE), "000");
    updateGrenadeCount();

    if (vs) {
        engine::Sprite* own = resources->createSprite(this, "game_hp_bg_2.png");
        if (own) {
            own->setAnchorPoint(engine::Vec2(0.f, 1.f));
            own->setPosition(0.f, 615.f);
            m_hudNode->addChild(own);
        }
        // The assignment inside the condition keeps the bar in its member and lays it out only if
        // it was made.
        if ((m_hpBar = makeBar(own, "bar_hp.png", engine::Vec2(1.f, 0.5f))))
            LayoutUtil::layoutParentRight(m_hpBar, -66.f, 20.f);
        if ((m_armourBar = makeBar(own, "bar_armor.png", engine::Vec2(1.f, 0.5f))))
            LayoutUtil::layoutParentRight(m_armourBar, -46.f, -7.f);
        if (engine::Sprite* mark = resources->createSprite(this, "vs.png")) {
            mark->setPosition(355.f, 580.f);
            m_hudNode->addChild(mark);
        }
        engine::Sprite* opponent = resources->createSprite(this, "game_hp_bg_2.png");
        if (opponent) {
            // The opponent's panel is the same frame mirrored, so its bars are laid out from the
            // left edge with positive offsets, where the player's own use the right edge and
            // negative ones.
            opponent->setFlipX(true);
            opponent->setAnchorPoint(engine::Vec2(0.f, 1.f));
            opponent->setPosition(390.f, 615.f);
            m_hudNode->addChild(opponent);
        }
        if ((m_opponentHpBar = makeBar(opponent, "bar_hp.png", engine::Vec2(0.f, 0.5f))))
            LayoutUtil::layoutParentLeft(m_opponentHpBar, 66.f, 20.f);
        if ((m_opponentArmourBar = makeBar(opponent, "bar_armor.png", engine::Vec2(0.f, 0.5f))))
            LayoutUtil::layoutParentLeft(m_opponentArmourBar, 44.f, -7.f);
        // The icons stand at x 30, 98, 166 and so on. At a window height of 614 their y is 426 +
        // 30 = 456.
        makeBuffIcons(1.f, 30.f, 68.f, 426.f / 614.f * H + 30.f);
        engine::Sprite* clock = resources->createSprite(this, "game_icon_clock.png");
        if (clock) {
            clock->setPosition(W * 0.5f - 88.f, H * 0.82f);
            m_hudNode->addChild(clock);
        }
        m_progressLabel = label("00:00");
        if (m_progressLabel) {
            m_progressLabel->setColor(PROGRESS_COLOUR);
            m_progressClip = ScissorNode::create();
            m_progressClip->setContentSize(engine::Size(256.f, m_progressLabel->getContentSize().height));
            m_progressClip->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            m_progressClip->setScale(0.9f);
            m_progressClip->setPosition(W * 0.5f + 73.f, (clock ? clock->getPositionY() : H * 0.82f) + 5.f);
            m_hudNode->addChild(m_progressClip);
            m_progressLabel->setAnchorPoint(engine::Vec2(1.f, 0.f));
            // The right edge of the text is fixed at 236 of the clip's 256, so a wider text grows
            // to the left.
            m_progressLabel->setPosition(256.f - 20.f, -3.f);
            m_progressClip->addChild(m_progressLabel);
        }
    } else {
        engine::Sprite* panel = resources->createSprite(this, "game_hp_bg.png");
        if (panel) {
            panel->setAnchorPoint(engine::Vec2(1.f, 0.5f));
            panel->setPosition(1015.f, 573.f);
            m_hudNode->addChild(panel);
        }
        if ((m_hpBar = makeBar(panel, "bar_hp.png", engine::Vec2(0.f, 0.5f))))
            LayoutUtil::layoutParentRight(m_hpBar, -25.f, 20.f);
        if ((m_armourBar = makeBar(panel, "bar_armor.png", engine::Vec2(0.f, 0.5f))))
            LayoutUtil::layoutParentRight(m_armourBar, -46.f, -7.f);

        BaseMission* mission = GameData::getCurrentMission();
        // Without a mission the display falls back to the kill icon and a total of 0.
        const int type = mission ? mission->getMissionType() : MT_RESCUE;
        const char* iconName = type == MT_SURVIVE ? "game_icon_clock.png"
                               : type == MT_BOSS  ? "game_icon_boss.png"
                                                  : "game_icon_kill.png";
        m_missionIcon = resources->createSprite(this, iconName);
        // Also the reference for what follows: the boss layout moves it to the middle and hangs
        // the bar's frame 45 below it, and the other missions take the height of their progress
        // text from it.
        engine::Vec2 icon(W * 0.5f - 51.f, H * 0.919f);
        if (m_missionIcon) {
            m_missionIcon->setTag(MISSION_ICON_TAG);
            m_missionIcon->setPosition(icon);
            m_hudNode->addChild(m_missionIcon);
        }
        makeBuffIcons(1.f, 104.f, 60.f, 480.f / 614.f * H + 60.f);
        // A boss mission gets a bar and no progress label. updateMissionProcess relies on this, as
        // it reaches the boss bar only when m_progressLabel is null.
        if (type == MT_BOSS) {
            icon = engine::Vec2(W * 0.5f, H * 0.928f);
            if (m_missionIcon) m_missionIcon->setPosition(icon);
            engine::Scale9Sprite* frame =
                Utils::createScale9("game_boss_hpbar_bg.png", engine::Rect(10.f, 7.f, 20.f, 6.f));
            if (frame) {
                frame->setContentSize(engine::Size(325.f, 20.f));
                frame->setPosition(icon.x, icon.y - 45.f);
                m_hudNode->addChild(frame);
                // 315 wide in a frame of 325, so the left offset of 5 below leaves 5 at each end.
                m_bossBar = TripleBar::createFromFrame("game_boss_hp_progress.png",
                                                       engine::Rect(5.f, 4.f, 13.f, 4.f), 315.f);
                if (m_bossBar) {
                    m_bossBar->setAnchorPoint(engine::Vec2(0.f, 0.5f));
                    frame->addChild(m_bossBar);
                    LayoutUtil::layoutParentLeft(m_bossBar, 5.f, 0.f);
                }
            }
        } else {
            m_progressLabel = label("0");
            if (m_progressLabel) {
                m_progressLabel->setColor(PROGRESS_COLOUR);
                m_progressLabel->setScale(1.3f);
                m_progressLabel->setAnchorPoint(engine::Vec2(1.f, 0.f));
                m_progressClip = ScissorNode::create();
                // The label is scaled by 1.3, so the clip needs the same factor in height or the
                // digits would be cut.
                m_progressClip->setContentSize(
                    engine::Size(256.f, m_progressLabel->getContentSize().height * 1.3f));
                m_progressClip->setAnchorPoint(engine::Vec2(1.f, 0.5f));
                m_progressClip->setScale(0.8f);
                m_progressClip->setPosition(W * 0.5f - 20.f, icon.y - 5.f);
                m_hudNode->addChild(m_progressClip);
                m_progressLabel->setPosition(256.f, 0.f);
                m_progressClip->addChild(m_progressLabel);
                // A survival mission shows a clock and needs no total; the others show the count
                // so far followed by "/ total".
                if (type == MT_SURVIVE) {
                    m_progressClip->setPositionX(W * 0.5f + 73.f);
                    m_progressLabel->setPosition(256.f - 20.f, 0.f);
                } else {
                    m_progressClip->setPosition(W * 0.5f + 30.f, icon.y - 5.f);
                    // Written once here; updateMissionProcess changes only the number before it.
                    m_rescueTotalLabel = label(printed("/ %d", mission ? mission->getProcessTotal() : 0));
                    if (m_rescueTotalLabel) {
                        m_rescueTotalLabel->setAnchorPoint(engine::Vec2(0.f, 0.5f));
                        m_rescueTotalLabel->setScale(1.04f);
                        // Taken from the clip's position, so the clip has to be moved to its final
                        // place first.
                        m_rescueTotalLabel->setPosition(m_progressClip->getPositionX() + 10.f,
                                                        m_progressClip->getPositionY() + 3.f);
                        m_hudNode->addChild(m_rescueTotalLabel);
                    }
                }
            }
        }
    }
    makeAmmoPanel();
    // At a window height of 614 the single mission's bar is 325 high and grows with the window;
    // the VS bar keeps 240 at any height.
    makeHeatBar(vs ? 240.f : 325.f / 614.f * H, vs ? 0.f : 11.f);
    makeDyingFrame();
    updateHpBar();
    updateMissionProcess();
}

void GameScene::createBattleUI() {
    createUI();
}

void GameScene::updateHpBar() {
    Shooter* shooter = GameData::getShooter();
    if (!shooter) return;
    // A deadly hit can leave the hit points below zero, which the bar and the ratio must not see.
    const float hp = std::max(shooter->getHp(), 0.f);
    const float total = shooter->getTotalHp();
    // Both the bar and the ratio divide by the total.
    if (total <= 0.f) return;
    if (m_hpBar) m_hpBar->updateTweenAction(hp * 100.f / total, TripleBar::FULL_PERCENT_KEY);
    const float ratio = hp / total;
    // The limit itself counts as low: with a total of 100 the heartbeat plays at 20 and is
    // cancelled at 21.
    if (ratio <= 0.2f)
        SoundPlayer::play(SND_HEART_BEAT, 9999, 0);
    else
        SoundPlayer::cancel(SND_HEART_BEAT);
    // A dead player is offered a revival, not first aid.
    if (ratio <= 0.4f && hp > 0.f && !GameData::isVSGame() && Player::getAidCount() > 0 &&
        !Player::isGuideAidFinsished() && !m_aidShown) {
        // With a trial offer on its way, the step is only noted in m_aidDeferred. m_aidShown stays
        // false, since showGuideAid sets it when the step is really asked for.
        if (m_trialOnItsWay)
            m_aidDeferred = true;
        else
            showGuideAid();
    }
    if (GameData::isVSGame() && m_pReportDriver) {
        if (m_opponentHpBar)
            m_opponentHpBar->updateTweenAction(static_cast<float>(m_pReportDriver->getHp()) * 100.f / total,
                                               TripleBar::FULL_PERCENT_KEY);
        if (m_opponentArmourBar) {
            float maximum = static_cast<float>(m_pReportDriver->getMaxArmor());
            const float armour = static_cast<float>(m_pReportDriver->getArmor());
            // Without a maximum the present armour counts as full: 30 shows as 100 percent. The
            // floor of 1 makes armour 0 show as an empty bar instead of dividing by zero.
            if (maximum <= 0.f) maximum = std::max(armour, 1.f);
            m_opponentArmourBar->updateTweenAction(armour * 100.f / maximum, TripleBar::FULL_PERCENT_KEY);
        }
    }
}

void GameScene::updateDefBar() {
    if (!m_armourBar) return;
    const int maximum = Player::getMaxArmor();
    // 50 of 200 gives 25 percent; a player with no armour maximum gets an empty bar.
    const float percent =
        maximum > 0 ? static_cast<float>(Player::getArmor()) * 100.f / static_cast<float>(maximum) : 0.f;
    m_armourBar->updateTweenAction(percent, TripleBar::FULL_PERCENT_KEY);
}

void GameScene::updateAmmo() {
    if (!m_currentGun) return;
    const GunData* gun = m_currentGun->getGunData();
    const int magazine = gun->getBulletInMagazineCount();
    const int reserve = gun->getBulletCount();
    if (m_magazineLabel) m_magazineLabel->setString(printed("%02d", magazine));
    if (m_reserveLabel) m_reserveLabel->setString(printed("/ %03d", reserve));
    // Empty means that nothing is left to reload either; a spent magazine with a reserve starts no
    // pulse.
    const bool empty = magazine == 0 && reserve == 0;
    if (engine::Sprite* button = getHudButton(BTN_BUY_CLIP)) {
        if (empty && !GameData::isBufferEquiped(BUF_UNLIMITED_AMMO)) {
            // A call made while the pulse is running must not start a second one on top of it.
            if (!button->getActionByTag(PULSE_TAG)) {
                engine::Action* pulse = engine::RepeatForever::create(engine::Sequence::create({
                    engine::ScaleTo::create(0.4f, 1.2f),
                    engine::DelayTime::create(0.1f),
                    engine::ScaleTo::create(0.2f, 1.f),
                    engine::DelayTime::create(0.2f),
                }));
                pulse->setTag(PULSE_TAG);
                button->runAction(pulse);
            }
        } else {
            button->stopAllActions();
            // The pulse may have been stopped in mid-swing, which would leave the button too
            // large.
            button->setScale(1.f);
        }
    }
    // Comes after the labels are written, so the counts already read 00 and 000 when the offer
    // opens.
    if (empty && isTrialGunInHand()) showTrialLayer(nullptr, 1);
}

void GameScene::updateHeatBar() {
    if (!m_currentGun) return;
    GunData* gun = m_currentGun->getGunData();
    // Brings the percentage up to date; the value read on the next line would otherwise be an old
    // one.
    gun->calcOverHeatPercent();
    const float p = gun->getOverheatPercent();
    if (p > GunData::MAX_OVERHEAT_VALUE * 0.5f) {
        if (!GameData::isVSGame() && !Player::isGuideOverheatFinished()) {
            showGuideOverheat();
            // Recorded right after the step is asked for, or a further call with the gun still hot
            // would ask for it again.
            Player::finishGuideOverheat();
        }
        engine::Sprite* cooldown = getHudButton(BTN_COOLDOWN);
        // Being visible doubles as the sign that the button has already slid in, so the slide
        // starts once. Cooling below half does not take the button away here; hideCooldownButton
        // does that.
        if (cooldown && !cooldown->isVisible()) {
            cooldown->setVisible(true);
            engine::Action* slide = engine::MoveBy::create(0.5f, engine::Vec2(COOLDOWN_SLIDE, 0.f));
            slide->setTag(SLIDE_TAG);
            cooldown->runAction(slide);
        }
    }
    const float f = std::max(p / 100.f, 0.f);
    // A heat of 50 percent fills half of HEAT_FULL_HEIGHT.
    const float h = f * HEAT_FULL_HEIGHT;
    if (m_heatFill) {
        m_heatFill->setContentSize(engine::Size(18.f, h));
        // Each limit belongs to the lower colour: 40 percent still has the first, 70 percent the
        // second, and anything above it the third.
        if (f <= 0.4f)
            m_heatFill->setColor(engine::Color3B(0, 255, 180));
        else if (f <= 0.7f)
            m_heatFill->setColor(engine::Color3B(255, 216, 33));
        else
            m_heatFill->setColor(engine::Color3B(239, 0, 23));
        // Laid out again because the size has just changed.
        LayoutUtil::layoutParentBottom(m_heatFill, 0.f, 10.f);
    }
    if (m_heatCover) {
        // A nine-part sprite cannot be drawn properly smaller than its fixed edges, so the cover
        // is never sized below 20 and is squeezed by scale instead. For a height of 10 it is sized
        // 20 and scaled by 0.5.
        m_heatCover->setContentSize(engine::Size(17.f, std::max(h, 20.f)));
        m_heatCover->setScaleY(h < 20.f ? h / 20.f : 1.f);
        LayoutUtil::layoutParentBottom(m_heatCover, 1.f, 10.f);
    }
}

void GameScene::updateMissionProcess() {
    BaseMission* mission = GameData::getCurrentMission();
    if (!mission) return;
    const int total = mission->getProcessTotal();
    const int complete = mission->getProcessComplete();
    if (m_progressLabel && GameData::isVSGame()) {
        // The progress is counted in seconds here: 125 shows as 02:05.
        m_progressLabel->setString(printed("%02d:%02d", complete / 60, complete % 60));
    } else if (m_progressLabel) {
        if (mission->getMissionType() == MT_SURVIVE) {
            // Survival counts down: with a total of 180 and 50 done, 130 are left and the label
            // reads 02:10.
            const int left = total - complete;
            m_progressLabel->setString(printed("%02d:%02d", left / 60, left % 60));
        } else {
            m_progressLabel->setString(printed("%d", complete));
            // A third digit makes the number wider to the left, so the icon moves 14 further away
            // from it.
            if (complete > 99 && m_missionIcon)
                m_missionIcon->setPosition(m_windowSize.width * 0.5f - 65.f, m_windowSize.height * 0.919f);
            const int left = total - complete;
            // The last ten are counted aloud. With 3 left the sound is SND_COUNT_1 + 2, so the ten
            // count sounds must have consecutive ids in rising order.
            if (left >= 1 && left <= 10)
                SoundPlayer::play(static_cast<SoundID>(SND_COUNT_1 + left - 1), 1, 0);
        }
        // The head-shot lesson once the second zombie has fallen.
        if (mission->getTotalKill() == 2 && !Player::isGuideShotHeadFinished()) {
            // Recorded before the delay, because another update within the half second may still
            // see two kills and would schedule the lesson twice.
            Player::finishGuideShotHead();
            afterWhileRunning(0.5f, [this] { showGuideShotHead(); });
        }
    } else if (m_bossBar) {
        // The bar shows what is left, not what is done: 100 of 400 gives 75 percent. The floor of
        // 0 covers progress beyond the total.
        const float share =
            total > 0 ? std::max(static_cast<float>(total - complete) / static_cast<float>(total), 0.f) : 0.f;
        m_bossBar->updateTweenAction(share * 100.f, TripleBar::FULL_PERCENT_KEY);
    }
}

void GameScene::updateAidCount() {
    if (m_aidLabel) m_aidLabel->setString(printed("%d", Player::getAidCount()));
}

void GameScene::updateGrenadeCount() {
    if (m_grenadeLabel) m_grenadeLabel->setString(printed("%d", Player::getGrenadeCount()));
}

void GameScene::updateReloading(float dt) {
    // Only adds up; the time has to be set back to zero elsewhere before a new reload, or the ring
    // starts partly lit.
    m_reloadElapsed += dt;
    const float reloadTime = m_currentGun ? m_currentGun->getGunData()->getReloadTime() : 0.f;
    // Rounded down, so a pip lights only when its share of the time has fully passed; half the
    // reload time lights half the ring. With no gun or no reload time, all of them count as lit.
    const int n =
        reloadTime > 0.f ? static_cast<int>(m_reloadElapsed * RELOAD_PIPS / reloadTime) : RELOAD_PIPS;
    for (int k = 0; k < RELOAD_PIPS; ++k) {
        engine::Sprite* pip = m_reloadPips[static_cast<std::size_t>(k)];
        if (!pip) continue;
        pip->setVisible(true);
        // Pips still to come are dimmed to a fifth of full opacity, not hidden, so the whole ring
        // can be seen from the start.
        pip->setOpacity(k < n ? 255 : 51);
    }
}

void GameScene::hideCooldownButton() {
    engine::Sprite* cooldown = getHudButton(BTN_COOLDOWN);
    if (!cooldown) return;
    // Back where it slides in from, so the next slide ends where the last one did.
    cooldown->stopActionByTag(SLIDE_TAG);
    // Uses x and y in a VS battle too, which works because this button's row has the same values
    // in vsX and vsY.
    cooldown->setPosition(m_windowSize.width * BUTTONS[BTN_COOLDOWN].x,
                          m_windowSize.height * BUTTONS[BTN_COOLDOWN].y);
    cooldown->setVisible(false);
}

void GameScene::slideCooldownAway() {
    engine::Sprite* cooldown = getHudButton(BTN_COOLDOWN);
    if (!cooldown) return;
    // A slide-in still under way would work against the move out. Stopping by tag leaves the pulse
    // running.
    cooldown->stopActionByTag(SLIDE_TAG);
    engine::Action* slide = engine::Sequence::create({
        engine::MoveBy::create(0.5f, engine::Vec2(-COOLDOWN_SLIDE, 0.f)),
        engine::CallFunc::create([this] { cooldownCallback(); }),
    });
    // The tag covers the whole sequence, so stopping the slide before its end also drops the call
    // to cooldownCallback.
    slide->setTag(SLIDE_TAG);
    cooldown->runAction(slide);
}
