/*
 * Builds a menu button that shows the same mail picture in both of its states and carries one
 * player's id and name for its click handler to read.
 */
#include "vs/SmallMailButton.h"

#include "engine/base/Create.h"
#include "engine/nodes/Sprite.h"
#include "frame/ResourceManager.h"

// The button comes back autoreleased but not initialised, so the caller must run init and check
// its result.
SmallMailButton* SmallMailButton::create() {
    auto* button = new SmallMailButton();
    button->autorelease();
    return button;
}

bool SmallMailButton::init(const std::string& playerID, const std::string& playerName, engine::Ref* target,
                           engine::SEL_MenuHandler member) {
    ResourceManager* resources = ResourceManager::getInstance();
    engine::Sprite* normal = resources->createSprite(this, "mail_2.png");
    engine::Sprite* pressed = resources->createSprite(this, "mail_2.png");
    if (!normal || !pressed) return false;
    if (!initWithImages(normal, pressed, nullptr, target, member)) return false;
    m_playerID = playerID;
    m_playerName = playerName;
    return true;
}
