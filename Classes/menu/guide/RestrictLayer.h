#pragma once

#include <string>

#include "frame/Layer.h"

class BackgroundLayer;

// The base of the menu tutorial's steps. The steps are not built yet: each stand-in shows its
// class name over the screen and claims every touch. A tap ends the step at once: the equip,
// battle-introduction and ammunition tutorials are stored as finished, the hub removes the step
// and lifts its Back-key block. The mission tutorial stays for the first battle's lesson, so a
// new profile is led from step to step to its first mission, and the map is dragged after it.
class RestrictLayer : public Layer {
public:
    static constexpr float NAME_SIZE = 28.f;

    const std::string& getStepName() const { return m_name; }
    bool isShowing() const { return m_showing; }

    // Shown by the hub once it is in place; hidden before it is removed or replaced.
    virtual void showGuide();
    virtual void hideGuide(bool remove);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;

protected:
    bool initStep(const std::string& name);

private:
    std::string m_name;
    bool m_showing = false;
    bool m_touched = false;
};
