#pragma once

#include <array>

#include "engine/nodes/Node.h"

// An eight-spot spinner: each `update` shifts the opacity pattern one spot round the circle.
// No screen uses it.
class WaitingCircle : public engine::Node {
public:
    static constexpr int SPOT_COUNT = 8;
    static constexpr float SPOT_SIZE = 8.f;
    static constexpr float SIZE = 60.f;
    static const float SPOT_ALPHA[SPOT_COUNT];
    // Spot centres from the node's centre, spot 0 first.
    static const engine::Vec2 SPOT_OFFSETS[SPOT_COUNT];

    static WaitingCircle* create();
    // Makes the eight spots (small white squares) and adds and places them.
    bool init() override;
    void addChildItems();
    void layout();
    // One step of the pattern.
    void update(float dt = 0.f) override;

    int getIndex() const { return m_index; }
    engine::Node* getSpot(int i) const { return m_spots.at(static_cast<std::size_t>(i)); }

private:
    int m_index = 0;
    std::array<engine::Node*, SPOT_COUNT> m_spots{};  // children
};
