#include "flash/GraphicSequence.h"

#include <cstdint>

#include "flash/FlashContext.h"

void GraphicSequence::apply(FlashContext* context) {
    const int opacity = context->getAlphaInt();
    if (opacity == m_lastOpacity) return;
    m_lastOpacity = opacity;
    // Only the low 8 bits reach the sprite: an alpha above 1 wraps round.
    if (m_sprite) m_sprite->setOpacity(static_cast<uint8_t>(opacity & 0xFF));
}

void GraphicSequence::setSprite(engine::Sprite* sprite) {
    if (m_sprite) m_sprite->removeFromParent();
    m_sprite = sprite;
    if (sprite) m_node->addChild(sprite);
}
