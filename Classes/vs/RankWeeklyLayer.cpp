/*
 * Supplies the list base class with rows read straight from the shared
 * RankLayer2::s_playerRankInfos, using the row position as the index. Positions are checked
 * against the list's current size at each use. A tap ends in one of two callbacks, reached either
 * as a button's own menu callback or through rowTapped.
 */
#include "vs/RankWeeklyLayer.h"

#include "data/Player.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/base/Create.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItemSprite.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "menu/BackgroundLayer.h"
#include "vs/FriendDetailsLayer2.h"
#include "vs/RankLayer2.h"
#include "vs/SmallMailButton.h"
#include "vs/UIComposeMail.h"

RankWeeklyLayer* RankWeeklyLayer::create() {
    return engine::createWithInit<RankWeeklyLayer>();
}

bool RankWeeklyLayer::init() {
    return initList({"weekly_grade", 58.f, -225.f, -155.f});
}

unsigned int RankWeeklyLayer::numberOfCellsInTableView(TableViewOrig*) {
    return static_cast<unsigned int>(RankLayer2::s_playerRankInfos.size());
}

RankListLayer::RowText RankWeeklyLayer::rowText(unsigned int position) const {
    const auto& list = RankLayer2::s_playerRankInfos;
    if (position >= list.size()) return {};
    return {list[position].ownerName, list[position].battleWin};
}

void RankWeeklyLayer::addRowButtons(engine::Node* plate, unsigned int position) {
    const auto& list = RankLayer2::s_playerRankInfos;
    if (position >= list.size()) return;
    // A sprite with a size but no picture, used for both looks: the button covers an area and
    // shows nothing, pressed or not.
    engine::Sprite* look = engine::Sprite::create();
    if (!look) return;
    look->setContentSize(engine::Size(ROW_BUTTON_WIDTH, 72.f));
    engine::MenuItemSprite* row = engine::MenuItemSprite::create(
        look, look, this, menu_selector(RankWeeklyLayer::transparentButtonCallback));
    if (!row) return;
    // The button carries its row, so a tap opens the row it was on.
    row->setTag(static_cast<int>(position));
    plate->addChild(row);
    LayoutUtil::layoutParentLeft(row);
    // The player's own row keeps the row button and stops before the mail button.
    if (list[position].owner == Player::getPlayerID()) return;
    SmallMailButton* mail = SmallMailButton::create();
    if (!mail->init(list[position].owner, list[position].ownerName, this,
                    menu_selector(RankWeeklyLayer::mailButtonCallBack)))
        return;
    mail->setAnchorPoint(engine::Vec2(0.f, 0.f));
    plate->addChild(mail);
    LayoutUtil::layoutParentRightBottom(mail, -35.f, 13.f);
}

void RankWeeklyLayer::rowTapped(unsigned int position, engine::Node* button) {
    // Recorded before the null check, so a tap that hit no button still counts as the last one.
    s_selectedPosition = static_cast<int>(position);
    if (!button) return;
    if (auto* mail = dynamic_cast<SmallMailButton*>(button))
        mailButtonCallBack(mail);
    else
        transparentButtonCallback(button);
}

void RankWeeklyLayer::transparentButtonCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int position = button->getTag();
    const auto& list = RankLayer2::s_playerRankInfos;
    // The tag may be negative or lie past the end of a list that has shrunk since the row was
    // built; testing the sign first makes the later cast to size_t valid.
    if (position < 0 || position >= static_cast<int>(list.size())) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    FriendDetailsLayer2* details = FriendDetailsLayer2::create();
    engine::Node* panel = getParent();
    if (!details || !panel) return;
    details->setOwnerID(list[static_cast<std::size_t>(position)].owner);
    panel->addChild(details, 22);
    LayoutUtil::layoutParentCenter(details);
    disableRankList();
    // Pops in over 0.3 s: from 1% up to 110% in 0.2 s, then back to 100% in 0.1 s.
    details->setScale(0.01f);
    details->runAction(
        engine::Sequence::create({engine::EaseOut::create(engine::ScaleTo::create(0.2f, 1.1f), 2.f),
                                  engine::EaseIn::create(engine::ScaleTo::create(0.1f, 1.f), 1.5f)}));
}

void RankWeeklyLayer::mailButtonCallBack(engine::Ref* sender) {
    auto* button = dynamic_cast<SmallMailButton*>(sender);
    BackgroundLayer* hub = BackgroundLayer::s_instance;
    if (!button || !hub) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    UIComposeMail* composer = UIComposeMail::create();
    if (!composer) return;
    // The receiver comes from the button itself, not from a list position, so no range check is
    // needed here.
    composer->setReceiverInfo(button->getPlayerName(), button->getPlayerID());
    hub->addChild(composer, 30);
    LayoutUtil::layoutParentCenter(composer);
}
