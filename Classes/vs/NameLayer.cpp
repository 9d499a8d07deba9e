/*
 * Builds the name popup and runs its exchange with the server. OK cuts the typed text to
 * NAME_LENGTH characters and tests it; a refused name only opens a NameNotAllowed box. An accepted
 * name goes into m_name before anything is sent, because the later steps read it from there. With
 * a player ID the rename goes out at once; without one a registration goes first, and the
 * updater's final callback leads to the same rename. The reply to the rename closes the popup
 * through the BackgroundLayer parent, whatever its error number.
 */
#include "vs/NameLayer.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/EditBox.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuText.h"
#include "menu/MenuWidgets.h"
#include "menu/guide/Guide15Name.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "vs/NameNotAllowed.h"
#include "vs/VsLabels.h"

namespace {
const engine::Color3B TITLE_COLOUR(1, 255, 229);
const engine::Rect NAME_CAPS(14.f, 16.f, 5.f, 38.f);
const engine::Size NAME_SIZE(260.f, 75.f);
}  // namespace

NameLayer* NameLayer::create() {
    return engine::createWithInit<NameLayer>();
}

bool NameLayer::init() {
    if (!UILayer::init()) return false;
    return addChildItems();
}

// The pictures, texts and name box are created and checked together before the first is attached,
// so the layout code can use them without null tests. The two buttons are built from those
// pictures later and are checked on the spot.
bool NameLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* background = resources->createSprite(this, "attribute_bg.png");
    engine::Sprite* titlePlate = resources->createSprite(this, "title_bg.png");
    engine::Sprite* closeIcon = resources->createSprite(this, "icon_close.png");
    engine::LabelBMFont* title = VsLabels::bitmap(MenuText::get("name_input"), 1.f, TITLE_COLOUR);
    engine::Scale9Sprite* field = Utils::createScale9("mission_reward_bg.png", NAME_CAPS);
    engine::Scale9Sprite* back = Utils::createScale9("mission_reward_bg.png", NAME_CAPS);
    engine::Sprite* okImage = resources->createSprite(this, "btn_accept_bg.png");
    engine::LabelBMFont* okCaption = VsLabels::bitmap(MenuText::get("text_ok"), 0.8f);
    m_nameBox = ZombieTextBox::create();
    if (!background || !titlePlate || !closeIcon || !title || !field || !back || !okImage || !okCaption ||
        !m_nameBox)
        return false;

    addChild(background);
    LayoutUtil::layoutParentCenter(background);
    background->addChild(titlePlate);
    LayoutUtil::layoutParentTop(titlePlate, 0.f, 65.f);

    m_closeButton = MenuWidgets::closeButton(closeIcon, this, menu_selector(NameLayer::closeCallback));
    if (!m_closeButton) return false;
    background->addChild(m_closeButton);
    LayoutUtil::layoutParentRightTop(m_closeButton, 13.f, 13.f);

    titlePlate->addChild(title);
    LayoutUtil::layoutParentCenter(title, 0.f, 3.f);

    m_nameBox->setTextEditBg(field);
    m_nameBox->setBoxBg(back);
    m_nameBox->setEditBoxBgSize(NAME_SIZE);
    m_nameBox->setEditBoxSize(NAME_SIZE);
    m_nameBox->setMaxLength(NAME_LENGTH);
    m_nameBox->createTextBox();
    m_nameBox->setContentSize(NAME_SIZE);
    if (engine::EditBox* edit = m_nameBox->getEditBox()) edit->setFont("Arial", 24.f);
    m_nameBox->setEditBoxText(Player::getPlayerName());
    background->addChild(m_nameBox);
    LayoutUtil::layoutParentTop(m_nameBox, 0.f, -45.f);

    // One sprite serves as both the normal and the pressed look. The caption becomes a child of
    // the button, so it moves and scales with it.
    m_okButton = ScaleMenuItemSprite::create(okImage, okImage, this, menu_selector(NameLayer::okCallback));
    if (!m_okButton) return false;
    background->addChild(m_okButton);
    LayoutUtil::layoutParentBottom(m_okButton, 0.f, -5.f);
    m_okButton->addChild(okCaption);
    LayoutUtil::layoutParentCenter(okCaption, 0.f, 3.f);

    registerMenuItem(m_closeButton);
    registerMenuItem(m_okButton);
    return true;
}

// Leaves m_name and the player's stored name alone. If the parent is missing or is not a
// BackgroundLayer, the cast gives null and the popup stays.
void NameLayer::closeCallback(engine::Ref*) {
    Guide15Name::s_isClicked = false;
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideNameLayer();
}

void NameLayer::okCallback(engine::Ref*) {
    // The name that is tested, sent and stored is the one the server keeps: its first 5
    // characters, whatever the field let through.
    const std::string name = Utils::utf8Substr(m_nameBox->getEditBoxText(), NAME_LENGTH);
    // A refused name returns before s_isClicked and m_name are touched, so the popup stays open
    // with the typed text.
    if (!Player::isNameAllowed(name)) {
        NameNotAllowed* box = NameNotAllowed::create();
        if (box) {
            addChild(box);
            LayoutUtil::layoutParentCenter(box);
        }
        return;
    }
    Guide15Name::s_isClicked = false;
    m_name = name;
    if (!Player::getPlayerID().empty()) {
        sendChangeName();
        return;
    }
    CmdSender* sender = CmdSender::getInstance();
    RegisterCmd* registration = sender->getRegisterCmd();
    registration->setCallBackParams(this, cmd_selector(NameLayer::registerNetworkCallback));
    // The rename is hooked up before the send, so it is in place however soon the batch ends. If
    // the send is turned down, the hook is taken back and cannot fire for some later batch.
    NetworkUpdater::getInstance()->setFinalCallBackParams(this, callfunc_selector(NameLayer::sendChangeName));
    if (!sender->sendCommands(1, registration)) NetworkUpdater::getInstance()->clearFinalCallBack();
}

void NameLayer::registerNetworkCallback(Cmd* cmd) {
    auto* registration = static_cast<RegisterCmd*>(cmd);
    const RegisterCmdOutput* out = registration->getOutput();
    // On any other result the player ID stays empty, and that is how sendChangeName knows that the
    // registration failed. The output is read before the command it came from is deleted.
    if (out->errorNO == ERRNO_OK) {
        Player::setPlayerID(out->playerID);
        Player::setPassword(out->password);
    }
    delete cmd;
}

void NameLayer::sendChangeName() {
    // A registration the server refused leaves nothing to rename; the popup stays for a retry.
    if (Player::getPlayerID().empty()) return;
    // Sends m_name rather than the field's present text, so typing during the registration does
    // not change the name that was tested.
    ChangeNameCmd* change = CmdSender::getInstance()->getChangeNameCmd(m_name);
    change->setCallBackParams(this, cmd_selector(NameLayer::changeNameNetworkCallback));
    CmdSender::getInstance()->sendCommands(1, change);
}

void NameLayer::changeNameNetworkCallback(Cmd* cmd) {
    // The local name follows only after the server accepted it. The hub is called last, so nothing
    // here uses a member once the popup may be gone.
    if (cmd->getBaseOutput().errorNO == ERRNO_OK) Player::setPlayerName(m_name);
    delete cmd;
    if (auto* hub = dynamic_cast<BackgroundLayer*>(getParent())) hub->hideNameLayer();
}
