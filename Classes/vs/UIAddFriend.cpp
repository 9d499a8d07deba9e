/*
 * Sends friend requests by typed player id and shows each answer. The content is built on the
 * first onEnter rather than in init. From then on the add button wraps the typed text in a
 * command, the answer arrives in addFriendNetworkCallback, and messageKey turns its error number
 * into the text of a message box. An answer does not close the popup, so the player can go on with
 * another id.
 */
#include "vs/UIAddFriend.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/ui/EditBox.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/MenuText.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/boxes/UIMessageBox.h"
#include "vs/MailPopupParts.h"
#include "vs/VsLabels.h"

namespace {
const engine::Rect BOX_CAPS(0.f, 0.f, 499.f, 225.f);
// The cap rects give x, y, width and height of the picture's middle part, which stretches while
// the borders keep their size. Here columns 18 to 41 and rows 16 to 54 stretch.
const engine::Rect FIELD_CAPS(18.f, 16.f, 23.f, 38.f);
const engine::Rect BUTTON_CAPS(0.f, 0.f, 153.f, 83.f);
}  // namespace

UIAddFriend* UIAddFriend::create() {
    return engine::createWithInit<UIAddFriend>();
}

bool UIAddFriend::init() {
    return MailPopupParts::initCover(this);
}

void UIAddFriend::onEnter() {
    UILayer::onEnter();
    // onEnter can run again if the popup is put back into a running scene; the flag keeps a second
    // set of children from being added.
    if (!m_built) buildContent();
}

void UIAddFriend::buildContent() {
    // Set before anything is created, so a build that fails is not tried again on a later entry.
    m_built = true;
    m_textBox = ZombieTextBox::create();
    engine::Scale9Sprite* back = Utils::createScale9("attribute_bg.png", BOX_CAPS);
    engine::Scale9Sprite* field = Utils::createScale9("mission_desc_bg.png", FIELD_CAPS);
    engine::LabelBMFont* ownId = VsLabels::bitmap(MenuText::get("my_id") + Player::getPlayerID());
    engine::LabelBMFont* tip = VsLabels::bitmap(MenuText::get("add_friend_tip"));
    engine::Scale9Sprite* addLook = Utils::createScale9("btn_accept_bg.png", BUTTON_CAPS);
    engine::Scale9Sprite* closeLook = Utils::createScale9("btn_accept_bg.png", BUTTON_CAPS);
    engine::LabelBMFont* addText = VsLabels::bitmap(MenuText::get("add_friend_btn"), 0.7f);
    engine::LabelBMFont* closeText = VsLabels::bitmap(MenuText::get("close_btn"), 0.7f);
    // All these pieces are checked before the first addChild, so a missing one leaves the popup
    // with its cover alone instead of half a form.
    if (!m_textBox || !back || !field || !ownId || !tip || !addLook || !closeLook || !addText || !closeText)
        return;

    m_textBox->setBoxBg(back);
    m_textBox->setTextEditBg(field);
    m_textBox->setEditBoxBgSize(engine::Size(583.f, 262.f));
    m_textBox->setEditBoxSize(engine::Size(348.f, 47.f));
    m_textBox->setMaxLength(ID_LENGTH);
    m_textBox->createTextBox();
    addChild(m_textBox);
    LayoutUtil::layoutParentCenter(m_textBox);
    if (engine::EditBox* edit = m_textBox->getEditBox()) {
        // The offset of 119 is the left edge shared by the id, the tip, this field and the close
        // button. Negative heights go down from the top: id at -32, tip at -78, field at -129.
        LayoutUtil::layoutParentLeftTop(edit, 119.f, -129.f);
    }
    m_textBox->addChild(ownId);
    LayoutUtil::layoutParentLeftTop(ownId, 119.f, -32.f);
    m_textBox->addChild(tip);
    LayoutUtil::layoutParentLeftTop(tip, 119.f, -78.f);

    addLook->setContentSize(engine::Size(103.f, 56.f));
    m_addButton =
        ScaleMenuItemSprite::create(addLook, addLook, this, menu_selector(UIAddFriend::addBtnCallBack));
    closeLook->setContentSize(engine::Size(103.f, 56.f));
    m_closeButton =
        ScaleMenuItemSprite::create(closeLook, closeLook, this, menu_selector(UIAddFriend::closeBtnCallBack));
    // Both buttons must exist before either is added; otherwise the text box stays without
    // buttons.
    if (!m_addButton || !m_closeButton) return;
    m_textBox->addChild(m_addButton);
    LayoutUtil::layoutParentRightBottom(m_addButton, -116.f, 22.f);
    m_addButton->addChild(addText);
    LayoutUtil::layoutParentCenter(addText, 0.f, 2.f);
    m_textBox->addChild(m_closeButton);
    LayoutUtil::layoutParentLeftBottom(m_closeButton, 119.f, 22.f);
    m_closeButton->addChild(closeText);
    LayoutUtil::layoutParentCenter(closeText, 0.f, 2.f);
    registerMenuItem(m_addButton);
    registerMenuItem(m_closeButton);
}

const char* UIAddFriend::messageKey(int errorNO) {
    switch (errorNO) {
        case ERRNO_OK:
            return "friend_request_sent";
        case ERRNO_PLAYER_NOT_FOUND:
            return "player_not_found";
        case ERRNO_CANNOT_ADD_SELF:
            return "cannot_add_self";
        case ERRNO_ALREADY_FRIEND:
            return "already_friend";
        default:
            return "";
    }
}

void UIAddFriend::addBtnCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The id goes as typed, also empty: the server judges it.
    AddFriendCmd* add =
        CmdSender::getInstance()->getAddFriendCmd(m_textBox ? m_textBox->getEditBoxText() : "");
    add->setCallBackParams(this, cmd_selector(UIAddFriend::addFriendNetworkCallback));
    CmdSender::getInstance()->sendCommands(1, add);
}

void UIAddFriend::addFriendNetworkCallback(Cmd* cmd) {
    // The key points at a string literal, so it stays valid after the command that carried the
    // error number is deleted on the next line.
    const char* key = messageKey(cmd->getBaseOutput().errorNO);
    delete cmd;
    UIMessageBox* box = UIMessageBox::create();
    if (!box) return;
    box->setContentText(*key ? MenuText::get(key) : std::string());
    addChild(box);
    LayoutUtil::layoutParentCenter(box);
}

void UIAddFriend::closeBtnCallBack(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The parent's reference goes with this call and the popup may be freed, so no member may be
    // used after it.
    removeFromParentAndCleanup(true);
}

bool UIAddFriend::onKeyBackClicked() {
    removeFromParentAndCleanup(true);
    return true;
}
