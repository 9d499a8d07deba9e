/*
 * Builds the popup's nodes once, then shows or hides parts of them to match the profile. init()
 * runs addChildItems(), which lays out the panel with its separator lines and calls addRow() for
 * each task; the nodes a row must change later are kept in m_rows. showTaskProgress() reads Player
 * and can be run again whenever the rows exist. A tap on a claim button reaches rewardCallback(),
 * which takes the reward, rereads the rows and has the hub refresh its own values.
 */
#include "menu/DailyTasksLayer.h"

#include <cstdio>

#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "menu/MenuWidgets.h"
#include "menu/ProgressBarFill.h"

namespace {
const engine::Color3B TITLE_COLOUR(1, 254, 225);
const engine::Rect LIST_PICTURE(0.f, 0.f, 63.f, 292.f);
const engine::Rect LIST_CAPS(20.f, 20.f, 20.f, 250.f);
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
const engine::Rect BOX_CAPS(5.f, 6.f, 12.f, 12.f);
const engine::Rect BAR_CAPS(4.f, 4.f, 5.f, 10.f);
constexpr const char* LIST_PANEL = "Images/ui/profile_content_bg.png";
constexpr float LINE_STEP = 68.f;
constexpr int CASH_ROWS = 3;

std::string percentText(int percent) {
    return Utils::itoa(percent) + "%";
}
}  // namespace

DailyTasksLayer* DailyTasksLayer::create() {
    return engine::createWithInit<DailyTasksLayer>();
}

bool DailyTasksLayer::init() {
    if (!UILayer::init() || !addChildItems()) return false;
    showTaskProgress();
    return true;
}

bool DailyTasksLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->createSprite(this, "Images/ui/mission_accept_bg.png");
    engine::Sprite* plate = resources->createSprite(this, "title_bg.png");
    engine::LabelBMFont* title = MenuLabel::create(MenuText::get("daily_tasks"), 1.f, TITLE_COLOUR);
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    resources->addTexture(this, LIST_PANEL);
    engine::Scale9Sprite* list =
        Utils::createScale9Sprite(LIST_PANEL, LIST_PICTURE, LIST_CAPS, engine::Size(520.f, 400.f));
    // Everything so far is checked before the first addChild(), and a missing picture makes init()
    // fail before showTaskProgress() could touch a row that was not filled.
    if (!m_background || !plate || !title || !closeIcon || !list) return false;

    addChild(m_background);
    LayoutUtil::layoutParentCenter(m_background, 0.f, -30.f);
    m_background->addChild(plate);
    LayoutUtil::layoutParentTop(plate, 0.f, 57.f);
    plate->addChild(title);
    LayoutUtil::layoutParentCenter(title, 0.f, 3.f);

    m_closeButton = MenuWidgets::closeButton(closeIcon, this, menu_selector(DailyTasksLayer::closeCallback));
    if (!m_closeButton) return false;
    m_background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 10.f, 10.f);

    m_background->addChild(list);
    LayoutUtil::layoutParentCenter(list, 0.f, -10.f);
    for (int k = 0; k <= ROW_COUNT; ++k) {
        engine::Scale9Sprite* line = Utils::createScale9("profile_line.png", LINE_CAPS);
        if (!line) return false;
        line->setContentSize(engine::Size(500.f, 9.f));
        list->addChild(line);
        LayoutUtil::layoutParentTop(line, 0.f, -30.f - LINE_STEP * static_cast<float>(k));
        m_lines[k] = line;
    }
    // The first line would sit on the panel's top edge; the last one only carries row 4.
    m_lines[0]->setVisible(false);
    // Transparent rather than hidden: a hidden line would hide the row attached to it.
    m_lines[ROW_COUNT]->setOpacity(0);

    registerMenuItem(m_closeButton);
    for (int row = 0; row < ROW_COUNT; ++row)
        if (!addRow(row, m_lines[row + 1])) return false;
    return true;
}

