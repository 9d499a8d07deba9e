#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Types.h"

namespace engine {

// Opacity from 0 to 255 over the duration (whatever the opacity was before).
class FadeIn : public ActionInterval {
public:
    static FadeIn* create(float duration);
    void update(float t) override;
    FadeIn* copy() const override;
    ActionInterval* reverse() const override;
};

// Opacity from 255 to 0 over the duration.
class FadeOut : public ActionInterval {
public:
    static FadeOut* create(float duration);
    void update(float t) override;
    FadeOut* copy() const override;
    ActionInterval* reverse() const override;
};

// Opacity from its current value to a given one.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* copy() const override;

private:
    uint8_t m_to = 255;
    uint8_t m_from = 255;
};

// Colour from its current value to a given one.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float duration, uint8_t r, uint8_t g, uint8_t b);
    bool initWithDuration(float duration, const Color3B& color);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    TintTo* copy() const override;

private:
    Color3B m_to;
    Color3B m_from;
};

}  // namespace engine
