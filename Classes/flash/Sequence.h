#pragma once

#include "engine/base/RefPtr.h"
#include "engine/nodes/Node.h"

class FlashContext;
class Position;

// One playable node of an animation instance: a timeline, a layer or a graphic, with the engine
// node it shows itself in (100 x 100, retained while the sequence lives). Positions count in
// frames within the sequence's loop.
class Sequence {
public:
    static constexpr float NODE_SIZE = 100.f;

    explicit Sequence(int frameCount);
    virtual ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;

    // Advances by a number of frames (0 or more).
    virtual void update(float frames) = 0;
    // Jumps to a frame position.
    virtual void updateTo(float frame) = 0;
    // Sets the node's transform from a document position: visibility from the shown flag, the
    // anchor at the position's centre, y turned upwards.
    virtual void applyPosition(const Position& position);
    // Shows the current state.
    virtual void apply(FlashContext* context) = 0;

    engine::Node* getNode() const { return m_node.get(); }
    int getFrameCount() const { return m_frameCount; }
    float getCurrent() const { return m_current; }
    void show() { m_shown = true; }
    void hide() { m_shown = false; }
    bool isShown() const { return m_shown; }

protected:
    // Whole loops of `frameCount` in a number of frames (0 for less than one; saturated).
    static int wholeLoops(float frames, int frameCount);

    int m_frameCount;
    float m_current = 0.f;
    bool m_shown = true;
    engine::RefPtr<engine::Node> m_node;
};