bool DailyTasksLayer::addRow(int row, engine::Node* line) {
    ResourceManager* resources = ResourceManager::getInstance();
    char key[40];
    // Text keys count from 1, rows from 0: row 0 gives daily_task_title_01 and daily_task_01.
    std::snprintf(key, sizeof key, "daily_task_title_%02d", row + 1);
    engine::LabelBMFont* title = MenuLabel::create(MenuText::get(key), 0.7f);
    std::snprintf(key, sizeof key, "daily_task_%02d", row + 1);
    engine::LabelBMFont* text = MenuLabel::create(MenuText::get(key), 0.6f);
    // The amount comes from Player::DAILY_TASK_REWARD; CASH_ROWS just picks the icon, so the two
    // must agree: cash_01 for rows 0 to 2, gold_01 for the rest.
    engine::Sprite* icon = resources->createSprite(this, row < CASH_ROWS ? "cash_01.png" : "gold_01.png");
    engine::LabelBMFont* reward = MenuLabel::create(Utils::itoa(Player::DAILY_TASK_REWARD[row]), 0.7f);
    engine::Sprite* buttonImage = resources->createSprite(this, "RefreshBtnBG.png");
    engine::LabelBMFont* claimText = MenuLabel::create(MenuText::get("text_get_reward"), 0.6f);
    Row& r = m_rows[row];
    r.done = resources->createSprite(this, "completed.png");
    r.box = Utils::createScale9("profile_progress_bg.png", BOX_CAPS);
    r.bar = Utils::createScale9("profile_progress.png", BAR_CAPS);
    r.percent = MenuLabel::create(percentText(0), 0.6f, TITLE_COLOUR);
    if (!title || !text || !icon || !reward || !buttonImage || !claimText || !r.done || !r.box || !r.bar ||
        !r.percent)
        return false;
    r.claim = ScaleMenuItemSprite::create(buttonImage, buttonImage, this,
                                          menu_selector(DailyTasksLayer::rewardCallback));
    if (!r.claim) return false;
    // The tag is how rewardCallback() learns which task was tapped.
    r.claim->setTag(row);

    line->addChild(title);
    LayoutUtil::layoutParentLeftBottom(title, 5.f, 38.f);
    line->addChild(text);
    LayoutUtil::layoutParentLeftBottom(text, 5.f, 13.f);
    line->addChild(icon);
    LayoutUtil::layoutParentLeftBottom(icon, 230.f, 15.f);
    line->addChild(reward);
    LayoutUtil::layoutParentLeftBottom(reward, 285.f, 25.f);
    r.claim->addChild(claimText);
    LayoutUtil::layoutParentCenter(claimText, 0.f, 3.f);
    line->addChild(r.claim);
    LayoutUtil::layoutParentRightBottom(r.claim, -20.f, 10.f);
    line->addChild(r.done);
    LayoutUtil::layoutParentRightBottom(r.done, -45.f, 20.f);
    r.box->setContentSize(engine::Size(110.f, 26.f));
    line->addChild(r.box);
    LayoutUtil::layoutParentRightBottom(r.box, 0.f, 20.f);
    r.bar->setContentSize(engine::Size(40.f, BAR_HEIGHT));
    r.box->addChild(r.bar);
    LayoutUtil::layoutParentLeft(r.bar, 1.f, 0.f);
    r.box->addChild(r.percent);
    LayoutUtil::layoutParentBottom(r.percent, 0.f, 24.f);
    registerMenuItem(r.claim);
    return true;
}

// Exactly one of done mark, claim button and progress box is visible in a row. Claimed is tested
// first, so a task that is both achieved and rewarded shows the mark, not the button.
void DailyTasksLayer::showTaskProgress() {
    for (int task = 0; task < ROW_COUNT; ++task) {
        Row& r = m_rows[task];
        const bool claimed = Player::isDailyTaskRewarded(task);
        const bool achieved = !claimed && Player::isDailyTaskAchieved(task);
        r.done->setVisible(claimed);
        r.claim->setVisible(achieved);
        r.box->setVisible(!claimed && !achieved);
        if (claimed || achieved) continue;
        const float progress = Player::getDailyTaskProgress(task);
        // Half-way progress asks for a bar 109 x 0.5 = 54.5 wide. Bar and percent text are placed
        // again afterwards, because their widths can have changed.
        ProgressBarFill::apply(r.bar, BAR_WIDTH * progress, BAR_HEIGHT);
        LayoutUtil::layoutParentLeft(r.bar, 1.f, 0.f);
        r.percent->setString(percentText(ProgressBarFill::percentOf(progress)));
        LayoutUtil::layoutParentBottom(r.percent, 0.f, 24.f);
    }
}

void DailyTasksLayer::rewardCallback(engine::Ref* sender) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Must come ahead of showTaskProgress(), which reads the claimed state from Player; the other
    // way round the claim button would stay up. With no hub alive the rows are still refreshed.
    Player::getDailyTaskReward(button->getTag());
    SoundPlayer::play(SND_ADD_MONEY, 1, 0);
    showTaskProgress();
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->refreshValue();
}

void DailyTasksLayer::closeCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->hideDailyTasks();
}
