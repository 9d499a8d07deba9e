/*
 * Shows one player's statistics in a window over a rank list and lets the user delete a friend.
 * init builds the window; setOwnerID then picks the player and the source list, and refreshValue
 * copies that player's row from RankLayer2's static lists into the texts that the table cells
 * read. The window closes through the back button's animation or, after a confirmed deletion,
 * through the network's final callback. Both ways enable the rank list behind it again, which is
 * found through the parent panel.
 */
#include "vs/FriendDetailsLayer2.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/lists/TableViewOrig.h"
#include "frame/lists/TableViewOrigCell.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SimpleQuestionDlg.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"
#include "vs/RankLayer2.h"
#include "vs/RankListLayer.h"
#include "vs/RankTableView.h"
#include "vs/VsLabels.h"

namespace {
const engine::Rect HEADER_CAPS(13.f, 14.f, 19.f, 63.f);
const engine::Rect BOX_CAPS(16.f, 12.f, 16.f, 224.f);
const engine::Rect TRACK_CAPS(5.f, 7.f, 4.f, 7.f);
const engine::Rect THUMB_CAPS(5.f, 8.f, 6.f, 8.f);
const engine::Rect LINE_CAPS(10.f, 3.f, 28.f, 3.f);
constexpr float THUMB_RANGE = 205.f;
constexpr float THUMB_BOTTOM = 30.f;

// The common form of the two row types, so that the texts are filled in one place. It holds copies
// and does not depend on the lists after the search.
struct Shown {
    std::string name;
    int level, wins, kills, criticals, headShots, missions;
};
}  // namespace

FriendDetailsLayer2* FriendDetailsLayer2::create() {
    return engine::createWithInit<FriendDetailsLayer2>();
}

bool FriendDetailsLayer2::init() {
    // A transparent layer of the window's size: it claims every touch while it is up.
    if (!UILayer::init()) return false;
    // The order must match that of m_values in refreshValue, since a cell pairs the two by index.
    // The keys are set before addChildItems because that ends with a table reload, which may
    // already ask for cells.
    m_keys = {"text_battle_win_count", "mission_kills", "critical_hits", "mission_headshots", "missions"};
    return addChildItems();
}

bool FriendDetailsLayer2::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "Images/ui/profile_bg.png");
    engine::Scale9Sprite* header = Utils::createScale9("friend_detail_BG.png", HEADER_CAPS);
    m_name = VsLabels::trueType("123", 20.f);
    engine::LabelBMFont* levelCaption = VsLabels::bitmap("Lv.", 0.8f);
    m_level = VsLabels::bitmap("", 0.8f);
    engine::Scale9Sprite* box = Utils::createScale9("friend_info_bg.png", BOX_CAPS);
    m_table = RankTableView::create(this, engine::Size(430.f, 250.f));
    engine::Scale9Sprite* track = Utils::createScale9("scrollbar_bg_v.png", TRACK_CAPS);
    m_thumb = Utils::createScale9("scrollbar_v.png", THUMB_CAPS);
    engine::Sprite* board = resources->createSprite(this, "friend_info_board.png");
    engine::Sprite* backLook = resources->createSprite(this, "btn_back_normal.png");
    engine::Sprite* deleteLook = resources->createSprite(this, "green_btn_bg.png");
    engine::LabelBMFont* deleteText = VsLabels::bitmap(MenuText::get("text_del_friend"), 0.8f);
    // Everything made so far is checked before the first addChild, so the layout below can use the
    // pointers without further tests.
    if (!background || !header || !m_name || !levelCaption || !m_level || !box || !m_table || !track ||
        !m_thumb || !board || !backLook || !deleteLook || !deleteText)
        return false;

    background->setContentSize(engine::Size(733.f, 436.f));
    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    header->setContentSize(engine::Size(623.f, 95.f));
    background->addChild(header);
    LayoutUtil::layoutParentTop(header, 0.f, -31.f);
    header->addChild(m_name);
    LayoutUtil::layoutParentLeft(m_name, 55.f, 0.f);
    header->addChild(levelCaption);
    LayoutUtil::layoutParentRight(levelCaption, -188.f, 0.f);
    header->addChild(m_level);
    LayoutUtil::layoutParentRight(m_level, -142.f, 0.f);

    box->setContentSize(engine::Size(432.f, 253.f));
    background->addChild(box);
    LayoutUtil::layoutParentLeftBottom(box, 63.f, 33.f);
    m_table->setDirection(ScrollViewOrigDirection::VERTICAL);
    // The table asks this layer for its cells and reports its scrolling here, which moves the
    // thumb.
    m_table->setTableViewDelegate(this);
    box->addChild(m_table);
    m_table->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_table->setPosition(engine::Vec2(30.f, 0.f));

    track->setContentSize(engine::Size(13.f, 256.f));
    background->addChild(track);
    LayoutUtil::layoutParentLeftBottom(track, 510.f, 33.f);
    m_thumb->setContentSize(engine::Size(16.f, 49.f));
    track->addChild(m_thumb);
    LayoutUtil::layoutParentTop(m_thumb);

    background->addChild(board);
    LayoutUtil::layoutParentRight(board);

    // The same sprite serves as normal and selected look; no second picture is needed for the
    // pressed state.
    m_backButton = ScaleMenuItemSprite::create(backLook, backLook, this,
                                               menu_selector(FriendDetailsLayer2::backButtonCallback));
    m_deleteButton = ScaleMenuItemSprite::create(deleteLook, deleteLook, this,
                                                 menu_selector(FriendDetailsLayer2::delFriendButtonCallback));
    if (!m_backButton || !m_deleteButton) return false;
    m_backButton->setScale(1.2f);
    background->addChild(m_backButton);
    LayoutUtil::layoutParentLeftTop(m_backButton, -32.f, 32.f);
    background->addChild(m_deleteButton);
    LayoutUtil::layoutParentRightBottom(m_deleteButton, 0.f, 25.f);
    m_deleteButton->addChild(deleteText);
    LayoutUtil::layoutParentCenter(deleteText);
    registerMenuItem(m_backButton);
    registerMenuItem(m_deleteButton);
    m_table->reloadData();
    return true;
}

