/*
 * Drives a text box from outside: taps go through the scene, typed text goes through the TextInput
 * singleton, and the results are read from the box, its field and the screen layer that owns it.
 * The fixture creates the box but leaves it unbuilt, so that a test can first set limits,
 * callbacks, backgrounds or sizes; build then makes the parts and adds the box to the screen.
 * NameScreen lies beneath the box and counts the touches that the box lets through.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "engine/base/Create.h"
#include "engine/input/TextInput.h"
#include "frame/Layer.h"
#include "frame/UILayerManager.h"
#include "frame/widgets/ZombieTextBox.h"

using namespace engine;

namespace {

// The screen that owns the text box; counts the callbacks and logs its own touches.
class NameScreen : public Layer {
public:
    static NameScreen* create() { return createWithInit<NameScreen>(); }
    void onBegin() { ++begins; }
    // Reads the text through box, which SetUp therefore has to set before a callback can run.
    // Texts are appended, so front() is the text after the first change.
    void onChanged() { texts.push_back(box->getEditBoxText()); }
    bool onTouchBegan(Touch* touch) override {
        ++touchesSeen;
        return Layer::onTouchBegan(touch);
    }
    ZombieTextBox* box = nullptr;
    int begins = 0;
    int touchesSeen = 0;
    std::vector<std::string> texts;
};

class ZombieTextBoxTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_screen = NameScreen::create();
        m_screen->setPosition(512, 307);
        m_scene->addChild(m_screen);
        m_box = ZombieTextBox::create();
        m_screen->box = m_box;
    }
    // The box made with the defaults, centred on the screen.
    void build() {
        // The parts are made from what has been set on the box by now, so a test calls the setters
        // for sizes, backgrounds and limits before build.
        m_box->createTextBox();
        m_box->setPosition(512, 307);
        m_screen->addChild(m_box);
    }
    void TearDown() override {
        // TextInput outlives the test, so input still open on a field is closed while the box and
        // the screen still exist.
        TextInput::getInstance()->cancel();
        WidgetTest::TearDown();
    }

    NameScreen* m_screen = nullptr;
    ZombieTextBox* m_box = nullptr;
};

TEST_F(ZombieTextBoxTest, TheDefaultBoxIsAWideFrameWithATenCharacterFieldCentredInIt) {
    build();
    EXPECT_EQ(m_box->getContentSize(), Size(380, 180));
    ASSERT_NE(m_box->getEditBox(), nullptr);
    ASSERT_NE(m_box->getBoxBg(), nullptr);
    EXPECT_EQ(m_box->getEditBoxSize(), Size(380, 60));
    EXPECT_EQ(m_box->getEditBox()->getMaxLength(), 10);
    EXPECT_EQ(m_box->getEditBox()->getReturnType(), EditBoxReturnType::DONE);
    // The field is 60 high in a frame of 180, so it starts (180 - 60) / 2 = 60 above the bottom
    // and takes the full width.
    const Rect field = m_box->getEditBox()->boundingBox();
    EXPECT_TRUE(testing_support::near(field, Rect(0, 60, 380, 60)));
    EXPECT_TRUE(testing_support::near(m_box->getBoxBg()->boundingBox(), Rect(0, 0, 380, 180)));
}

TEST_F(ZombieTextBoxTest, ATapOnTheFieldOpensTheInputAndTypedTextIsCutToTheLimit) {
    m_box->setMaxLength(5);
    m_box->setEditBoxEditBeginFunc(callfunc_selector(NameScreen::onBegin), m_screen);
    m_box->setEditBoxTextChangedFunc(callfunc_selector(NameScreen::onChanged), m_screen);
    build();
    tap(512, 307);  // the field's centre
    EXPECT_TRUE(m_box->getEditBox()->isEditing());
    EXPECT_TRUE(m_box->getEditBox()->isSelected());
    EXPECT_EQ(m_screen->begins, 1);
    EXPECT_EQ(m_screen->touchesSeen, 0);  // claimed by the text box above the screen

    // Six letters meet a limit of 5, so "zombie" becomes "zombi", and the "s" after it finds the
    // field full. The first text the callback saw is already cut, so the limit is applied before
    // the callback runs.
    TextInput::getInstance()->insertText("zombie");
    TextInput::getInstance()->insertText("s");
    EXPECT_EQ(m_box->getEditBoxText(), "zombi");
    EXPECT_EQ(m_screen->texts.front(), "zombi");
    // Return ends the editing but keeps the text, because setEditBoxEmpty was not turned on in
    // this test.
    TextInput::getInstance()->pressReturn();
    EXPECT_FALSE(m_box->getEditBox()->isEditing());
    EXPECT_EQ(m_box->getEditBoxText(), "zombi");
}

TEST_F(ZombieTextBoxTest, WithClearOnEndTheTextIsEmptyAgainEachTimeTheInputCloses) {
    m_box->setEditBoxEmpty(true);
    build();
    // The second round shows that the field can be opened again after a cancel and that the
    // clearing is not a one-time step.
    for (int round = 0; round < 2; ++round) {
        tap(512, 307);
        TextInput::getInstance()->insertText("abc");
        EXPECT_EQ(m_box->getEditBoxText(), "abc");
        TextInput::getInstance()->cancel();
        EXPECT_EQ(m_box->getEditBoxText(), "");
    }
}

TEST_F(ZombieTextBoxTest, WithoutATargetNoCallbackRuns) {
    // A selector without a target has nothing to be called on. The box has to skip the call and
    // still accept the typed text.
    m_box->setEditBoxTextChangedFunc(callfunc_selector(NameScreen::onChanged), nullptr);
    m_box->setEditBoxEditBeginFunc(callfunc_selector(NameScreen::onBegin), nullptr);
    build();
    tap(512, 307);
    TextInput::getInstance()->insertText("x");
    EXPECT_EQ(m_box->getEditBoxText(), "x");
    EXPECT_EQ(m_screen->begins, 0);
    EXPECT_TRUE(m_screen->texts.empty());
}

TEST_F(ZombieTextBoxTest, ATouchBesideTheFieldIsNotClaimedAndReachesTheScreenBeneath) {
    build();
    // The field reaches 30 above the centre, to y = 337, and the frame 90, to y = 397. A tap at
    // 377 therefore hits the frame but misses the field.
    tap(512, 307 + 70);  // inside the frame, above the field
    EXPECT_FALSE(m_box->getEditBox()->isEditing());
    EXPECT_EQ(m_screen->touchesSeen, 1);
}

TEST_F(ZombieTextBoxTest, AButtonOfTheBoxPressedByATouchItDoesNotClaimIsReleasedAtOnce) {
    build();
    std::vector<std::string> log;
    ProbeButton* clear = ProbeButton::create(&log, "clear", 40, 40);
    // The field ends at y = 120 in the box, so a button 40 high placed at y = 150 is clear of it
    // and the tap does not open the input.
    clear->setPosition(350, 150);  // in the frame, above the field
    m_box->addChild(clear);
    m_box->registerMenuItem(clear);
    const Vec2 centre = clear->convertToWorldSpace(Vec2(20, 20));
    tap(centre.x, centre.y);
    // The button is pressed although the box does not claim the touch. The box will not be told
    // when that touch ends, so the press has to be taken back at once or the button would stay
    // down.
    EXPECT_EQ(log, (std::vector<std::string>{"clear selected", "clear unselected"}));
    // The dispatcher has to have let go of the touch as well, which went on to the screen beneath
    // and was counted there.
    EXPECT_FALSE(m_box->getMenuDispatcher().isTracking());
    EXPECT_EQ(m_screen->touchesSeen, 1);
}

TEST_F(ZombieTextBoxTest, GivenBackgroundsAndSizesAreUsedAndASecondBuildDoesNothing) {
    RefPtr<Texture2D> grey = solidTexture(30, 30, Color4B(90, 90, 90, 255));
    Scale9Sprite* outer = Scale9Sprite::createWithTexture(grey.get(), Rect(), Rect(10, 10, 10, 10));
    m_box->setBoxBg(outer);
    m_box->setEditBoxBgSize(Size(300, 100));
    m_box->setEditBoxSize(Size(200, 40));
    build();
    const std::size_t children = m_box->getChildrenCount();
    // A second call must not add another field or background, nor replace the ones in place.
    m_box->createTextBox();
    EXPECT_EQ(m_box->getChildrenCount(), children);
    EXPECT_EQ(m_box->getBoxBg(), outer);
    EXPECT_EQ(m_box->getContentSize(), Size(300, 100));
    EXPECT_EQ(outer->getContentSize(), Size(300, 100));
    // The field is centred in the given size: (300 - 200) / 2 = 50 across and (100 - 40) / 2 = 30
    // up.
    EXPECT_TRUE(testing_support::near(m_box->getEditBox()->boundingBox(), Rect(50, 30, 200, 40)));
    // The placeholder and the text can also be set after the box is built, and they reach the
    // existing field.
    m_box->setPlaceHolder("name");
    EXPECT_EQ(m_box->getEditBox()->getPlaceHolder(), "name");
    m_box->setEditBoxText("Ann");
    EXPECT_EQ(m_box->getEditBoxText(), "Ann");
}

TEST_F(ZombieTextBoxTest, ScreenshotOfTheTextBox) {
    useOffscreen();
    build();
    m_box->setEditBoxText("ABC");
    shot("zombie_text_box");
    // The frame's fill (name_bg.png, #2b2b2b) at its bottom-right corner, outside the field.
    EXPECT_TRUE(colorNear(at(512 + 180, 307 - 80), Color4B(0x2b, 0x2b, 0x2b, 255), 4));
    // The field's text: some light pixels left of the field's middle.
    bool text = false;
    // The scan stops at the first pixel with red above 150; the test of text in both conditions
    // ends both loops. The frame's fill has a red of only 0x2b = 43, so it cannot pass for text.
    // The field starts at 512 - 190 = 322, just left of the scanned columns.
    for (int x = 330; x < 420 && !text; ++x)
        for (int y = 295; y < 320 && !text; ++y)
            text = at(static_cast<float>(x), static_cast<float>(y)).r > 150;
    EXPECT_TRUE(text);
}

}  // namespace
