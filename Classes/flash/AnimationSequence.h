#pragma once

#include <memory>
#include <vector>

#include "flash/LayerNode.h"
#include "flash/Sequence.h"

class TimeLine;

// The sequence of a timeline: its layer nodes in document order, as children of its node, so
// that a later layer draws over an earlier one. Playback wraps at the frame count for ever.
class AnimationSequence : public Sequence {
public:
    explicit AnimationSequence(TimeLine* timeline);

    void update(float frames) override;
    // Moves every layer to the frame; the timeline's own position stays, so the next update goes
    // on from where the timeline was.
    void updateTo(float frame) override;
    void apply(FlashContext* context) override;
    virtual void addLayer(std::unique_ptr<LayerNode> layer);

    const std::vector<std::unique_ptr<LayerNode>>& getLayers() const { return m_layers; }
    TimeLine* getTimeLine() const { return m_timeline; }

private:
    std::vector<std::unique_ptr<LayerNode>> m_layers;
    TimeLine* m_timeline;  // not owned
};