void FriendDetailsLayer2::setOwnerID(const std::string& id) {
    setOwnerID(id, false);
}

// Call it after a successful init, since it uses the delete button and the texts. The id and the
// source are stored first: refreshValue searches by the id, and enableOrigin later picks the list
// by the source.
void FriendDetailsLayer2::setOwnerID(const std::string& id, bool fromWorldList) {
    m_ownerID = id;
    m_fromWorldList = fromWorldList;
    // Only another player of the friends' list can be deleted.
    const bool deletable = !fromWorldList && id != Player::getPlayerID();
    m_deleteButton->setVisible(deletable);
    refreshValue(fromWorldList);
}

// The two lists name a player by different fields, pid in the world list and owner in the friends'
// list. The first match wins. Without a match the name, level and values stay as they were and
// only the table is reloaded.
void FriendDetailsLayer2::refreshValue(bool fromWorldList) {
    std::optional<Shown> found;
    if (fromWorldList) {
        for (const PlayerHistoryRankInfo& row : RankLayer2::s_playerHistoryRankInfos)
            if (row.pid == m_ownerID) {
                found = Shown{row.name,        row.level,    row.battleWin, row.kill,
                              row.criticalHit, row.headShot, row.mission};
                break;
            }
    } else {
        for (const PlayerRankInfo& row : RankLayer2::s_playerRankInfos)
            if (row.owner == m_ownerID) {
                found = Shown{row.ownerName,   row.level,    row.battleWin, row.kill,
                              row.criticalHit, row.headShot, row.mission};
                break;
            }
    }
    if (found) {
        m_name->setString(found->name);
        m_level->setString(Utils::itoa(found->level));
        m_values = {Utils::itoa(found->wins), Utils::itoa(found->kills), Utils::itoa(found->criticals),
                    Utils::itoa(found->headShots), Utils::itoa(found->missions)};
    }
    m_table->reloadData();
}

float FriendDetailsLayer2::thumbY(float v, float c, float o) {
    const float m = v - c;
    // Content exactly as tall as the view cannot scroll; the early return also avoids a division
    // by zero below.
    if (m == 0.f) return THUMB_BOTTOM + THUMB_RANGE;
    // Pulling the content beyond its top leaves the thumb at the top. Beyond the other end the
    // clamp holds it: in the example above, offset 20 would give 9.5 and becomes 30.
    const float d = o - m <= 0.f ? 0.f : std::fabs(o - m);
    return std::clamp((1.f - d / std::fabs(m)) * THUMB_RANGE + THUMB_BOTTOM, THUMB_BOTTOM,
                      THUMB_BOTTOM + THUMB_RANGE);
}

// The list is a sibling under the same panel, found by its tag, so this has to run while the layer
// still has its parent. A missing panel or list, or a child of another type, is passed over.
void FriendDetailsLayer2::enableOrigin() {
    engine::Node* panel = getParent();
    if (!panel) return;
    const int tag = m_fromWorldList ? RankLayer2::WORLD_TAG : RankLayer2::WEEKLY_TAG;
    if (auto* screen = dynamic_cast<RankListLayer*>(panel->getChildByTag(tag))) screen->enableRankList();
}

