#pragma once

#include <memory>
#include <vector>

#include "flash/Sequence.h"

class FlashLayer;
class Frame;
class Position;

// The sequence of one layer: one child sequence per drawable of the layer, of which the current
// keyframe's is shown as the node's only child, placed and tweened by the keyframe.
class LayerNode : public Sequence {
public:
    explicit LayerNode(FlashLayer* layer);

    // Appends the child for the next drawable; null stands for a drawable that shows nothing.
    void addChild(std::unique_ptr<Sequence> child);
    // Moves from frame `from` by `frames` (less than one loop) to `to`, advancing the children of
    // the keyframes passed by the time each was on the timeline; with `loops` of 1 or more every
    // visible keyframe's child is advanced once more by its keyframe's duration.
    void update(int loops, float from, float frames, float to);

    // As a timeline of this one layer would.
    void update(float frames) override;
    void updateTo(float frame) override;
    void apply(FlashContext* context) override;

    int getIndex() const { return m_index; }
    FlashLayer* getLayer() const { return m_layer; }
    // Null for a drawable that shows nothing.
    Sequence* getChild(int drawable) const;

private:
    // The tweened position of `frame` towards `next` at factor t; multiplies the tweened alpha
    // into the context.
    static Position interpolate(float t, const Frame& frame, const Frame& next, FlashContext* context);

    FlashLayer* m_layer;  // not owned
    std::vector<std::unique_ptr<Sequence>> m_children;
    int m_index = 0;
};
