/*
 * Checks a dialog with an OK and a cancel button that a layer opens over itself, from its pop-in
 * to its closing. The asking layer logs answers and touches in one list, so a test can see which
 * member ran, how often, and whether a touch got through. The open helper sets the parameters,
 * adds the dialog to the asker and waits until it is at full size; then a test presses a button by
 * a simulated touch at its centre or sends the back key.
 */
#include <gtest/gtest.h>

#include "WidgetTest.h"
#include "data/LocalizationManager.h"
#include "engine/base/Create.h"
#include "engine/labels/LabelBMFont.h"
#include "frame/Layer.h"
#include "frame/UILayerManager.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "frame/widgets/SimpleQuestionDlg.h"

using namespace engine;

namespace {

// The layer that asks the question; it logs the answers and the touches that reach it.
class Asker : public Layer {
public:
    static Asker* create() { return createWithInit<Asker>(); }
    void onOk() { answers.push_back("ok"); }
    void onCancel() { answers.push_back("cancel"); }
    bool onTouchBegan(Touch* touch) override {
        // Logged before the base class handles it, so every touch that arrives here leaves an
        // entry.
        answers.push_back("touch");
        return Layer::onTouchBegan(touch);
    }
    std::vector<std::string> answers;
};

class QuestionDialogTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        m_asker = Asker::create();
        m_asker->setPosition(512, 307);
        m_scene->addChild(m_asker);
    }
    // Opens a dialog on the asker, centred, as the screens do.
    SimpleQuestionDlg* open(SEL_CallFunc ok, SEL_CallFunc cancel,
                            const std::string& text = "Delete the mail?") {
        SimpleQuestionDlg* dialog = SimpleQuestionDlg::create();
        // Set before the dialog joins the scene, so that the text and both members are in place
        // when it enters.
        dialog->setParameters(m_asker, ok, cancel, text);
        m_asker->addChild(dialog);
        dialog->setPosition(512, 307);
        frames(12);  // the pop-in is over
        return dialog;
    }
    static Vec2 centreOf(Node* node) {
        const Size& size = node->getContentSize();
        // Converting through the node's parents takes in their position and scale. A button of 120
        // x 61 gives (60, 30.5) in its own space.
        return node->convertToWorldSpace(Vec2(size.width / 2, size.height / 2));
    }
    void press(Node* button) {
        const Vec2 c = centreOf(button);
        tap(c.x, c.y);
    }

    Asker* m_asker = nullptr;
};

TEST_F(QuestionDialogTest, TheDialogShowsTheQuestionAndPopsInOnItsFrame) {
    SimpleQuestionDlg* dialog = SimpleQuestionDlg::create();
    dialog->setParameters(m_asker, nullptr, nullptr, "Quit?");
    m_asker->addChild(dialog);
    ASSERT_NE(dialog->getBackFrame(), nullptr);
    // No frame has run yet, so this is the scale the pop-in starts from.
    EXPECT_FLOAT_EQ(dialog->getBackFrame()->getScale(), 0.6f);
    frames(12);
    EXPECT_FLOAT_EQ(dialog->getBackFrame()->getScale(), 1.f);
    ASSERT_NE(dialog->getQuestionLabel(), nullptr);
    EXPECT_EQ(dialog->getQuestionLabel()->getString(), "Quit?");
    EXPECT_EQ(dialog->getQuestionLabel()->getColor(), Color3B(234, 230, 202));
    ASSERT_NE(dialog->getOKButton(), nullptr);
    ASSERT_NE(dialog->getCancelButton(), nullptr);
    EXPECT_EQ(dialog->getOKButton()->getContentSize(), Size(120, 61));
    EXPECT_LT(centreOf(dialog->getOKButton()).x, centreOf(dialog->getCancelButton()).x);
    EXPECT_EQ(dialog->getMenuDispatcher().getItemCount(), 2u);
}

TEST_F(QuestionDialogTest, EachButtonCallsItsMemberAndClosesTheDialog) {
    struct Case {
        bool ok;
        SEL_CallFunc okMember, cancelMember;
        std::vector<std::string> answers;
    };
    const Case cases[] = {
        {true, callfunc_selector(Asker::onOk), callfunc_selector(Asker::onCancel), {"ok"}},
        {false, callfunc_selector(Asker::onOk), callfunc_selector(Asker::onCancel), {"cancel"}},
        {true, nullptr, callfunc_selector(Asker::onCancel), {}},  // no OK member: still closes
        {false, callfunc_selector(Asker::onOk), nullptr, {}},
    };
    for (const Case& c : cases) {
        // The cases share one asker, so the log must start empty in each.
        m_asker->answers.clear();
        SimpleQuestionDlg* dialog = open(c.okMember, c.cancelMember);
        // Closing takes the dialog off its parent; this reference keeps it valid for the checks
        // that follow.
        RefPtr<SimpleQuestionDlg> keep(dialog);
        press(c.ok ? dialog->getOKButton() : dialog->getCancelButton());
        EXPECT_EQ(m_asker->answers, c.answers);
        EXPECT_EQ(dialog->getParent(), nullptr);
        EXPECT_FALSE(UILayerManager::getInstance()->containsLayer(dialog));
        frame();  // the closed dialog is released at the end of the frame
    }
}

