// The profile screen's tabs and pages, its placement on a 4:3 screen, the experience bar, and the
// gift-code dialog against a scripted game server.
#include <gtest/gtest.h>

#include "HubFixture.h"
#include "data/Player.h"
#include "engine/director/Director.h"
#include "engine/input/TextInput.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/ui/EditBox.h"
#include "engine/ui/MenuItem.h"
#include "frame/widgets/ZombieTextBox.h"
#include "menu/BackgroundLayer.h"
#include "menu/ExchangeCodeDialog.h"
#include "menu/MenuText.h"
#include "menu/ProfileAchievementLayer.h"
#include "menu/ProfileLayer.h"
#include "menu/ProfilePlayerLayer.h"
#include "net/CmdSender.h"
#include "net/boxes/UIMessageBox.h"

namespace {

using Json = testing_support::GameServerPeer::Json;

// The helpers find the dialog and the message boxes by type among a node's direct children. They
// return the first match, or null when there is none, so tests must check the result before using
// it.
class ProfileTest : public HubFixture {
protected:
    ProfileLayer* openProfile(float width = 1024.f, float height = 614.f) {
        BackgroundLayer* layer = launch(width, height);
        if (!layer) return nullptr;
        layer->switchToProfile(false);
        settle();
        return layer->getProfileLayer();
    }
    ExchangeCodeDialog* openDialog(ProfileLayer* profile) {
        tap(profile->getExchangeButton());
        for (engine::Node* child : profile->getChildren())
            if (auto* dialog = dynamic_cast<ExchangeCodeDialog*>(child)) return dialog;
        return nullptr;
    }
    // Taps the field and types, as the keyboard does.
    void type(ExchangeCodeDialog* dialog, const std::string& text) {
        // The tap has to come first: insertText() names no target, and the text goes to the field
        // that has the input.
        tap(dialog->getTextBox()->getEditBox());
        engine::TextInput::getInstance()->insertText(text);
        engine::TextInput::getInstance()->pressReturn();
        frame();
    }
    // Only looks, where openDialog() also taps the button. Tests use it to show that a dialog is
    // gone without touching a pointer that may no longer be valid.
    ExchangeCodeDialog* dialogOf(ProfileLayer* profile) const {
        for (engine::Node* child : profile->getChildren())
            if (auto* dialog = dynamic_cast<ExchangeCodeDialog*>(child)) return dialog;
        return nullptr;
    }
    UIMessageBox* boxOn(engine::Node* parent) const {
        for (engine::Node* child : parent->getChildren())
            if (auto* box = dynamic_cast<UIMessageBox*>(child)) return box;
        return nullptr;
    }
    // Looks on the profile layer first and then on the running scene, since a box may hang on
    // either. The profile must be open, as its layer is used without a null check.
    UIMessageBox* anyBox() const {
        if (UIMessageBox* box = boxOn(hub()->getProfileLayer())) return box;
        return boxOn(engine::Director::getInstance()->getRunningScene());
    }
};

TEST_F(ProfileTest, TheTabOfThePageShownIsDisabledAndTheOtherPageGoes) {
    ProfileLayer* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ASSERT_NE(profile->getPlayerPage(), nullptr);
    EXPECT_EQ(profile->getAchievementPage(), nullptr);
    EXPECT_FALSE(profile->getProfileTab()->isEnabled());
    EXPECT_TRUE(profile->getAchievementTab()->isEnabled());

    tap(profile->getAchievementTab());
    ProfileAchievementLayer* achievements = profile->getAchievementPage();
    ASSERT_NE(achievements, nullptr);
    EXPECT_EQ(profile->getPlayerPage(), nullptr);
    EXPECT_FALSE(profile->getAchievementTab()->isEnabled());
    EXPECT_TRUE(profile->getProfileTab()->isEnabled());
    // The disabled tab cannot be pressed again.
    tap(profile->getAchievementTab());
    // The same pointer shows that the tap neither closed the page nor built a new one.
    EXPECT_EQ(profile->getAchievementPage(), achievements);

    tap(profile->getProfileTab());
    EXPECT_NE(profile->getPlayerPage(), nullptr);
    EXPECT_EQ(profile->getAchievementPage(), nullptr);
    tap(profile->getBackButton());
    settle();
    EXPECT_EQ(hub()->getProfileLayer(), nullptr);
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

TEST_F(ProfileTest, TheBottomBarOpensTheAchievementsWhenOneIsClaimable) {
    // Written before launch(), so that the kill is already counted when the hub and its badge are
    // built.
    setInt("prefs_key_kills", 1);  // the first kill achievement
    BackgroundLayer* layer = launch();
    ASSERT_NE(layer, nullptr);
    layer->switchToProfile(true);
    settle();
    ProfileLayer* profile = layer->getProfileLayer();
    ASSERT_NE(profile, nullptr);
    EXPECT_NE(profile->getAchievementPage(), nullptr);
    EXPECT_TRUE(profile->getAchievementBadge()->isVisible());
}

struct ShapeCase {
    const char* name;
    float width, height;
    float frameY;
    float pageBottom;
};

class ProfileShapeTest : public ProfileTest, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(ProfileShapeTest, PlacesTheTabsAndPagesForTheScreen) {
    const ShapeCase& c = GetParam();
    ProfileLayer* profile = openProfile(c.width, c.height);
    ASSERT_NE(profile, nullptr);
    // Lets the page finish sliding in, as its edges are measured at rest.
    frames(20);
    EXPECT_FLOAT_EQ(profile->getTabFrame()->boundingBox().getMinX(), 65.f);
    EXPECT_FLOAT_EQ(profile->getTabFrame()->boundingBox().getMinY(), c.frameY);
    EXPECT_FLOAT_EQ(profile->getPlayerPage()->boundingBox().getMinY(), c.pageBottom);
    // In from the right: its right edge 35 inside the screen's.
    EXPECT_NEAR(profile->getPlayerPage()->boundingBox().getMaxX(), profile->getContentSize().width - 35.f,
                0.01f);
}

// The two wide screens share one layout, with the frame at 40 and the page at 10. At 1024 by 768
// the frame rises to 110 and the page goes down to 0.
INSTANTIATE_TEST_SUITE_P(Screens, ProfileShapeTest,
                         ::testing::Values(ShapeCase{"Wide", 1024.f, 614.f, 40.f, 10.f},
                                           ShapeCase{"SixteenByNine", 1280.f, 720.f, 40.f, 10.f},
                                           ShapeCase{"FourByThree", 1024.f, 768.f, 110.f, 0.f}),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) {
                             // GoogleTest takes only letters, digits and underscores in these
                             // names and needs them to be unique, hence words in place of a ratio.
                             return std::string(info.param.name);
                         });

TEST_F(ProfileTest, TheExperienceBarShowsTheLevelsShare) {
    ASSERT_NE(launch(), nullptr);
    const int need = Player::getLevelExp();
    // With a need of at least 2, need / 2 is at least 1, so the second case really has experience
    // to show.
    ASSERT_GT(need, 1);
    struct Case {
        int exp;
        bool shown;
        float width;
    };
    // The halving is done in whole numbers before the float division: a need of 101 gives 500 * 50
    // / 101, about 247.5. At 0 the bar is hidden but still has a width of 28.
    for (const Case& c : {Case{0, false, 28.f}, Case{need / 2, true, 500.f * (need / 2) / need}}) {
        SCOPED_TRACE(c.exp);
        Player::setExp(c.exp);
        // A new page for each case, made after setExp(), because the bar is checked as create()
        // leaves it. The page is never added to a parent, so the RefPtr is what keeps it alive.
        engine::RefPtr<ProfilePlayerLayer> page(ProfilePlayerLayer::create());
        ASSERT_TRUE(page);
        EXPECT_EQ(page->getExperienceBar()->isVisible(), c.shown);
        EXPECT_NEAR(page->getExperienceBar()->getContentSize().width, c.width, 0.01f);
        EXPECT_FLOAT_EQ(page->getExperienceBar()->getContentSize().height, 20.f);
        EXPECT_EQ(page->getLevelLabel()->getString(), MenuText::format("level", Player::getLevel()));
    }
    // With an even need the half is exact: a need of 100 gives 500 * 50 / 100 = 250.
    if (need % 2 == 0) EXPECT_EQ(500 * (need / 2) / need, 250);
}

// ---- The gift code ---------------------------------------------------------------------------------

struct CodeCase {
    const char* name;
    Json fields;  // of the reply; "errno" among them
    // The expected change of the balance, which can differ from the reply: a cash of -5 in the
    // reply expects 0 here.
    int cash;
    int diamonds;
    bool message;  // the refusal's box
};

class GiftCodeTest : public ProfileTest, public ::testing::WithParamInterface<CodeCase> {};

TEST_P(GiftCodeTest, CreditsWhatTheServerGrants) {
    const CodeCase& c = GetParam();
    setInt("prefs_key_cash", 1000);
    setInt("prefs_key_coins", 20);
    answerWith({{"getCDkeyReward", c.fields}});
    ProfileLayer* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ExchangeCodeDialog* dialog = openDialog(profile);
    ASSERT_NE(dialog, nullptr);
    type(dialog, "WELCOME");
    tap(dialog->getOkButton());
    // The reply must have arrived before anything is checked, and the frame after it lets the
    // dialog react.
    ASSERT_TRUE(finishBatch());
    frame();
    EXPECT_EQ(m_peer.envelopes().back()["cmds"][0]["cdkey"], "WELCOME");
    EXPECT_EQ(Player::getCoins(), 1000 + c.cash);
    EXPECT_EQ(Player::getDiamonds(), 20 + c.diamonds);
    // The dialog closes on each of these replies, the refusal included, so the box is looked for
    // outside it.
    EXPECT_EQ(dialogOf(profile), nullptr);
    UIMessageBox* box = anyBox();
    EXPECT_EQ(box != nullptr, c.message);
    if (box) EXPECT_EQ(box->getTextLabel()->getString(), MenuText::get("exchange_code_failed"));
}

// The reply's "gold" is paid as diamonds. An absent or negative amount counts as 0, and each field
// is judged alone: cash -5 with gold 2 pays no cash but 2 diamonds.
INSTANTIATE_TEST_SUITE_P(
    Replies, GiftCodeTest,
    ::testing::Values(CodeCase{"CashAndDiamonds", Json{{"cash", 500}, {"gold", 3}}, 500, 3, false},
                      CodeCase{"NoFields", Json::object(), 0, 0, false},
                      CodeCase{"Unknown", Json{{"errno", 806}}, 0, 0, true},
                      CodeCase{"NegativeCash", Json{{"cash", -5}}, 0, 0, false},
                      CodeCase{"NegativeCashButDiamonds", Json{{"cash", -5}, {"gold", 2}}, 0, 2, false}),
    [](const ::testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(ProfileTest, ATransportFailureKeepsTheDialogAndTheCode) {
    // Here the request itself fails with status 500, unlike errno 806, which is a proper answer
    // that refuses the code. The player can therefore try again with the text still in place.
    m_peer.setResponder([](const Json&) { return testing_support::GameServerPeer::Reply{500, "down"}; });
    ProfileLayer* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ExchangeCodeDialog* dialog = openDialog(profile);
    ASSERT_NE(dialog, nullptr);
    type(dialog, "ZOMBIE");
    tap(dialog->getOkButton());
    ASSERT_TRUE(finishBatch());
    frame();
    EXPECT_EQ(dialogOf(profile), dialog);
    EXPECT_EQ(dialog->getTextBox()->getEditBoxText(), "ZOMBIE");
    EXPECT_NE(boxOn(engine::Director::getInstance()->getRunningScene()), nullptr);
}

TEST_F(ProfileTest, TheCodeTravelsAsTypedAndAReplyAfterTheDialogClosedStillCredits) {
    setInt("prefs_key_cash", 1000);
    answerWith({{"getCDkeyReward", {{"cash", 2000}}}});
    ProfileLayer* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ExchangeCodeDialog* dialog = openDialog(profile);
    ASSERT_NE(dialog, nullptr);
    // At most ten characters, quotes and backslashes as they are.
    type(dialog, "a\"b\\c d'e{}xyz");
    tap(dialog->getOkButton());
    // Cancelled after the request is sent and before finishBatch() brings the reply. The dialog
    // pointer is not used from here on.
    dialog->cancelCallback(nullptr);
    EXPECT_EQ(dialogOf(profile), nullptr);
    ASSERT_TRUE(finishBatch());
    // The typed text has 14 characters. The tenth is the opening brace, so the closing one and
    // "xyz" are cut off.
    EXPECT_EQ(m_peer.envelopes().back()["cmds"][0]["cdkey"], "a\"b\\c d'e{");
    // 1000 + 2000: the credit does not depend on the dialog still being there.
    EXPECT_EQ(Player::getCoins(), 3000);
}

TEST_F(ProfileTest, CancelAndBackCloseTheDialogSendingNothing) {
    ProfileLayer* profile = openProfile();
    ASSERT_NE(profile, nullptr);
    ExchangeCodeDialog* dialog = openDialog(profile);
    ASSERT_NE(dialog, nullptr);
    tap(dialog->getCancelButton());
    EXPECT_EQ(dialogOf(profile), nullptr);
    ASSERT_NE(openDialog(profile), nullptr);
    EXPECT_TRUE(back());
    EXPECT_EQ(dialogOf(profile), nullptr);
    // Back is used up by the dialog, so the profile under it stays open.
    EXPECT_EQ(hub()->getProfileLayer(), profile);
    // Covers the whole test, the launch included, so it also relies on the hub sending nothing by
    // itself here.
    EXPECT_TRUE(m_peer.envelopes().empty());
}

}  // namespace
