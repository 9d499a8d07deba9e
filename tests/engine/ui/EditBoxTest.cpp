/*
 * Drives an edit box the way a player would, with taps sent through the touch dispatcher and
 * typing sent through the text input singleton, then checks its text, its label and its delegate
 * calls. A tap makes the box the receiver of the text input, and Return, cancel, disabling the
 * box, removing it or opening another box ends the editing. All delegates write to one shared log,
 * so the order of calls can be checked across boxes. The fixture clears the listener and the touch
 * delegates after each test because both may refer to a test's local variables.
 */
#include "engine/ui/EditBox.h"

#include <filesystem>

#include "engine/director/Director.h"
#include "engine/input/TextInput.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/labels/FontTable.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"
#include "engine/render/null/NullRenderer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// Records the delegate calls as "<name>:<call>".
class RecordingDelegate : public EditBoxDelegate {
public:
    // The log is borrowed, not owned, and has to outlive the delegate.
    RecordingDelegate(std::vector<std::string>* log, std::string name)
        : m_log(log), m_name(std::move(name)) {}
    void editBoxEditingDidBegin(EditBox*) override { m_log->push_back(m_name + ":begin"); }
    void editBoxEditingDidEnd(EditBox*) override { m_log->push_back(m_name + ":end"); }
    void editBoxTextChanged(EditBox*, const std::string& text) override {
        m_log->push_back(m_name + ":changed " + text);
    }
    void editBoxReturn(EditBox*) override { m_log->push_back(m_name + ":return"); }

private:
    std::vector<std::string>* m_log;
    std::string m_name;
};

// A delegate of the touch dispatcher that claims every touch (or none).
class Claimer : public TouchDelegate {
public:
    explicit Claimer(bool claims) : m_claims(claims) {}
    bool onTouchBegan(Touch*) override {
        // Counted before the answer is given, so a refused touch shows up as well.
        ++m_began;
        return m_claims;
    }
    bool m_claims;
    int m_began = 0;
};

// A 100 x 40 box whose rectangle is (200, 100) to (300, 140) in the world.
class EditBoxTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = Scene::create();
        Director::getInstance()->runWithScene(m_scene);
        m_box = addBox(Vec2(200, 100), "box");
        // After this frame the box is registered with the touch dispatcher, which the tests rely
        // on.
        frame();
    }
    void TearDown() override {
        // A test's listener may write to a local vector that no longer exists here. It is cleared
        // first, so that closing an open input during the rest of the tear-down cannot call it.
        TextInput::getInstance()->setActiveListener(nullptr);
        Director::getInstance()->getTouchDispatcher()->removeAllDelegates();
        EngineTest::TearDown();
        FontTable::getInstance()->reset();
    }

    EditBox* addBox(const Vec2& corner, const std::string& name) {
        EditBox* box = EditBox::create(Size(100, 40));
        // A zero anchor makes the position the box's corner, so the box covers the corner plus
        // (100, 40).
        box->setAnchorPoint(Vec2(0, 0));
        box->setPosition(corner);
        // The box gets a plain pointer, so the fixture owns the delegate. Each one is allocated
        // separately and stays put when the vector grows.
        m_delegates.push_back(std::make_unique<RecordingDelegate>(&m_log, name));
        box->setDelegate(m_delegates.back().get());
        m_scene->addChild(box);
        return box;
    }

    void tap(const Vec2& down, const Vec2& up) {
        TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
        // Both calls use touch id 1, so the dispatcher sees one finger going down and lifting.
        touches->touchBeganAt(1, down);
        touches->touchEndedAt(1, up);
    }
    void tap(const Vec2& at) { tap(at, at); }

    static bool haveFont() { return std::filesystem::exists(FontTable::SYSTEM_DEFAULT_FONT); }

    Scene* m_scene = nullptr;
    EditBox* m_box = nullptr;
    std::vector<std::string> m_log;
    std::vector<std::unique_ptr<RecordingDelegate>> m_delegates;
};

// The box spans x 200 to 300 and y 100 to 140. Both points have y = 120, so only x decides: 250 is
// inside, 350 is not.
const Vec2 INSIDE(250, 120);
const Vec2 OUTSIDE(350, 120);

TEST_F(EditBoxTest, ATapThatBeginsAndEndsInsideOpensTheInput) {
    // The edge row presses one corner and lifts at the opposite one, so the border itself counts
    // as inside. The two sliding rows show that both ends of the tap matter.
    const struct {
        const char* what;
        Vec2 down;
        Vec2 up;
        bool enabled;
        bool visible;
        bool opens;
    } cases[] = {
        {"tap inside", INSIDE, INSIDE, true, true, true},
        {"tap on the edge", Vec2(200, 100), Vec2(300, 140), true, true, true},
        {"tap outside", OUTSIDE, OUTSIDE, true, true, false},
        {"slides out before lifting", INSIDE, OUTSIDE, true, true, false},
        {"slides in", OUTSIDE, INSIDE, true, true, false},
        {"disabled box", INSIDE, INSIDE, false, true, false},
        {"hidden box", INSIDE, INSIDE, true, false, true},
    };
    for (const auto& c : cases) {
        m_box->setEnabled(c.enabled);
        m_box->setVisible(c.visible);
        tap(c.down, c.up);
        EXPECT_EQ(m_box->isEditing(), c.opens) << c.what;
        EXPECT_EQ(TextInput::getInstance()->getReceiver() == m_box, c.opens) << c.what;
        // Ending the editing and restoring the flags gives each row the same starting state.
        m_box->endEditing();
        m_box->setEnabled(true);
        m_box->setVisible(true);
    }
}

