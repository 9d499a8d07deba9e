/*
 * Checks two kinds of menu button, one that shrinks while pressed and one that shows either of two
 * images, and the nine-slice sprites that frame panels. The fixture puts a screen in the scene; a
 * test adds a button to that screen, registers it there and sends touches at world points worked
 * out from the button's own space. The handler counts its calls, so the count shows whether a
 * touch activated the button. The screenshot test compares drawn pixels instead.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "engine/base/Create.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "frame/Layer.h"
#include "frame/UILayer.h"
#include "frame/Utils.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SwitchButton.h"

using namespace engine;

namespace {

// A screen that counts its button handler's calls.
class Screen : public Layer {
public:
    static Screen* create() { return createWithInit<Screen>(); }
    void onButton(Ref* sender) {
        ++presses;
        lastSender = sender;
    }
    int presses = 0;
    Ref* lastSender = nullptr;
};

LayerColor* image(float w, float h) {
    return LayerColor::create(Color4B(255, 0, 0, 255), w, h);
}

class ButtonTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_screen = Screen::create();
        m_scene->addChild(m_screen);
        LayoutUtilCentre();
    }
    // The screen covers the window, centred on it.
    void LayoutUtilCentre() { m_screen->setPosition(512, 307); }

    Screen* m_screen = nullptr;
};

TEST_F(ButtonTest, APressShrinksTheButtonFromItsCurrentScaleAndTheReleaseRestoresIt) {
    LayerColor* normal = image(100, 40);
    LayerColor* selected = image(100, 40);
    ScaleMenuItemSprite* button =
        ScaleMenuItemSprite::create(normal, selected, m_screen, menu_selector(Screen::onButton));
    ASSERT_NE(button, nullptr);
    // A scale other than 1 shows that the press multiplies the current scale: 1.5 x 0.8 = 1.2. The
    // 1.5 is saved for the release.
    button->setScale(1.5f);
    button->setPosition(300, 200);  // centre, in the screen's space
    m_screen->addChild(button);
    m_screen->registerMenuItem(button);
    // (50, 20) is the middle of the 100 x 40 button in its own space. The button shrinks about its
    // centre, so this world point stays valid during the press.
    const Vec2 centre = button->convertToWorldSpace(Vec2(50, 20));

    touchDown(1, centre.x, centre.y);
    EXPECT_FLOAT_EQ(button->getScale(), 1.2f);
    EXPECT_FLOAT_EQ(button->getSavedScale(), 1.5f);
    EXPECT_TRUE(normal->isVisible());  // the normal image stays on screen
    EXPECT_FALSE(selected->isVisible());
    // The press shows in the scale alone: neither the selected image nor the selected flag
    // changes.
    EXPECT_FALSE(button->isSelected());
    EXPECT_EQ(m_screen->presses, 0);

    touchMove(1, centre.x + 400, centre.y);  // off the button: still pressed
    EXPECT_FLOAT_EQ(button->getScale(), 1.2f);
    // A release 400 to the right still activates the button, so dragging off does not back out of
    // a press; a cancelled touch does, as the next test shows.
    touchUp(1, centre.x + 400, centre.y);
    EXPECT_FLOAT_EQ(button->getScale(), 1.5f);
    EXPECT_EQ(m_screen->presses, 1);
    EXPECT_EQ(m_screen->lastSender, button);
}

TEST_F(ButtonTest, ACancelledPressRestoresTheScaleWithoutActivating) {
    // This create overload takes a disabled image before the target; null means the button has
    // none.
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(image(80, 80), image(80, 80), nullptr, m_screen,
                                                              menu_selector(Screen::onButton));
    m_screen->addChild(button);
    m_screen->registerMenuItem(button);
    const Vec2 centre = button->convertToWorldSpace(Vec2(40, 40));
    touchDown(1, centre.x, centre.y);
    EXPECT_FLOAT_EQ(button->getScale(), 0.8f);
    touchCancel(1, centre.x, centre.y);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(m_screen->presses, 0);
}

TEST_F(ButtonTest, ADisabledScaleButtonShowsItsDisabledImageAndIsNeverPressed) {
    LayerColor* normal = image(80, 80);
    LayerColor* disabled = image(80, 80);
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(normal, image(80, 80), disabled, m_screen,
                                                              menu_selector(Screen::onButton));
    m_screen->addChild(button);
    m_screen->registerMenuItem(button);
    button->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    const Vec2 centre = button->convertToWorldSpace(Vec2(40, 40));
    tap(centre.x, centre.y);
    EXPECT_FLOAT_EQ(button->getScale(), 1.f);
    EXPECT_EQ(m_screen->presses, 0);
}

TEST_F(ButtonTest, ASwitchShowsOneOfItsImagesAndOnlyItsOwnerFlipsIt) {
    LayerColor* off = image(60, 30);
    LayerColor* on = image(70, 35);
    SwitchButton* button =
        SwitchButton::createWithSpriteFrame(off, on, m_screen, menu_selector(Screen::onButton));
    ASSERT_NE(button, nullptr);
    // The size comes from the normal image, 60 x 30, though the selected one is larger at 70 x 35.
    EXPECT_EQ(button->getContentSize(), Size(60, 30));
    EXPECT_EQ(off->getParent(), button);
    EXPECT_EQ(on->getParent(), button);
    EXPECT_EQ(off->getAnchorPoint(), Vec2(0, 0));
    EXPECT_FALSE(button->getSelected());

    struct Step {
        bool selected;
        bool onShown;
    };
    // Going on, off and on again checks both directions, and ending on leaves the switch selected
    // for the press below.
    for (const Step& step : {Step{true, true}, Step{false, false}, Step{true, true}}) {
        button->setSelected(step.selected);
        EXPECT_EQ(button->getSelected(), step.selected);
        EXPECT_EQ(on->isVisible(), step.onShown);
        EXPECT_EQ(off->isVisible(), !step.onShown);
    }

    // A press through the layer changes nothing on screen; the handler runs.
    m_screen->addChild(button);
    m_screen->registerMenuItem(button);
    const Vec2 centre = button->convertToWorldSpace(Vec2(30, 15));
    tap(centre.x, centre.y);
    // Screen::onButton does not call setSelected, so the switch must keep its state; an owner that
    // wants a toggle has to flip it in its handler.
    EXPECT_EQ(m_screen->presses, 1);
    EXPECT_TRUE(button->getSelected());
    EXPECT_TRUE(on->isVisible());
}

TEST_F(ButtonTest, ReplacingASwitchImageRemovesTheOldOneAndAMissingImageIsSkipped) {
    LayerColor* off = image(60, 30);
    // This reference keeps the image alive once the button drops it, so that getParent can still
    // be read on it.
    RefPtr<LayerColor> keepOff(off);
    SwitchButton* button = SwitchButton::createWithSpriteFrame(off, nullptr, nullptr, nullptr);
    ASSERT_NE(button, nullptr);
    button->setSelected(true);  // no selected image: only the normal one is hidden
    EXPECT_FALSE(off->isVisible());
    button->setSelected(false);

    LayerColor* other = image(20, 20);
    button->setNormalSpriteFrame(other);
    EXPECT_EQ(button->getNormalSpriteFrame(), other);
    EXPECT_EQ(off->getParent(), nullptr);
    EXPECT_EQ(button->getChildrenCount(), 1u);
    button->setNormalSpriteFrame(nullptr);  // null keeps the image
    EXPECT_EQ(button->getNormalSpriteFrame(), other);
}

TEST_F(ButtonTest, TheButtonFramesAreNineSlicesOfTheirPictures) {
    for (Node* (*make)() : {&UILayer::getButtonFrame, &UILayer::getButtonDownFrame}) {
        auto* frame = dynamic_cast<Scale9Sprite*>(make());
        ASSERT_NE(frame, nullptr);
        // The caps leave equal borders on the 70 x 44 picture: 10 left and 10 right (70 - 10 -
        // 50), and 15 and 15 the other way (44 - 15 - 14).
        EXPECT_EQ(frame->getCapInsets(), Rect(10, 15, 50, 14));
        EXPECT_EQ(frame->getOriginalSize(), Size(70, 44));
    }
    EXPECT_NE(UILayer::getButtonFrame(), UILayer::getButtonFrame());  // a new one each time
}

TEST_F(ButtonTest, ANineSliceOfAnAtlasFrameHasItsCapsMovedToTheFramesPlace) {
    RefPtr<Texture2D> atlas = solidTexture(64, 64, Color4B(1, 2, 3, 255));
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create(atlas.get(), Rect(20, 30, 30, 30)),
                                                    "panel.png");
    Scale9Sprite* panel = Utils::createScale9("panel.png", Rect(10, 10, 10, 10));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getSourceRect(), Rect(20, 30, 30, 30));
    // Insets are given relative to the frame and stored relative to the atlas: x 20 + 10 = 30, y
    // 30 + 10 = 40, with the size unchanged.
    EXPECT_EQ(panel->getCapInsets(), Rect(30, 40, 10, 10));
    EXPECT_EQ(Utils::createScale9("no-such-frame.png", Rect(1, 1, 1, 1)), nullptr);
}

TEST_F(ButtonTest, ScreenshotOfAPressedScaleButtonAndASwitchShowingItsSelectedImage) {
    useOffscreen();
    ScaleMenuItemSprite* button = ScaleMenuItemSprite::create(
        LayerColor::create(Color4B(0, 200, 0, 255), 100, 100),
        LayerColor::create(Color4B(200, 0, 0, 255), 100, 100), m_screen, menu_selector(Screen::onButton));
    button->setPosition(200, 307);  // in the screen's space: world (200, 307)
    m_screen->addChild(button);
    m_screen->registerMenuItem(button);
    SwitchButton* toggle = SwitchButton::createWithSpriteFrame(
        LayerColor::create(Color4B(0, 0, 200, 255), 80, 80),
        LayerColor::create(Color4B(200, 200, 0, 255), 80, 80), m_screen, menu_selector(Screen::onButton));
    // The switch is not registered as a menu item, since here it is only looked at.
    toggle->setPosition(600, 307);
    m_screen->addChild(toggle);
    toggle->setSelected(true);
    touchDown(1, 200, 307);  // pressed: 80 x 80 around its centre

    shot("buttons");
    EXPECT_TRUE(colorNear(at(200, 307), Color4B(0, 200, 0, 255)));    // the normal image while pressed
    // 35 from the centre is within the shrunken half-width of 40. The next point, 45 away, would
    // still be green at full size (half-width 50), so black there proves the shrink.
    EXPECT_TRUE(colorNear(at(235, 307), Color4B(0, 200, 0, 255)));    // inside 80 x 80
    EXPECT_TRUE(colorNear(at(245, 307), Color4B(0, 0, 0, 255)));      // outside it
    EXPECT_TRUE(colorNear(at(600, 307), Color4B(200, 200, 0, 255)));  // the switch's selected image
}

}  // namespace
