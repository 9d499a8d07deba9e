#include "flash/Graphic.h"

#include "engine/nodes/Sprite.h"
#include "flash/CreateAdapter.h"
#include "flash/Flash.h"
#include "flash/GraphicSequence.h"
#include "frame/ResourceManager.h"

namespace {

// The picture of a marker colour, or null for one that keeps the image.
const char* colorImage(COLOR_TYPE color) {
    switch (color) {
        case COLOR_YELLOW:
            return "mission_yellow.png";
        case COLOR_RED:
            return "mission_red.png";
        case COLOR_BLUE:
            return "mission_blue.png";
        default:
            return nullptr;
    }
}

}  // namespace

void Graphic::initAttr(std::string_view name, std::string_view value) {
    if (name == "path") m_path = std::string(value);
}

XMLInteract* Graphic::startParse(std::string_view element) {
    if (element != "position") return nullptr;
    m_position = std::make_unique<Position>();
    return m_position.get();
}

std::unique_ptr<Sequence> Graphic::createSequence(CreateAdapter* adapter) {
    auto sequence = std::make_unique<GraphicSequence>(this);
    const Position placed = m_position ? *m_position : Position();
    const std::string image = m_flash->getImgPath(m_path);
    ResourceManager* resources = ResourceManager::getInstance();

    engine::Sprite* sprite = nullptr;
    if (adapter)
        sprite = adapter->createSprite(image, sequence->getNode()->getContentSize(),
                                       engine::Vec2(placed.centerX, placed.centerY));
    // A missing image draws nothing; the resource manager has named it in the log.
    if (!sprite) sprite = resources->createSprite(image);
    if (!sprite) return sequence;

    if (adapter && sprite->getContentSize().width < COLOR_MAX_WIDTH) {
        // A missing colour picture keeps the image.
        if (const char* colored = colorImage(adapter->getColorType()))
            if (engine::Sprite* replacement = resources->createSprite(colored)) sprite = replacement;
    }

    // An empty picture has no centre to anchor at.
    const engine::Size size = sprite->getContentSize();
    if (size.width > 0.f && size.height > 0.f)
        sprite->setAnchorPoint(engine::Vec2(placed.centerX / size.width, 1.f - placed.centerY / size.height));
    else
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(placed.x, -placed.y);
    sprite->setRotation(placed.rotation);
    sequence->setSprite(sprite);
    return sequence;
}