TEST_F(EditBoxTest, RegistersAtPriorityOneWhileRunning) {
    TouchDispatcher* touches = Director::getInstance()->getTouchDispatcher();
    EXPECT_TRUE(touches->hasDelegate(m_box));

    // A swallowing priority-0 delegate (the layer router, registered at start-up) is asked first
    // and keeps what it claims, also from a box that registered after it.
    Claimer router(true);
    touches->addTargetedDelegate(&router, 0, true);
    m_box->removeFromParent();
    m_box = addBox(Vec2(200, 100), "box");
    tap(INSIDE);
    EXPECT_EQ(router.m_began, 1);
    EXPECT_FALSE(m_box->isEditing());

    // What it does not claim comes on to the box, which swallows it from a later priority.
    router.m_claims = false;
    Claimer later(true);
    // The box sits at priority 1, between the router at 0 and this one at 2. Since the box
    // swallows the touch, this delegate must never be asked.
    touches->addTargetedDelegate(&later, 2, true);
    tap(INSIDE);
    EXPECT_TRUE(m_box->isEditing());
    EXPECT_EQ(later.m_began, 0);
    // Both claimers are locals, so they are taken out before they go out of scope.
    touches->removeDelegate(&router);
    touches->removeDelegate(&later);

    // Without this reference, removing the box from its parent could free it before the checks
    // below.
    RefPtr<EditBox> keep(m_box);
    m_box->removeFromParent();
    EXPECT_FALSE(touches->hasDelegate(m_box));
    EXPECT_FALSE(m_box->isEditing()) << "leaving the scene ends the editing";
    EXPECT_EQ(m_log.back(), "box:end");
    EXPECT_FALSE(TextInput::getInstance()->isActive());
}

