/*
 * Builds the gift-code popup, sends the typed code to the server and applies the reply. init sizes
 * the cover and leaves the rest to addChildItems, where one background sprite carries the prompt,
 * the buttons and the corner nails. OK creates a command whose reply comes back to
 * exchangeNetworkCallback; that method credits or reports, frees the command and then takes the
 * dialog off its parent. Cancel and the Back key share one path that sends nothing.
 */
#include "menu/ExchangeCodeDialog.h"

#include "data/Player.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuLabel.h"
#include "menu/MenuText.h"
#include "net/CmdSender.h"
#include "net/ErrorNO.h"
#include "net/NetworkUpdater.h"
#include "net/boxes/UIMessageBox.h"

namespace {
constexpr const char* TAG = "ExchangeCodeDialog";
const engine::Rect BOX_CAPS(0.f, 0.f, 499.f, 225.f);
const engine::Rect FIELD_CAPS(18.f, 16.f, 23.f, 38.f);
const engine::Rect BUTTON_CAPS(0.f, 0.f, 153.f, 83.f);
const engine::Size BOX_SIZE(583.f, 262.f);
const engine::Size FIELD_SIZE(348.f, 47.f);
const engine::Size BUTTON_SIZE(103.f, 56.f);
// Added once to each design dimension, so the cover grows by 400 units in total, not by 400 on
// each side.
constexpr float COVER_MARGIN = 400.f;
// Z order of the refusal message within its host, so that it draws above siblings with a lower
// order.
constexpr int Z_FAILURE = 60;
}  // namespace

ExchangeCodeDialog* ExchangeCodeDialog::create() {
    return engine::createWithInit<ExchangeCodeDialog>();
}

bool ExchangeCodeDialog::init() {
    // The opacity is 100 of 255, so the screen behind stays visible through the black.
    if (!UILayer::initWithColor(engine::Color4B(0, 0, 0, COVER_OPACITY))) return false;
    setContentSize(engine::Size(Screen::DESIGN_WIDTH + COVER_MARGIN, Screen::DESIGN_HEIGHT + COVER_MARGIN));
    return addChildItems();
}

// Returns null when a piece cannot be made. The button joins the box only as the last step, so a
// failure leaves the box unchanged; the caller positions the button and registers it.
engine::MenuItem* ExchangeCodeDialog::addButton(engine::Node* box, const char* captionKey,
                                                engine::SEL_MenuHandler handler) {
    engine::Scale9Sprite* image = Utils::createScale9("btn_accept_bg.png", BUTTON_CAPS);
    engine::LabelBMFont* caption = MenuLabel::create(MenuText::get(captionKey), 0.7f);
    if (!image || !caption) return nullptr;
    image->setContentSize(BUTTON_SIZE);
    // One image serves both button states, and the handler is called on this dialog.
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(image, image, this, handler);
    if (!button) return nullptr;
    button->addChild(caption);
    LayoutUtil::layoutParentCenter(caption, 0.f, 2.f);
    box->addChild(button);
    return button;
}

bool ExchangeCodeDialog::addChildItems() {
    m_textBox = ZombieTextBox::create();
    engine::Scale9Sprite* box = Utils::createScale9("attribute_bg.png", BOX_CAPS);
    engine::Scale9Sprite* field = Utils::createScale9("mission_desc_bg.png", FIELD_CAPS);
    engine::LabelBMFont* prompt = MenuLabel::create(MenuText::get("input_exchange_code"));
    // These four pieces are required: without one of them init fails. They are tested together
    // before the first use of any of them.
    if (!m_textBox || !box || !field || !prompt) return false;
    // Backgrounds and sizes are handed over before createTextBox, which builds the edit box from
    // them. The box is not added as a child here; it reaches the dialog through the text box.
    m_textBox->setBoxBg(box);
    m_textBox->setTextEditBg(field);
    m_textBox->setEditBoxBgSize(BOX_SIZE);
    m_textBox->setEditBoxSize(FIELD_SIZE);
    m_textBox->createTextBox();
    // The edit box exists only after createTextBox, and the layout below needs it.
    if (!m_textBox->getEditBox()) return false;
    addChild(m_textBox);
    LayoutUtil::layoutParentCenter(m_textBox, 0.f, 30.f);
    // Placed relative to the box background, with the same 119 inset from the left as the prompt
    // and the cancel button, so the three line up.
    LayoutUtil::layout(m_textBox->getEditBox(), 0.f, 1.f, box, 0.f, 1.f, false, 119.f, -100.f);

    box->addChild(prompt);
    LayoutUtil::layoutParentLeftTop(prompt, 119.f, -50.f);
    m_okButton = addButton(box, "text_ok", menu_selector(ExchangeCodeDialog::okCallback));
    m_cancelButton = addButton(box, "cancel", menu_selector(ExchangeCodeDialog::cancelCallback));
    if (!m_okButton || !m_cancelButton) return false;
    LayoutUtil::layoutParentRightBottom(m_okButton, -116.f, 35.f);
    LayoutUtil::layoutParentLeftBottom(m_cancelButton, 119.f, 35.f);
    registerMenuItem(m_okButton);
    registerMenuItem(m_cancelButton);

    ResourceManager* resources = ResourceManager::getInstance();
    using Place = void (*)(engine::Node*, float, float);
    // Each corner pairs its layout function with its offsets, so one loop places all four nails;
    // the signs point inwards from the corner.
    const struct {
        Place place;
        float dx, dy;
    } nails[] = {{&LayoutUtil::layoutParentLeftTop, 18.f, -18.f},
                 {&LayoutUtil::layoutParentRightTop, -18.f, -18.f},
                 {&LayoutUtil::layoutParentLeftBottom, 31.f, 18.f},
                 {&LayoutUtil::layoutParentRightBottom, -18.f, 18.f}};
    for (const auto& nail : nails) {
        engine::Sprite* sprite = resources->createSprite(this, "nail.png");
        // Nails are decoration: a missing one is skipped, while a missing button or field makes
        // init fail.
        if (!sprite) continue;
        box->addChild(sprite);
        nail.place(sprite, nail.dx, nail.dy);
    }
    return true;
}

