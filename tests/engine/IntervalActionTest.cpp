/*
 * Steps actions with exact frame times and compares node properties, or a log of progress values,
 * with figures worked out by hand. The tables run one node per case through start() and then
 * frame(), reading the value part-way and at the end, where the action must have removed itself. A
 * recording action shows the underlying protocol: started at once, first stepped at zero, clamped
 * to one, then stopped.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "ActionFixture.h"
#include "engine/actions/ColorActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/TransformActions.h"

using namespace engine;
using engine_probes::ActionTest;

namespace {

class IntervalActionTest : public ActionTest {};

// Every one-second action from the same starting state, read half-way and at the end.
TEST_F(IntervalActionTest, EachActionInterpolatesFromTheStateAtItsStart) {
    struct Case {
        const char* name;
        // A factory and not a finished action, so each one is created just before it starts and
        // does not wait in the table through the frames of earlier cases.
        std::function<Action*()> make;
        std::function<float(const Node*)> read;
        float atHalf;
        float atEnd;
    };
    auto x = [](const Node* n) { return n->getPositionX(); };
    auto y = [](const Node* n) { return n->getPositionY(); };
    auto scaleX = [](const Node* n) { return n->getScaleX(); };
    auto scaleY = [](const Node* n) { return n->getScaleY(); };
    auto angle = [](const Node* n) { return n->getRotation(); };
    auto opacity = [](const Node* n) { return static_cast<float>(n->getOpacity()); };
    auto red = [](const Node* n) { return static_cast<float>(n->getColor().r); };
    auto blue = [](const Node* n) { return static_cast<float>(n->getColor().b); };
    // The values follow from the state set in the loop: MoveTo x is 10 + 0.5 * (110 - 10) = 60,
    // and ScaleBy 3 goes from 2 to 6 by way of 4. The two plain fades ignore the opacity of 200:
    // FadeIn runs from 0 and FadeOut from 255, so both are at 127.5, rounded to 128, half-way.
    const Case cases[] = {
        {"MoveTo x", [] { return MoveTo::create(1.f, Vec2(110, 30)); }, x, 60.f, 110.f},
        {"MoveTo y", [] { return MoveTo::create(1.f, Vec2(110, 30)); }, y, 20.f, 30.f},
        {"MoveBy", [] { return MoveBy::create(1.f, Vec2(-20, 4)); }, x, 0.f, -10.f},
        {"ScaleTo", [] { return ScaleTo::create(1.f, 4.f, 0.f); }, scaleX, 3.f, 4.f},
        {"ScaleTo y", [] { return ScaleTo::create(1.f, 4.f, 0.f); }, scaleY, 1.f, 0.f},
        {"ScaleBy", [] { return ScaleBy::create(1.f, 3.f); }, scaleX, 4.f, 6.f},
        // From 350 to 10 degrees the short way: forwards through 360.
        {"RotateTo", [] { return RotateTo::create(1.f, 10.f); }, angle, 360.f, 370.f},
        {"RotateBy", [] { return RotateBy::create(1.f, -90.f); }, angle, 305.f, 260.f},
        {"FadeIn", [] { return FadeIn::create(1.f); }, opacity, 128.f, 255.f},
        {"FadeOut", [] { return FadeOut::create(1.f); }, opacity, 128.f, 0.f},
        {"FadeTo", [] { return FadeTo::create(1.f, 100); }, opacity, 150.f, 100.f},
        {"TintTo red", [] { return TintTo::create(1.f, 200, 100, 50); }, red, 150.f, 200.f},
        {"TintTo blue", [] { return TintTo::create(1.f, 200, 100, 50); }, blue, 75.f, 50.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(c.name);
        node->setPosition(10, 10);
        node->setScale(2.f);
        node->setRotation(350.f);
        node->setOpacity(200);
        node->setColor(Color3B(100, 0, 100));
        // start() has to include the first step, which sits at progress zero whatever the frame
        // time; otherwise the next half second would read the starting state.
        start(c.make(), node);
        frame(0.5f);
        EXPECT_NEAR(c.read(node), c.atHalf, 1e-3f);
        frame(0.5f);
        EXPECT_NEAR(c.read(node), c.atEnd, 1e-3f);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
        frame(0.5f);  // finished: nothing moves any more
        EXPECT_NEAR(c.read(node), c.atEnd, 1e-3f);
    }
}

TEST_F(IntervalActionTest, RotateToTakesTheShortWayInBothDirections) {
    struct Case {
        float from, to, atHalf;
    };
    // From 10 to 350 is 20 degrees backwards, so half-way is 0. An exact half turn, -90 to 90,
    // goes forwards. A start of 720 is first reduced to 0, hence 22.5 and not a value above 700.
    const Case cases[] = {{10.f, 350.f, 0.f}, {-90.f, 90.f, 0.f}, {720.f, 45.f, 22.5f}, {30.f, 30.f, 30.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        Node* node = makeNode("n");
        node->setRotation(c.from);
        start(RotateTo::create(1.f, c.to), node);
        frame(0.5f);
        EXPECT_NEAR(node->getRotation(), c.atHalf, 1e-3f);
        frame(0.5f);
        // Compared modulo a full turn, because the short way from 10 to 350 ends at -10.
        EXPECT_NEAR(std::remainder(node->getRotation() - c.to, 360.f), 0.f, 1e-3f);
    }
}

TEST_F(IntervalActionTest, EasingBendsTheProgressByItsRate) {
    struct Case {
        const char* name;
        std::function<ActionInterval*(ActionInterval*)> wrap;
        float at25, at50, at75;
    };
    // With progress t, in gives t^rate and out gives t^(1/rate). In-out applies the power to each
    // half: rate 2 at 0.25 is 0.5 * 0.5^2 = 0.125, mirrored to 0.875 at 0.75.
    const Case cases[] = {
        {"in 2", [](ActionInterval* a) { return EaseIn::create(a, 2.f); }, 0.0625f, 0.25f, 0.5625f},
        {"out 2", [](ActionInterval* a) { return EaseOut::create(a, 2.f); }, 0.5f, 0.70711f, 0.86603f},
        {"in-out 2", [](ActionInterval* a) { return EaseInOut::create(a, 2.f); }, 0.125f, 0.5f, 0.875f},
        {"in 3", [](ActionInterval* a) { return EaseIn::create(a, 3.f); }, 0.015625f, 0.125f, 0.421875f},
        {"out 3", [](ActionInterval* a) { return EaseOut::create(a, 3.f); }, 0.62996f, 0.79370f, 0.90856f},
        {"in-out 3", [](ActionInterval* a) { return EaseInOut::create(a, 3.f); }, 0.0625f, 0.5f, 0.9375f},
        {"in 1 is linear", [](ActionInterval* a) { return EaseIn::create(a, 1.f); }, 0.25f, 0.5f, 0.75f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = makeNode(c.name);
        // Two seconds in steps of 0.5 hit the three quarter marks. A distance of 1000 makes the
        // position the eased progress in thousandths, so the tolerance of 0.05 fits the five-digit
        // constants.
        start(c.wrap(MoveBy::create(2.f, Vec2(1000, 0))), node);
        for (float expected : {c.at25, c.at50, c.at75}) {
            frame(0.5f);
            EXPECT_NEAR(node->getPositionX(), 1000.f * expected, 0.05f);
        }
        frame(0.5f);
        EXPECT_NEAR(node->getPositionX(), 1000.f, 1e-3f);
        EXPECT_EQ(node->numberOfRunningActions(), 0u);
    }
}

// A game-side interval action: it notes every progress value and how it was started and stopped.
class Recorder : public ActionInterval {
public:
    static Recorder* create(float duration, std::vector<std::string>* log) {
        auto* r = new Recorder(log);
        // A failed init must release the object by hand, since it has not reached the autorelease
        // pool yet.
        if (!r->initWithDuration(duration)) {
            r->release();
            return nullptr;
        }
        r->autorelease();
        return r;
    }
    void startWithTarget(Node* target) override {
        ActionInterval::startWithTarget(target);
        m_log->push_back("start");
    }
    // Keeps two decimals: 0.4 prints as "0.400000" and is cut to "0.40".
    void update(float t) override { m_log->push_back(std::to_string(t).substr(0, 4)); }
    void stop() override {
        m_log->push_back("stop");
        ActionInterval::stop();
    }
    // Copies write to the same log, which therefore has to outlive every one of them.
    Recorder* copy() const override { return create(getDuration(), m_log); }
    Recorder* reverse() const override { return create(getDuration(), m_log); }

private:
    explicit Recorder(std::vector<std::string>* log) : m_log(log) {}
    std::vector<std::string>* m_log;
};

TEST_F(IntervalActionTest, ASubclassIsStartedSteppedFromZeroClampedToOneAndStopped) {
    std::vector<std::string> steps;
    m_node->runAction(Recorder::create(1.f, &steps));
    EXPECT_EQ(steps, std::vector<std::string>{"start"});  // started at once, stepped from the next frame
    frames(4, 0.4f);
    // The first frame's 0.4 seconds are not counted. The next three reach 0.4, 0.8 and 1.2, and
    // the last is clamped to 1.00 before the stop.
    EXPECT_EQ(steps, (std::vector<std::string>{"start", "0.00", "0.40", "0.80", "1.00", "stop"}));
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, AZeroDurationIntervalFinishesOnItsSecondStep) {
    start(MoveTo::create(0.f, Vec2(50, 50)));
    // The step at zero leaves the node where it was; the following frame jumps straight to the
    // target.
    EXPECT_EQ(m_node->getPosition(), Vec2(0, 0));
    frame();
    EXPECT_EQ(m_node->getPosition(), Vec2(50, 50));
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

TEST_F(IntervalActionTest, InstantActionsApplyAtTheirFirstStep) {
    // No frame() is run in this test: the step inside start() both applies and finishes each
    // action.
    start(Place::create(Vec2(7, 8)));
    EXPECT_EQ(m_node->getPosition(), Vec2(7, 8));
    start(Hide::create());
    EXPECT_FALSE(m_node->isVisible());
    start(Show::create());
    EXPECT_TRUE(m_node->isVisible());
    EXPECT_EQ(m_node->numberOfRunningActions(), 0u);
}

}  // namespace
