/*
 * Checks the actions that fade the nodes below a target while leaving the target itself alone. A
 * small tree supplies a child, a grandchild and a coloured node under a colourless one. Some tests
 * drive an action by hand, calling startWithTarget first and then update with a progress from 0 to
 * 1; others run it on a node and step frames, so that its duration counts too.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "engine/nodes/LayerColor.h"
#include "frame/widgets/FadeRecursive.h"

using namespace engine;

namespace {

// A coloured root with two coloured children, a grandchild under the first, and a plain node
// (no colour) whose coloured child must still be reached.
class FadeRecursiveTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_root = LayerColor::create(Color4B(255, 255, 255, 255), 100, 100);
        m_first = LayerColor::create(Color4B(255, 0, 0, 255), 10, 10);
        m_second = LayerColor::create(Color4B(0, 255, 0, 255), 10, 10);
        m_grandchild = LayerColor::create(Color4B(0, 0, 255, 255), 10, 10);
        m_plain = Node::create();
        m_underPlain = LayerColor::create(Color4B(9, 9, 9, 255), 10, 10);
        m_root->addChild(m_first);
        m_root->addChild(m_second);
        m_first->addChild(m_grandchild);
        m_root->addChild(m_plain);
        m_plain->addChild(m_underPlain);
        m_scene->addChild(m_root);
    }
    // The root and the plain node are left out because their opacity must not change; the first
    // test checks them separately.
    std::vector<Node*> coloured() const { return {m_first, m_second, m_grandchild, m_underPlain}; }

    LayerColor* m_root = nullptr;
    LayerColor* m_first = nullptr;
    LayerColor* m_second = nullptr;
    LayerColor* m_grandchild = nullptr;
    Node* m_plain = nullptr;
    LayerColor* m_underPlain = nullptr;
};

TEST_F(FadeRecursiveTest, EachFadeSetsEveryColouredDescendantForItsProgressButNeverTheTarget) {
    m_root->setOpacity(200);  // FadeTo starts from the target's own opacity
    struct Case {
        const char* name;
        RefPtr<ActionInterval> action;
        uint8_t at0, atHalf, at1;
    };
    // The expected values are linear from start to end, with fractions cut off: from 200 to 250
    // half is 200 + 50 x 0.5 = 225, and 255 x 0.5 = 127.5 becomes 127.
    const Case cases[] = {
        {"FadeTo 0", RefPtr<ActionInterval>(FadeToRecursive::create(1.f, 0)), 200, 100, 0},
        {"FadeTo 250", RefPtr<ActionInterval>(FadeToRecursive::create(1.f, 250)), 200, 225, 250},
        {"FadeIn", RefPtr<ActionInterval>(FadeInRecursive::create(1.f)), 0, 127, 255},
        {"FadeOut", RefPtr<ActionInterval>(FadeOutRecursive::create(1.f)), 255, 127, 0},
    };
    for (const Case& c : cases) {
        // Each FadeTo start reads the root's opacity afresh, so the 0 that the first case leaves
        // on the descendants does not affect the second, which begins at 200.
        c.action->startWithTarget(m_root);
        for (auto [t, expected] : {std::pair{0.f, c.at0}, std::pair{0.5f, c.atHalf}, std::pair{1.f, c.at1}}) {
            c.action->update(t);
            for (Node* node : coloured())
                EXPECT_EQ(node->getOpacity(), expected) << c.name << " at " << t;
            EXPECT_EQ(m_root->getOpacity(), 200) << c.name;
            EXPECT_EQ(m_plain->getOpacity(), 255) << c.name;  // no colour: skipped
        }
    }
}

TEST_F(FadeRecursiveTest, RunOnATreeItFadesAllDescendantsToTheOpacityInItsDuration) {
    m_root->runAction(FadeToRecursive::create(1.f, 0));
    frames(30);  // half a second (the first step is at 0)
    // With the first step at 0, 29/60 of the fade has passed, giving about 131, so the check needs
    // its tolerance of 5.
    EXPECT_NEAR(m_first->getOpacity(), 127, 5);
    frames(32);
    for (Node* node : coloured())
        EXPECT_EQ(node->getOpacity(), 0);
    EXPECT_EQ(m_root->getOpacity(), 255);
}

TEST_F(FadeRecursiveTest, FadeToStartsFromZeroOnATargetWithoutColour) {
    RefPtr<FadeToRecursive> fade(FadeToRecursive::create(1.f, 200));
    fade->startWithTarget(m_plain);
    fade->update(0.5f);
    EXPECT_EQ(m_underPlain->getOpacity(), 100);
}

TEST_F(FadeRecursiveTest, CopiesKeepTheirParametersAndInAndOutReverseEachOther) {
    RefPtr<FadeToRecursive> to(FadeToRecursive::create(0.7f, 30));
    RefPtr<FadeToRecursive> toCopy(to->copy());
    EXPECT_FLOAT_EQ(toCopy->getDuration(), 0.7f);
    toCopy->startWithTarget(m_root);
    // Reaching 30 at the end shows that the copy took over the final opacity as well as the
    // duration.
    toCopy->update(1.f);
    EXPECT_EQ(m_first->getOpacity(), 30);

    RefPtr<ActionInterval> in(FadeInRecursive::create(0.4f));
    RefPtr<ActionInterval> out(in->reverse());
    ASSERT_NE(dynamic_cast<FadeOutRecursive*>(out.get()), nullptr);
    EXPECT_FLOAT_EQ(out->getDuration(), 0.4f);
    RefPtr<ActionInterval> back(out->reverse());
    EXPECT_NE(dynamic_cast<FadeInRecursive*>(back.get()), nullptr);
    EXPECT_FLOAT_EQ(RefPtr<ActionInterval>(FadeOutRecursive::create(0.3f)->copy())->getDuration(), 0.3f);
}

TEST_F(FadeRecursiveTest, FadingANodeWithoutChildrenChangesNothing) {
    LayerColor* alone = LayerColor::create(Color4B(1, 2, 3, 180), 5, 5);
    m_scene->addChild(alone);
    alone->runAction(FadeOutRecursive::create(0.1f));
    // Ten frames outlast the fade of 0.1 s, about six frames, so an effect on the node itself
    // would show.
    frames(10);
    EXPECT_EQ(alone->getOpacity(), 180);
}

TEST_F(FadeRecursiveTest, ScreenshotOfATreeFadedHalfway) {
    useOffscreen();
    m_root->setPosition(100, 100);
    m_first->setPosition(10, 10);
    // The red child now spans 110 to 160 both ways, so (140, 140) lies on it and clear of the 10 x
    // 10 nodes near the corner.
    m_first->setContentSize(Size(50, 50));
    m_root->setOpacity(0);  // only the descendants show
    RefPtr<FadeOutRecursive> fade(FadeOutRecursive::create(1.f));
    fade->startWithTarget(m_root);
    fade->update(0.5f);
    shot("fade_recursive");
    EXPECT_TRUE(colorNear(at(140, 140), Color4B(127, 0, 0, 255)));  // red at half opacity over black
}

}  // namespace
