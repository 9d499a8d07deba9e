/*
 * Sets up a simple panel with a background plate, its name as text and a column of buttons, the
 * first of which closes it. initStandIn sizes the panel and picks the plate by kind, then adds the
 * close button through addButton, which derived classes can call for more. Closing goes through a
 * member function of the hub, and hub is asked for the receiver at the moment of the press.
 */
#include "menu/StandInPanel.h"

#include <algorithm>

#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/ResourceManager.h"
#include "frame/Screen.h"
#include "menu/BackgroundLayer.h"
#include "menu/MenuButton.h"

namespace {
constexpr const char* FULL_BACKDROP = "Images/ui/layer_bg.jpg";
constexpr const char* POPUP_PLATE = "attribute_bg.png";
}  // namespace

bool StandInPanel::initStandIn(const std::string& name, Kind kind, HubCall close) {
    if (!UILayer::init()) return false;
    m_name = name;
    m_kind = kind;
    if (kind == Kind::FULL) {
        // Full panels are as wide as the screen and leave the top bar's height free.
        const Screen* screen = Screen::getCurrentScreen();
        const float width = screen ? screen->getScaledDesignedWidth() : Screen::DESIGN_WIDTH;
        const float height =
            (screen ? screen->getScaledDesignedHeight() : Screen::DESIGN_HEIGHT) - UI_TOP_HEIGHT;
        // The size is set before anything is placed, as the plate and texts are centred on it.
        setContentSize(engine::Size(width, height));
        m_plate = ResourceManager::getInstance()->createSprite(this, FULL_BACKDROP);
    } else {
        m_plate = ResourceManager::getInstance()->getNewBackFrame(this, true, true, true, true);
        // The plain plate is tried only if the composed back frame can't be made.
        if (!m_plate) m_plate = ResourceManager::getInstance()->createSprite(this, POPUP_PLATE);
    }
    // An empty node is the last resort, so m_plate is set whichever images are missing.
    if (!m_plate) m_plate = engine::Node::create();
    addChild(m_plate);
    LayoutUtil::layoutParentCenter(m_plate);

    engine::LabelTTF* label = engine::LabelTTF::create(name, FontConstant::DEFAULT_TTFONT, NAME_SIZE);
    // The name is optional; only a missing close button makes the set-up fail.
    if (label) {
        addChild(label, 1);
        LayoutUtil::layoutParentCenter(label, 0.f, 40.f);
    }
    m_closeButton = addButton(kind == Kind::FULL ? "Back" : "Close", [this, close] {
        // The panel usually has no parent yet while it is being set up, so the hub is looked up on
        // the press.
        if (BackgroundLayer* owner = hub()) (owner->*close)();
    });
    return m_closeButton != nullptr;
}

MenuButton* StandInPanel::addButton(const std::string& caption, std::function<void()> onPress) {
    MenuButton* button =
        MenuButton::create(caption, engine::Size(BUTTON_WIDTH, BUTTON_HEIGHT), std::move(onPress));
    if (!button) return nullptr;
    addChild(button, 1);
    // Each button sits 56 + 10 = 66 units below the one before: the close button at -30, the next
    // at -96.
    LayoutUtil::layoutParentCenter(button, 0.f,
                                   -30.f - (BUTTON_HEIGHT + 10.f) * static_cast<float>(m_buttonCount));
    registerMenuItem(button);
    // Counted only after success, so a button that couldn't be made leaves no gap.
    ++m_buttonCount;
    return button;
}

BackgroundLayer* StandInPanel::hub() const {
    if (auto* parent = dynamic_cast<BackgroundLayer*>(getParent())) return parent;
    return BackgroundLayer::s_instance;
}

bool StandInPanel::wasCalled(const std::string& call) const {
    // Compares the whole text, arguments included: "showGun" doesn't match a noted "showGun 3".
    return std::find(m_calls.begin(), m_calls.end(), call) != m_calls.end();
}
