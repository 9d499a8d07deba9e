#pragma once

namespace engine {
class Node;
}

// The turning ring of the start-up cover and the loading screen: the ring picture with the
// spinner, turning a quarter every half second, and its centre.
class LoadingRing {
public:
    static constexpr float SPIN_TIME = 0.5f;
    static constexpr float SPIN_ANGLE = -90.f;

    // The ring, with the spinner and the centre inside it (2 right and 1 up of its centre), owned
    // by `owner` through the resource manager; null without the ring's picture.
    static engine::Node* create(engine::Node* owner);
    // The spinner inside a ring made here.
    static engine::Node* spinnerOf(engine::Node* ring);

private:
    LoadingRing() = delete;
};
