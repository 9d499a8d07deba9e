#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"

namespace engine {
class Node;
}

// Fades that set the opacity of every descendant of their target that carries colour and
// opacity (depth first, each child's own children before the child); the target itself is never
// changed. Children without colour are skipped but their subtrees are still walked.

// From the target's opacity when it starts (0 for a target without colour) to a given one; the
// one start value serves for every descendant.
class FadeToRecursive : public engine::ActionInterval {
public:
    static FadeToRecursive* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    FadeToRecursive* copy() const override;

    // Sets the descendants' opacity for progress t.
    void setOpacityRecursive(engine::Node* node, float t);

private:
    uint8_t m_toOpacity = 0;
    uint8_t m_fromOpacity = 0;
};

// Descendants from 0 to 255.
class FadeInRecursive : public engine::ActionInterval {
public:
    static FadeInRecursive* create(float duration);

    void update(float t) override;
    FadeInRecursive* copy() const override;
    engine::ActionInterval* reverse() const override;
    void setOpacityRecursive(engine::Node* node, float t);
};

// Descendants from 255 to 0.
class FadeOutRecursive : public engine::ActionInterval {
public:
    static FadeOutRecursive* create(float duration);

    void update(float t) override;
    FadeOutRecursive* copy() const override;
    engine::ActionInterval* reverse() const override;
    void setOpacityRecursive(engine::Node* node, float t);
};
