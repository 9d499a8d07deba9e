/*
 * Builds the player page in a single pass from the values that Player holds at that moment.
 * Nothing here reads them again, so fresh numbers need a new page; ProfileLayer gets one by
 * dropping this page when the achievement page opens and creating it again on return. A missing
 * picture or label makes init fail as a whole.
 */
#include "menu/ProfilePlayerLayer.h"

#include <cstdio>

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Utils.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "menu/ProfileLayer.h"
#include "menu/ProgressBarFill.h"

namespace {
const engine::Color3B TITLE_COLOUR(1, 255, 229);
const engine::Rect TITLE_CAPS(20.f, 0.f, 10.f, 67.f);
const engine::Rect PANEL_PICTURE(0.f, 0.f, 63.f, 292.f);
// The stretched middle of the 63 x 292 picture, as x, y, width and height. It leaves fixed borders
// of 20 and 23 units across and 20 and 22 down, so both rectangles must change along with the
// picture.
const engine::Rect PANEL_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect BOX_CAPS(5.f, 6.f, 12.f, 12.f);
const engine::Rect BAR_CAPS(4.f, 4.f, 5.f, 10.f);
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
constexpr const char* PANEL_PICTURE_FILE = "Images/ui/profile_content_bg.png";
// Same order as the values array in addChildItems; the two are matched by index alone.
const char* const ROW_NAMES[ProfilePlayerLayer::ROW_COUNT] = {"mission_kills", "critical_hits",
                                                              "mission_headshots", "missions"};
}  // namespace

ProfilePlayerLayer* ProfilePlayerLayer::create() {
    return engine::createWithInit<ProfilePlayerLayer>();
}

bool ProfilePlayerLayer::init() {
    if (!EmptyLayer::init()) return false;
    setContentSize(engine::Size(WIDTH, ProfileLayer::screenHeight() - UI_TOP_HEIGHT));
    return addChildItems();
}

bool ProfilePlayerLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/profile_bg.png");
    engine::Scale9Sprite* titleBar = Utils::createScale9("profile_title_bg.png", TITLE_CAPS);
    engine::LabelBMFont* title = MenuLabel::create(MenuText::get("text_profile_blue"), 0.8f, TITLE_COLOUR);
    // The fixed part takes 8 characters and the terminator 1, which leaves 15 for the number; a
    // 32-bit int needs at most 11.
    char vip[24];
    std::snprintf(vip, sizeof vip, "vip_%d.png", Player::getVipLevel());
    engine::Sprite* vipBadge = resources->createSprite(this, vip);
    resources->addTexture(this, PANEL_PICTURE_FILE);
    engine::Scale9Sprite* panel =
        Utils::createScale9Sprite(PANEL_PICTURE_FILE, PANEL_PICTURE, PANEL_CAPS, engine::Size(650.f, 310.f));
    m_levelLabel = MenuLabel::create(MenuText::format("level", Player::getLevel()), 0.7f);
    engine::Scale9Sprite* box = Utils::createScale9("profile_progress_bg.png", BOX_CAPS);
    m_experienceBar = Utils::createScale9("profile_progress.png", BAR_CAPS);
    // Checked before anything is attached, so the layout below can use every pointer freely.
    if (!background || !titleBar || !title || !vipBadge || !panel || !m_levelLabel || !box ||
        !m_experienceBar)
        return false;
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    titleBar->setContentSize(engine::Size(650.f, 67.f));
    background->addChild(titleBar);
    LayoutUtil::layoutParentTop(titleBar, 20.f, -20.f);
    titleBar->addChild(title);
    LayoutUtil::layoutParentLeftTop(title, 30.f, -18.f);
    vipBadge->setScale(0.7f);
    titleBar->addChild(vipBadge);
    LayoutUtil::layoutParentRightTop(vipBadge, -40.f, -11.f);
    background->addChild(panel);
    LayoutUtil::layoutParentBottom(panel, 20.f, 30.f);
    panel->addChild(m_levelLabel);
    LayoutUtil::layoutParentLeftTop(m_levelLabel, 31.f, -30.f);
    box->setContentSize(engine::Size(BAR_WIDTH, 24.f));
    panel->addChild(box);
    LayoutUtil::layoutParentLeftTop(box, 128.f, -34.f);
    box->addChild(m_experienceBar);
    // A fraction, not an integer division: half the level's need is half the bar.
    const int need = Player::getLevelExp();
    // A need of zero or less gives an empty bar instead of a division by zero.
    const float experience = need > 0 ? static_cast<float>(Player::getExp()) / static_cast<float>(need) : 0.f;
    // 150 of 200 points give 0.75 and a fill of 375 units. At 2 % the fill is 10 units, drawn as a
    // 28-unit bar scaled to about 0.36; under 1 % it is below 5 units and hidden.
    ProgressBarFill::apply(m_experienceBar, experience * BAR_WIDTH, BAR_HEIGHT);
    LayoutUtil::layoutParentLeft(m_experienceBar, 2.f, 0.f);

    const int values[ROW_COUNT] = {Player::getKills(), Player::getFatalHits(), Player::getHeadShots(),
                                   Player::getMissionCount()};
    for (int k = 0; k < ROW_COUNT; ++k) {
        engine::Scale9Sprite* line = Utils::createScale9("profile_line.png", LINE_CAPS);
        engine::LabelBMFont* name = MenuLabel::create(MenuText::get(ROW_NAMES[k]), 0.7f);
        m_rowValues[k] = MenuLabel::create(Utils::itoa(values[k]), 0.7f);
        if (!line || !name || !m_rowValues[k]) return false;
        line->setContentSize(engine::Size(600.f, 9.f));
        panel->addChild(line);
        // The lines sit at -120, -170, -220 and -270, within the panel's height of 310. Name and
        // value are children of their line, so they move with it, 20 units above its bottom.
        LayoutUtil::layoutParentLeftTop(line, 25.f, -120.f - 50.f * static_cast<float>(k));
        line->addChild(name);
        LayoutUtil::layoutParentLeftBottom(name, 6.f, 20.f);
        line->addChild(m_rowValues[k]);
        LayoutUtil::layoutParentRightBottom(m_rowValues[k], -6.f, 20.f);
    }
    return true;
}
