#pragma once

namespace engine {
class Node;
}

// The animated bar of a battle result (experience or battle rank), as widths: from its start it
// grows to its target in a fixed number of equal steps. When the credit raised the level, it
// runs to the full length instead, wraps to 0 and grows on to its share of the new level.
class ResultBar {
public:
    // What one step did.
    enum class Step { GREW, WRAPPED, DONE };

    ResultBar(float fullLength, int steps) : m_fullLength(fullLength), m_steps(steps) {}

    // `target` is the width without a level-up; with one, `newLevelTarget` is the share of the
    // new level the bar ends at.
    void start(float width, float target, bool levelledUp, float newLevelTarget);
    // One step of the animation: GREW, WRAPPED (the bar reached the full length and starts the
    // new level at 0) or DONE (the bar stands at its end). Nothing moves once done.
    Step step();
    // Skips to the end.
    void finish();
    // Marks the bar done where it stands (nothing to animate).
    void stop() { m_done = true; }

    float getWidth() const { return m_width; }
    float getStepWidth() const { return m_step; }
    float getTarget() const { return m_target; }
    float getFinalWidth() const { return m_levelledUp ? m_newLevelTarget : m_target; }
    bool isLevelledUp() const { return m_levelledUp; }
    bool isSecondPhase() const { return m_secondPhase; }
    bool isDone() const { return m_done; }

    // Draws a nine-slice bar `width` long: never narrower than `minWidth` (a shorter bar is the
    // minimum scaled down sideways), `height` high, its left middle at the point.
    static void draw(engine::Node* bar, float width, float minWidth, float height, float leftX,
                     float middleY);

private:
    float m_fullLength;
    int m_steps;
    float m_width = 0.f;
    float m_target = 0.f;
    float m_newLevelTarget = 0.f;
    float m_step = 0.f;
    bool m_levelledUp = false;
    bool m_secondPhase = false;
    bool m_done = false;
};