void FriendDetailsLayer2::backButtonCallback(engine::Ref*) {
    // Taps during the 0.3 seconds of the animation are ignored; a second one would start another
    // sequence ending in another removal.
    if (m_closing) return;
    m_closing = true;
    SoundPlayer::play(SND_CLICK, 1, 0);
    runAction(engine::Sequence::create(
        {engine::EaseOut::create(engine::ScaleTo::create(0.1f, 1.1f), 1.5f),
         engine::EaseIn::create(engine::ScaleTo::create(0.2f, 0.01f), 2.5f),
         engine::CallFunc::create(this, callfunc_selector(FriendDetailsLayer2::backOverCallback))}));
    // The list is enabled at once, not when the animation ends.
    enableOrigin();
}

void FriendDetailsLayer2::backOverCallback() {
    removeFromParentAndCleanup(true);
}

void FriendDetailsLayer2::delFriendButtonCallback(engine::Ref*) {
    // No question is opened on a window that is already shrinking away.
    if (m_closing) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    SimpleQuestionDlg* question = SimpleQuestionDlg::create();
    if (!question) return;
    question->setParameters(this, callfunc_selector(FriendDetailsLayer2::delFriendOKCallback),
                            callfunc_selector(FriendDetailsLayer2::delFriendCancelCallback),
                            MenuText::get("delete_friend"));
    // As a child of this layer, the question leaves the screen together with it.
    addChild(question);
    LayoutUtil::layoutParentCenter(question);
}

void FriendDetailsLayer2::delFriendOKCallback() {
    CmdSender* sender = CmdSender::getInstance();
    DeleteFriendCmd* del = sender->getDeleteFriendCmd(m_ownerID);
    del->setCallBackParams(this, cmd_selector(FriendDetailsLayer2::delFriendNetworkCallback));
    // The final callback is set before the send, so it is in place whenever the batch finishes.
    NetworkUpdater::getInstance()->setFinalCallBackParams(
        this, callfunc_selector(FriendDetailsLayer2::finalCallback));
    // A refused send must not leave the final callback armed for some later batch.
    if (!sender->sendCommands(1, del)) NetworkUpdater::getInstance()->clearFinalCallBack();
}

void FriendDetailsLayer2::delFriendNetworkCallback(Cmd* cmd) {
    // The command is released here and its result is not read; the visible outcome is left to
    // finalCallback.
    delete cmd;
}

// Runs when the batch is done: refreshes the lists, enables the one behind and closes without
// animation. The removal comes last because the steps before it need the parent, and because it
// may release this layer. If the panel's parent is not a BackgroundLayer, only the refresh is left
// out.
void FriendDetailsLayer2::finalCallback() {
    engine::Node* panel = getParent();
    if (auto* hub = panel ? dynamic_cast<BackgroundLayer*>(panel->getParent()) : nullptr)
        hub->refreshRankLists();
    enableOrigin();
    removeFromParentAndCleanup(true);
}

engine::Size FriendDetailsLayer2::cellSizeForTable(TableViewOrig*) {
    return engine::Size(406.f, 46.f);
}

unsigned int FriendDetailsLayer2::numberOfCellsInTableView(TableViewOrig*) {
    return SHOWN_STATISTICS;
}

TableViewOrigCell* FriendDetailsLayer2::tableCellAtIndex(TableViewOrig* table, unsigned int idx) {
    TableViewOrigCell* cell = table->dequeueCell();
    if (!cell) cell = TableViewOrigCell::create();
    // An index past the statistics gets its cell without texts, which keeps the accesses to m_keys
    // and m_values below in range.
    if (!cell || idx >= SHOWN_STATISTICS) return cell;
    engine::Scale9Sprite* line = Utils::createScale9("profile_line.png", LINE_CAPS);
    engine::LabelBMFont* key = VsLabels::bitmap(MenuText::get(m_keys[idx]), 0.65f);
    engine::LabelBMFont* value = VsLabels::bitmap(m_values[idx], 0.65f);
    if (!line || !key || !value) return cell;
    line->setContentSize(engine::Size(356.f, 9.f));
    line->setAnchorPoint(engine::Vec2(0.f, 0.f));
    line->setPosition(engine::Vec2(0.f, 0.f));
    cell->addChild(line);
    // Both texts are children of the line, so their offsets count from its ends: the caption
    // starts at the left, and the value ends 10 short of the right edge.
    line->addChild(key);
    LayoutUtil::layoutParentLeftBottom(key, 0.f, 11.f);
    line->addChild(value);
    LayoutUtil::layoutParentRightBottom(value, -10.f, 11.f);
    return cell;
}

void FriendDetailsLayer2::scrollViewDidScroll(ScrollViewOrig* view) {
    // Only this window's own table moves the thumb. The thumb just follows the scrolling; it does
    // not drive it.
    if (!m_thumb || view != m_table) return;
    m_thumb->setPositionY(thumbY(m_table->getViewSize().height, m_table->getContainerSize().height,
                                 m_table->getContentOffset().y));
}