TEST_F(EditBoxTest, MaximumLengthCountsCharactersNotBytes) {
    // The limit is 3 characters, whatever their length in bytes. "h\xC3\xA9l" is three characters
    // in four bytes, and four emoji of four bytes each are cut from 16 bytes to 12. In the row
    // typed in pieces, "ab" leaves room for one character, so the second one and the later "c" are
    // refused. The last literal is split after \xFF because "c" is a hexadecimal digit and would
    // otherwise be read as part of the escape.
    const struct {
        const char* what;
        std::vector<std::string> typed;
        std::string expected;
    } cases[] = {
        {"accents", {"h\xC3\xA9llo"}, "h\xC3\xA9l"},
        {"three-byte characters",
         {"\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86"},
         "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
        {"in pieces", {"ab", "\xE6\x97\xA5\xE6\x9C\xAC", "c"}, "ab\xE6\x97\xA5"},
        {"four-byte emoji",
         {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
         "\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"},
        {"control characters and bad bytes are dropped",
         {"a\nb\t\xFF"
          "c\xC3"},
         "abc"},
    };
    m_box->setMaxLength(3);
    for (const auto& c : cases) {
        m_box->setText("");
        tap(INSIDE);
        for (const auto& piece : c.typed)
            TextInput::getInstance()->insertText(piece);
        EXPECT_EQ(m_box->getText(), c.expected) << c.what;
        // Return ends the editing, so the next row's tap opens the box afresh.
        TextInput::getInstance()->pressReturn();
    }

    m_box->setText("\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E");
    tap(INSIDE);
    TextInput::getInstance()->deleteBackward();
    EXPECT_EQ(m_box->getText(), "\xE6\x97\xA5\xE6\x9C\xAC") << "Backspace removes a whole character";

    m_box->setText("abcdef");
    EXPECT_EQ(m_box->getText(), "abc");
    // A limit of 0 means no limit. Setting a smaller limit later also cuts the text already there,
    // from "abcdef" to "ab".
    m_box->setMaxLength(0);
    m_box->setText("abcdef");
    EXPECT_EQ(m_box->getText(), "abcdef");
    m_box->setMaxLength(2);
    EXPECT_EQ(m_box->getText(), "ab");
}

TEST_F(EditBoxTest, TellsTheDelegateInOrder) {
    m_box->setMaxLength(3);
    tap(INSIDE);
    TextInput* input = TextInput::getInstance();
    input->insertText("ab");
    input->insertText("cd");  // only "c" fits
    input->insertText("e");   // nothing fits: no change
    input->deleteBackward();
    // Return also closes the input, and the delegate hears of the return before the end.
    input->pressReturn();
    EXPECT_EQ(m_log, (std::vector<std::string>{"box:begin", "box:changed ab", "box:changed abc",
                                               "box:changed ab", "box:return", "box:end"}));
    EXPECT_FALSE(m_box->isEditing());
    input->insertText("x");
    EXPECT_EQ(m_box->getText(), "ab") << "no typing reaches a box after its editing ended";

    // Opening another box ends this one first; closing the keyboard ends it without Return.
    EditBox* other = addBox(Vec2(200, 300), "other");
    m_log.clear();
    tap(INSIDE);
    tap(Vec2(250, 320));
    input->cancel();
    EXPECT_EQ(m_log, (std::vector<std::string>{"box:begin", "box:end", "other:begin", "other:end"}));
    EXPECT_FALSE(other->isEditing());

    // setText is the program's own change: no delegate call.
    m_log.clear();
    m_box->setText("z");
    EXPECT_TRUE(m_log.empty());
}

TEST_F(EditBoxTest, TheHostIsToldWhenTheInputOpensAndCloses) {
    std::vector<bool> states;
    TextInput::getInstance()->setActiveListener([&](bool active) { states.push_back(active); });
    EditBox* other = addBox(Vec2(200, 300), "other");
    tap(INSIDE);
    tap(Vec2(250, 320));       // the input moves from box to box and stays open
    other->setEnabled(false);  // a box that is disabled while editing lets the input go
    // Had the input closed and reopened between the two boxes, there would be four entries instead
    // of two.
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(EditBoxTest, ABoxDestroyedWhileEditingLeavesNothingBehind) {
    tap(INSIDE);
    // With no delegate set, ending the editing has nobody to tell and must still work.
    m_box->setDelegate(nullptr);
    m_box->removeFromParent();
    frame();  // the box is released at the end of the frame
    EXPECT_FALSE(TextInput::getInstance()->isActive());
    // The box is gone by now, so these calls must find no receiver; m_box must not be used from
    // here on.
    TextInput::getInstance()->insertText("a");
    TextInput::getInstance()->pressReturn();
}

TEST_F(EditBoxTest, ShowsThePlaceholderWhileEmptyAndBulletsForPasswords) {
    // The label checks need the system default font, so the test is skipped where that file is
    // absent.
    if (!haveFont()) GTEST_SKIP() << "no DejaVu Sans on this machine";
    m_box->setPlaceHolder("Name");
    m_box->setPlaceholderFontColor(Color3B(100, 100, 100));
    m_box->setFontColor(Color3B(250, 240, 0));
    // One label shows both the placeholder and the text, so this pointer serves the whole test and
    // the colour tells which of the two is on show.
    LabelTTF* label = m_box->getLabel();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Name");
    EXPECT_EQ(label->getColor(), Color3B(100, 100, 100));

    tap(INSIDE);
    TextInput::getInstance()->insertText("Bob");
    EXPECT_EQ(label->getString(), "Bob");
    EXPECT_EQ(label->getColor(), Color3B(250, 240, 0));

    m_box->setInputFlag(EditBoxInputFlag::PASSWORD);
    // These are three bullets of three bytes each, one per character of "Bob". Only the label is
    // masked; getText still returns what was typed.
    EXPECT_EQ(label->getString(), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    EXPECT_EQ(m_box->getText(), "Bob");

    TextInput::getInstance()->deleteBackward();
    TextInput::getInstance()->deleteBackward();
    TextInput::getInstance()->deleteBackward();
    // The password flag is still set, yet the placeholder appears in plain letters.
    EXPECT_EQ(label->getString(), "Name");
    EXPECT_EQ(label->getColor(), Color3B(100, 100, 100));
}

TEST_F(EditBoxTest, TheBackgroundTakesTheBoxSizeAndTheTextStaysInside) {
    LayerColor* background = LayerColor::create(Color4B(0, 0, 0, 255));
    EditBox* box = EditBox::create(Size(120, 50), background);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(background->getParent(), box);
    EXPECT_EQ(background->getContentSize(), Size(120, 50));
    box->setContentSize(Size(200, 60));
    EXPECT_EQ(background->getContentSize(), Size(200, 60));

    box->setAnchorPoint(Vec2(0, 0));
    box->setPosition(Vec2(10, 20));
    // The counters are reset so that the clips checked below come from this visit alone.
    renderer().resetCounters();
    box->visit(renderer(), AffineTransform::IDENTITY);
    ASSERT_FALSE(renderer().getAppliedClips().empty());
    // The box has no parent, so its clip is its own position (10, 20) with its new size of 200 x
    // 60, not the 120 x 50 it was created with.
    EXPECT_EQ(renderer().getAppliedClips().front(), Rect(10, 20, 200, 60));
    // The visit must close the clip it opened, or whatever is drawn next would be cut to the box.
    EXPECT_FALSE(renderer().isClipping());
}

}  // namespace
