#include "menu/ConfirmDialogLayer.h"

#include "data/LocalizedText.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuWidgets.h"

namespace {
const engine::Color3B TEXT_COLOUR(0, 231, 204);
const engine::Color3B CAPTION_COLOUR(234, 230, 202);
const engine::Rect TEXT_BOX_CAPS(18.f, 16.f, 23.f, 38.f);
const engine::Rect BUTTON_CAPS(0.f, 0.f, 153.f, 83.f);
constexpr float BACKGROUND_SCALE = 1.17f;
constexpr float PRICE_SCALE = 0.5f;
}  // namespace

ConfirmDialogLayer* ConfirmDialogLayer::create() {
    return engine::createWithInit<ConfirmDialogLayer>();
}

bool ConfirmDialogLayer::init() {
    if (!UILayer::init()) return false;
    return addChildItems();
}

bool ConfirmDialogLayer::addChildItems() {
    ResourceManager* resources = ResourceManager::getInstance();
    m_background = resources->getNewBackFrame(this, true, true, true, true);
    m_textBox = MenuWidgets::scale9("mission_desc_bg.png", TEXT_BOX_CAPS, 297.f, 117.f);
    m_message = MenuWidgets::label(LocalizedText::get("dialog_upgrade"), 0.6f, TEXT_COLOUR);
    m_caption = MenuWidgets::label(LocalizedText::get("dialog_costremind"), 0.5f, CAPTION_COLOUR);
    m_price = MenuWidgets::label("100", 0.64f, TEXT_COLOUR);
    m_cashFrame = resources->createFrame(this, "cash_01.png");
    m_diamondFrame = resources->createFrame(this, "gold_01.png");
    // Made from the cash frame, so the null test on the icon below covers that frame too. The
    // diamond frame needs its own test.
    m_currencyIcon = m_cashFrame ? engine::Sprite::createWithSpriteFrame(m_cashFrame) : nullptr;
    engine::Node* okImage = MenuWidgets::scale9("btn_accept_bg.png", BUTTON_CAPS, 88.f, 48.f);
    engine::Node* cancelImage = MenuWidgets::scale9("btn_accept_bg.png", BUTTON_CAPS, 88.f, 48.f);
    engine::LabelBMFont* okLabel = MenuWidgets::label(LocalizedText::get("text_ok"), 0.6f);
    engine::LabelBMFont* cancelLabel = MenuWidgets::label(LocalizedText::get("cancel"), 0.6f);
    m_okButton = MenuWidgets::button(okImage, this, menu_selector(ConfirmDialogLayer::okCallback));
    m_cancelButton =
        MenuWidgets::button(cancelImage, this, menu_selector(ConfirmDialogLayer::cancelCallback));
    if (!m_background || !m_textBox || !m_message || !m_caption || !m_price || !m_diamondFrame ||
        !m_currencyIcon || !okLabel || !cancelLabel || !m_okButton || !m_cancelButton)
        return false;

    m_background->setScale(BACKGROUND_SCALE);
    addChild(m_background);
    LayoutUtil::layoutParentCenter(m_background);
    m_background->addChild(m_textBox);
    LayoutUtil::layoutParentLeftTop(m_textBox, 103.f, -30.f);
    m_textBox->addChild(m_message);
    LayoutUtil::layoutParentLeftTop(m_message, 28.f, -15.f);
    m_textBox->addChild(m_caption);
    LayoutUtil::layoutParentLeftTop(m_caption, 28.f, -60.f);
    m_textBox->addChild(m_price);
    LayoutUtil::layoutParentRightBottom(m_price, -73.f, 27.f);
    m_currencyIcon->setScale(0.68f);
    m_textBox->addChild(m_currencyIcon);
    LayoutUtil::layoutParentRightBottom(m_currencyIcon, -24.f, 11.f);

    m_background->addChild(m_okButton);
    LayoutUtil::layoutParentLeftBottom(m_okButton, 103.f, 23.f);
    m_okButton->addChild(okLabel);
    LayoutUtil::layoutParentCenter(okLabel, 0.f, 2.f);
    m_background->addChild(m_cancelButton);
    LayoutUtil::layoutParentRightBottom(m_cancelButton, -100.f, 23.f);
    m_cancelButton->addChild(cancelLabel);
    LayoutUtil::layoutParentCenter(cancelLabel, 0.f, 2.f);
    registerMenuItem(m_okButton);
    registerMenuItem(m_cancelButton);
    return true;
}

