/*
 * Shows one text with an OK button over a dark cover. create() runs initWithText(), which places
 * everything around the middle of the layer; OK and Back then both end in close(), which detaches
 * the dialog from its parent.
 */
#include "menu/MessageDialog.h"

#include "data/LocalizationManager.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/ResourceManager.h"
#include "menu/MenuButton.h"

MessageDialog* MessageDialog::create(const std::string& text) {
    return engine::createWith<MessageDialog>(
        [&](MessageDialog& dialog) { return dialog.initWithText(text); });
}

bool MessageDialog::initWithText(const std::string& text) {
    // The base init() comes first because the cover and the size read below belong to the layer it
    // sets up.
    if (!init()) return false;
    setAnchorPoint(engine::Vec2(0.f, 0.f));
    addDarkCover(this);

    const engine::Size& size = getContentSize();
    const engine::Vec2 centre(size.width / 2.f, size.height / 2.f);
    engine::Sprite* panel = ResourceManager::getInstance()->createSprite(this, PANEL);
    engine::LabelTTF* label =
        engine::LabelTTF::create(text, FontConstant::DEFAULT_TTFONT, TEXT_SIZE, engine::Size(TEXT_WIDTH, 0.f),
                                 engine::TextHAlignment::CENTER);
    // The lookup can give null, which must not become a std::string, so a fixed caption stands in.
    const char* ok = LocalizationManager::getInstance()->getLocalizedString("text_ok");
    // The handler holds a plain this pointer; the button is the dialog's own child. close()
    // therefore runs inside the button's own press.
    m_okButton = MenuButton::create(ok ? ok : "OK", engine::Size(160.f, 56.f), [this] { close(); });
    if (!panel || !label || !m_okButton) return false;
    panel->setPosition(centre);
    addChild(panel);
    label->setPosition(centre + engine::Vec2(0.f, 40.f));
    addChild(label);
    m_okButton->setPosition(centre + engine::Vec2(0.f, -60.f));
    addChild(m_okButton);
    registerMenuItem(m_okButton);
    return true;
}

bool MessageDialog::onKeyBackClicked() {
    close();
    return true;
}

void MessageDialog::close() {
    // The layer stack keeps the dialog alive until the end of the frame.
    removeFromParent();
}
