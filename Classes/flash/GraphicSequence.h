#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Sprite.h"
#include "flash/Sequence.h"

class Graphic;

// The sequence of a bitmap: a node holding the sprite (none when the image is missing). Only the
// sprite's opacity changes while it plays, and only when its integer value does.
class GraphicSequence : public Sequence {
public:
    explicit GraphicSequence(Graphic* graphic) : Sequence(1), m_graphic(graphic) {}

    void update(float) override {}
    void updateTo(float) override {}
    void apply(FlashContext* context) override;

    // Adds the sprite to the node.
    void setSprite(engine::Sprite* sprite);
    engine::Sprite* getSprite() const { return m_sprite.get(); }
    Graphic* getGraphic() const { return m_graphic; }

private:
    Graphic* m_graphic;  // not owned
    engine::RefPtr<engine::Sprite> m_sprite;
    int m_lastOpacity = 255;
};