// Both continuations must be members of the target's class, because they are called on it through
// a plain Ref pointer. The target is held from here on, and a second call replaces it together
// with both continuations.
void ConfirmDialogLayer::setDialogContent(const std::string& text, int costType, int price,
                                          engine::Ref* target, engine::SEL_CallFunc onOK,
                                          engine::SEL_CallFunc onCancel) {
    m_message->setString(text);
    // Placed again because the new text changes the label's size.
    LayoutUtil::layoutParentLeftTop(m_message, 28.f, -15.f);
    m_price->setString(Utils::itoa(price));
    m_price->setScale(PRICE_SCALE);
    if (costType == COST_CASH || costType == COST_DIAMONDS) {
        m_price->setVisible(true);
        // One sprite serves both currencies by swapping its frame, so its scale and place from
        // addChildItems stay.
        m_currencyIcon->setDisplayFrame(costType == COST_CASH ? m_cashFrame : m_diamondFrame);
        LayoutUtil::layoutParentRightBottom(m_price, -73.f, 19.f);
    } else if (costType == COST_NONE) {
        // No figure; the icon and the caption stay.
        m_price->setVisible(false);
    }
    m_target = target;
    m_onOK = onOK;
    m_onCancel = onCancel;
}

// Uses the shared instance when the parent is not the hub; the result may be null.
BackgroundLayer* ConfirmDialogLayer::hub() const {
    if (auto* parent = dynamic_cast<BackgroundLayer*>(getParent())) return parent;
    return BackgroundLayer::s_instance;
}

// A true result also means that hub() is not null, which is why okCallback and cancel use it
// without a test of their own.
bool ConfirmDialogLayer::acceptsTap() const {
    if (m_closing) return false;
    BackgroundLayer* owner = hub();
    return owner && !owner->isSwitching();
}

// Call it after acceptsTap, which is false from here on. Disabling the buttons alone would not
// stop cancel, which the Back key reaches without a button.
void ConfirmDialogLayer::close() {
    m_closing = true;
    m_okButton->setEnabled(false);
    m_cancelButton->setEnabled(false);
}

void ConfirmDialogLayer::okCallback(engine::Ref*) {
    if (!acceptsTap()) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    if (!m_target || !m_onOK) return;
    // Held: the continuation may drop the last other reference to the opener.
    engine::RefPtr<ConfirmDialogLayer> self(this);
    engine::RefPtr<engine::Ref> target = m_target;
    // Locked first, so a tap or Back key during the hub call or the continuation is ignored. The
    // hub hides the dialog before the continuation runs, so the continuation starts with this
    // dialog already on its way out.
    close();
    hub()->hideDialogOnOK();
    (target.get()->*m_onOK)();
}

void ConfirmDialogLayer::cancelCallback(engine::Ref*) {
    // Tested here as well as in cancel, so that a refused tap makes no click sound.
    if (!acceptsTap()) return;
    SoundPlayer::play(SND_CLICK, 1, 0);
    cancel();
}

// Shared by the Cancel button and the Back key, so it makes its own acceptsTap test.
void ConfirmDialogLayer::cancel() {
    if (!acceptsTap()) return;
    engine::RefPtr<ConfirmDialogLayer> self(this);
    // A local hold on the target keeps it alive through the continuation, even if hiding the
    // dialog drops other references to it.
    engine::RefPtr<engine::Ref> target = m_target;
    close();
    hub()->hideDialog();
    // Both are optional here: with either one null, Cancel just closes the dialog.
    if (target && m_onCancel) (target.get()->*m_onCancel)();
}