void ExchangeCodeDialog::okCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    // The code as typed (the field keeps at most 10 characters); the builder writes it as JSON.
    CmdSender* sender = CmdSender::getInstance();
    // The text is not tested here, so an empty field is sent like any other code and the reply
    // decides.
    GetCDkeyRewardCmd* cmd = sender->getGetCDkeyRewardCmd(m_textBox->getEditBoxText());
    cmd->setCallBackParams(this, cmd_selector(ExchangeCodeDialog::exchangeNetworkCallback));
    sender->sendCommands(1, cmd);
}

// Runs when the server has answered. The steps are ordered: the output is read before the command
// is deleted, the message is placed while the parent is still known, and the dialog leaves its
// parent last.
void ExchangeCodeDialog::exchangeNetworkCallback(Cmd* cmd) {
    // Belongs to the command, so it must not be used after the delete below.
    const GetCDkeyRewardCmdOutput* out = static_cast<GetCDkeyRewardCmd*>(cmd)->getOutput();
    if (out->errorNO == ERRNO_OK) {
        SoundPlayer::play(SND_ADD_MONEY, 1, 0);
        // Only what the reply grants is credited, and never a debt.
        if (out->cash > 0) Player::changeCoin(out->cash, true);
        // Each amount is tested by itself: a reply of 500 cash and -3 diamonds credits the 500,
        // leaves the diamonds alone and logs both numbers.
        if (out->gold > 0) Player::changeDiamond(out->gold);
        if (out->cash < 0 || out->gold < 0)
            engine::log(TAG,
                        "a gift code reply of %d cash and %d diamonds: the negative amount is not credited",
                        out->cash, out->gold);
        // Also when the dialog has closed meanwhile: the credit is the player's all the same.
        if (BackgroundLayer* hub = BackgroundLayer::s_instance) hub->refreshValue();
    } else {
        engine::log(TAG, "the gift code was refused (%d)", out->errorNO);
        showFailure();
    }
    delete cmd;
    // Stays the last statement, as it can release the last reference to this dialog.
    removeFromParent();
}

// Must run before the dialog is removed, because it asks for the parent. The message becomes a
// sibling of the dialog, not its child, and so outlives it.
void ExchangeCodeDialog::showFailure() {
    UIMessageBox* box = UIMessageBox::create();
    if (!box) return;
    box->setContentText(MenuText::get("exchange_code_failed"));
    engine::Node* host = getParent();
    // A dialog that is no longer in the tree has no parent; the running scene then takes the
    // message. With neither, the refusal is only logged.
    if (!host) host = engine::Director::getInstance()->getRunningScene();
    if (!host) return;
    host->addChild(box, Z_FAILURE);
    LayoutUtil::layoutParentCenter(box);
}

void ExchangeCodeDialog::cancelCallback(engine::Ref*) {
    SoundPlayer::play(SND_CLICK, 1, 0);
    removeFromParent();
}

bool ExchangeCodeDialog::onKeyBackClicked() {
    // The sender is not used by the callback, so null is fine; the Back key clicks and closes just
    // like the button.
    cancelCallback(nullptr);
    return true;
}