TEST_F(QuestionDialogTest, TheButtonsCarryTheLocalisedTexts) {
    SimpleQuestionDlg* dialog = open(nullptr, nullptr);
    LocalizationManager* strings = LocalizationManager::getInstance();
    for (auto [button, key] :
         {std::pair{dialog->getOKButton(), "text_ok"}, std::pair{dialog->getCancelButton(), "cancel"}}) {
        // The label is found by its type among the button's children; with several, the last would
        // win.
        LabelBMFont* label = nullptr;
        for (Node* child : button->getChildren())
            if (auto* found = dynamic_cast<LabelBMFont*>(child)) label = found;
        ASSERT_NE(label, nullptr) << key;
        // Checked first because comparing a std::string with a null char pointer is undefined.
        ASSERT_NE(strings->getLocalizedString(key), nullptr) << key;
        EXPECT_EQ(label->getString(), strings->getLocalizedString(key));
        EXPECT_FLOAT_EQ(label->getScale(), 0.77f);
    }
}

TEST_F(QuestionDialogTest, CancelOnTheQuitQuestionCallsItsMemberAndLeavesTheDialogUp) {
    // This question is told apart by its text alone: with this localised string, cancel calls the
    // member but does not close the dialog, unlike the tests that ask something else.
    const char* quit = LocalizationManager::getInstance()->getLocalizedString("quit_game");
    ASSERT_NE(quit, nullptr);
    SimpleQuestionDlg* dialog =
        open(callfunc_selector(Asker::onOk), callfunc_selector(Asker::onCancel), quit);
    press(dialog->getCancelButton());
    // The back key gives a second "cancel", which also shows that the dialog still listens after
    // the first.
    backKey();
    EXPECT_EQ(m_asker->answers, (std::vector<std::string>{"cancel", "cancel"}));
    EXPECT_EQ(dialog->getParent(), m_asker);  // its owner closes it
    press(dialog->getOKButton());
    EXPECT_EQ(dialog->getParent(), nullptr);
}

TEST_F(QuestionDialogTest, TheBackKeyDoesWhatCancelDoes) {
    SimpleQuestionDlg* dialog = open(callfunc_selector(Asker::onOk), callfunc_selector(Asker::onCancel));
    backKey();
    EXPECT_EQ(m_asker->answers, std::vector<std::string>{"cancel"});
    EXPECT_EQ(dialog->getParent(), nullptr);
    backKey();  // nothing left to answer
    EXPECT_EQ(m_asker->answers.size(), 1u);
}

TEST_F(QuestionDialogTest, WhileUpNoTouchReachesTheLayerBeneath) {
    open(callfunc_selector(Asker::onOk), callfunc_selector(Asker::onCancel));
    tap(20, 20);
    tap(1000, 600);
    // The asker logs a "touch" for whatever reaches it, so an empty log covers both taps, and
    // shows that neither hit a button.
    EXPECT_TRUE(m_asker->answers.empty());
}

TEST_F(QuestionDialogTest, EnteringTheSceneAgainBuildsNothingTwiceAndTheButtonsStillWork) {
    SimpleQuestionDlg* dialog = open(callfunc_selector(Asker::onOk), callfunc_selector(Asker::onCancel));
    // The dialog is out of the tree for a whole frame below; without this reference it could be
    // destroyed there.
    RefPtr<SimpleQuestionDlg> keep(dialog);
    const std::size_t children = dialog->getChildrenCount();
    const std::size_t frameChildren = dialog->getBackFrame()->getChildrenCount();
    // Two rounds, so that anything built once per entry would show as a count above the one taken
    // after the first entry.
    for (int round = 0; round < 2; ++round) {
        dialog->removeFromParentAndCleanup(false);
        frame();
        m_asker->addChild(dialog);
        EXPECT_FLOAT_EQ(dialog->getBackFrame()->getScale(), 0.6f);  // pops in again
        frames(12);
    }
    EXPECT_EQ(dialog->getChildrenCount(), children);
    EXPECT_EQ(dialog->getBackFrame()->getChildrenCount(), frameChildren);
    EXPECT_EQ(dialog->getMenuDispatcher().getItemCount(), 2u);
    press(dialog->getOKButton());
    // A single "ok" shows that entering three times did not make the button call its member
    // repeatedly.
    EXPECT_EQ(m_asker->answers, std::vector<std::string>{"ok"});
}

TEST_F(QuestionDialogTest, ScreenshotOfTheQuestionDialog) {
    useOffscreen();
    SimpleQuestionDlg* dialog = open(nullptr, nullptr, "Leave the game?");
    shot("question_dialog");
    // The buttons' fill (btn_accept_bg.png, #3f8f3f) near their bottom-right corners.
    for (ScaleMenuItemSprite* button : {dialog->getOKButton(), dialog->getCancelButton()}) {
        // (112, 8) is 8 in from the right and 8 up from the bottom of the 120 x 61 button, well
        // away from its middle.
        const Vec2 corner = button->convertToWorldSpace(Vec2(112, 8));
        EXPECT_TRUE(colorNear(at(corner.x, corner.y), Color4B(0x3f, 0x8f, 0x3f, 255), 6));
    }
    // The panel (attribute_bg.png, #5b4a3a) between the buttons.
    const Vec2 between = dialog->getBackFrame()->convertToWorldSpace(Vec2(250, 30));
    EXPECT_TRUE(colorNear(at(between.x, between.y), Color4B(0x5b, 0x4a, 0x3a, 255), 6));
}

}  // namespace
