#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "data/Player.h"
#include "data/SaveKeys.h"
#include "engine/base/Create.h"
#include "engine/base/RefPtr.h"
#include "engine/input/Touch.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Sprite.h"
#include "frame/Preferences.h"
#include "frame/SoundID.h"
#include "menu/BackgroundLayer.h"
#include "menu/guide/Guide00NPC.h"
#include "menu/guide/Guide00NPC2.h"
#include "menu/guide/Guide10Mission.h"
#include "menu/guide/Guide11Accept.h"
#include "menu/guide/Guide14BattleSelect.h"
#include "menu/guide/Guide15Name.h"
#include "menu/guide/Guide16Battle.h"
#include "menu/guide/GuideVoice.h"
#include "menu/guide/RestrictLayer.h"

using engine::Rect;
using engine::Vec2;

namespace {

// A bare spotlight that counts its touched actions.
class Spotlight : public RestrictLayer {
public:
    ENGINE_CREATE_FUNC(Spotlight)
    // Placed as the owners place their steps: its corner on the screen's.
    bool init() override {
        if (!RestrictLayer::init()) return false;
        setAnchorPoint(Vec2(0.f, 0.f));
        setPosition(0.f, 0.f);
        return true;
    }
    void doTouchedAction() override { ++actions; }
    int actions = 0;
};

// A layer beneath that records the touches it is offered (a plain Layer claims them).
class Beneath : public Layer {
public:
    ENGINE_CREATE_FUNC(Beneath)
    bool onTouchBegan(engine::Touch* touch) override {
        pressed.push_back(touch->getLocation());
        return true;
    }
    bool onKeyBackClicked() override {
        ++backs;
        return true;
    }
    std::vector<Vec2> pressed;
    int backs = 0;
};

engine::RefPtr<engine::Touch> touchAt(float x, float y) {
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(7));
    touch->setTouchInfo(Vec2(x, y), Vec2(x, y));
    return touch;
}

class GuideStepTest : public MenuFixture {
protected:
    std::string stepName() const {
        GuideBaseLayer* step = hub() ? hub()->getCurrentGuide() : nullptr;
        return step ? step->getStepName() : std::string();
    }
    // A first start: nothing of the tutorials done yet.
    void newPlayer() {
        Preferences* prefs = Preferences::getInstance();
        for (const char* key : {"prefs_key_guide_equip", "prefs_key_guide_mission", "prefs_key_guide_ammo"})
            prefs->setBoolForKey(key, false);
        reloadProfile();
    }
    // The hub of a first start, until its opening pan has brought the first step.
    void untilFirstStep() {
        ASSERT_NE(openHub(), nullptr);
        for (int i = 0; i < 600 && stepName().empty(); ++i)
            frame();
    }
    // Two taps in the middle (the first completes the text, the second acts), then the switch.
    void tapTwice() {
        tap(512.f, 307.f);
        tap(512.f, 307.f);
        frames(15);
    }
    template <typename Step>
    Step* onScene() {
        Step* step = Step::create();
        m_scene->addChild(step, 10);
        return step;
    }
};

TEST_F(GuideStepTest, ThePanelsSurroundTheOpening) {
    struct Panel {
        float x, y, w, h;
    };
    struct Case {
        float screenH;
        Rect opening;
        Panel top, left, right, bottom;
    };
    const Case cases[] = {
        // No opening: the top panel dims all; the others have no area.
        {614, Rect(-1, -1, 0, 0), {0, -1, 1024, 1229}, {0, -1, 0, 0}, {-1, -1, 1025, 0}, {0, 0, 1024, 0}},
        {614,
         Rect(0, 100, 200, 50),
         {0, 150, 1024, 1078},
         {0, 100, 0, 50},
         {200, 100, 824, 50},
         {0, 0, 1024, 100}},
        {614,
         Rect(100, 0, 200, 50),
         {0, 50, 1024, 1178},
         {0, 0, 100, 50},
         {300, 0, 724, 50},
         {0, 0, 1024, 0}},
        // The overheat step's, reaching past the screen's left and bottom edges.
        {614,
         Rect(-15, -5, 40, 475),
         {0, 470, 1024, 758},
         {0, -5, 0, 475},
         {25, -5, 999, 475},
         {0, 0, 1024, 0}},
        {768,
         Rect(0, 100, 200, 50),
         {0, 150, 1024, 1386},
         {0, 100, 0, 50},
         {200, 100, 824, 50},
         {0, 0, 1024, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening.origin.x);
        useScreen(1024.f, c.screenH);
        engine::RefPtr<Spotlight> spot(Spotlight::create());
        spot->setOpening(c.opening);
        spot->initLayers();
        const Panel want[4] = {c.top, c.left, c.right, c.bottom};
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            engine::LayerColor* panel = spot->getPanel(i);
            ASSERT_NE(panel, nullptr);
            EXPECT_EQ(panel->getParent(), spot.get());
            EXPECT_EQ(panel->getOpacity(), RestrictLayer::PANEL_OPACITY);
            EXPECT_EQ(panel->getPosition(), Vec2(want[i].x, want[i].y));
            EXPECT_EQ(panel->getContentSize(), engine::Size(want[i].w, want[i].h));
        }
        // Added in order, then the frame around the opening.
        EXPECT_EQ(spot->getChildren()[0], spot->getPanel(0));
        EXPECT_EQ(spot->getChildren()[3], spot->getPanel(3));
        ASSERT_NE(spot->getFrame(), nullptr);
        EXPECT_EQ(spot->getFrame()->getContentSize(), c.opening.size);
    }
}

TEST_F(GuideStepTest, TheTouchRuleClaimsOutsideAndActsOnATapInsideThatStaysInside) {
    enum Kind { BEGIN, MOVE, END, CANCEL };
    struct Event {
        Kind kind;
        bool inside;
    };
    struct Case {
        std::vector<Event> events;
        bool claimed;
        int actions;
    };
    const Case cases[] = {
        {{{BEGIN, true}, {END, true}}, false, 1},
        {{{BEGIN, true}, {MOVE, false}, {MOVE, true}, {END, true}}, false, 0},
        {{{BEGIN, true}, {END, false}}, false, 0},
        {{{BEGIN, false}, {MOVE, true}, {END, true}}, true, 0},
        {{{BEGIN, false}, {END, false}}, true, 0},
        {{{BEGIN, true}, {CANCEL, true}, {END, true}}, false, 0},
    };
    for (std::size_t n = 0; n < std::size(cases); ++n) {
        SCOPED_TRACE(n);
        engine::RefPtr<Spotlight> spot(Spotlight::create());
        spot->setOpening(Rect(100, 100, 200, 100));
        bool claimed = false;
        for (const Event& e : cases[n].events) {
            const engine::RefPtr<engine::Touch> touch = e.inside ? touchAt(300, 200) : touchAt(301, 200);
            if (e.kind == BEGIN) claimed = spot->onTouchBegan(touch.get());
            if (e.kind == MOVE) spot->onTouchMoved(touch.get());
            if (e.kind == END) spot->onTouchEnded(touch.get());
            if (e.kind == CANCEL) spot->onTouchCancelled(touch.get());
        }
        EXPECT_EQ(claimed, cases[n].claimed);
        EXPECT_EQ(spot->actions, cases[n].actions);
    }
}

// On the layer stack: a touch in the opening reaches the layer beneath, one outside does not; the
// Back key stops at the step.
TEST_F(GuideStepTest, OnTheLayerStackOnlyTheOpeningLetsTouchesThrough) {
    Beneath* beneath = Beneath::create();
    m_scene->addChild(beneath);
    Spotlight* spot = Spotlight::create();
    spot->setOpening(Rect(400, 200, 100, 100));
    spot->initLayers();
    m_scene->addChild(spot);
    frame();
    tap(450.f, 250.f);
    tap(600.f, 250.f);
    ASSERT_EQ(beneath->pressed.size(), 1u);
    EXPECT_EQ(beneath->pressed[0], Vec2(450.f, 250.f));
    backKey();
    EXPECT_EQ(beneath->backs, 0);
}

TEST_F(GuideStepTest, TheTypewriterShowsACharacterEverySecondFrame) {
    Guide00NPC2* step = onScene<Guide00NPC2>();
    const int n = step->getTotalCount();
    ASSERT_GT(n, 10);
    ASSERT_NE(step->getEye(), nullptr);
    frames(2 * n - 1);
    EXPECT_TRUE(step->isTyping());
    EXPECT_EQ(step->getShownCount(), n - 1);
    EXPECT_FALSE(step->getEye()->isVisible());
    frame();
    EXPECT_FALSE(step->isTyping());
    EXPECT_EQ(step->getTextLabel()->getString(), step->getFullText());
    // Completed on its own: the eyes blink and the prompt pulses.
    EXPECT_TRUE(step->getEye()->isVisible());
    EXPECT_TRUE(step->getTouchPrompt()->isVisible());
}

TEST_F(GuideStepTest, ATapOnTheFirstFrameCompletesTheTextWithoutEyes) {
    Guide00NPC2* step = onScene<Guide00NPC2>();
    frame();
    takeSounds();
    tap(512.f, 307.f);
    EXPECT_FALSE(step->isTyping());
    EXPECT_EQ(step->getTextLabel()->getString(), step->getFullText());
    EXPECT_FALSE(step->getEye()->isVisible());
    EXPECT_TRUE(step->getTouchPrompt()->isVisible());
    EXPECT_EQ(takeSounds(), std::vector<int>{SND_CLICK});
    frames(10);
    EXPECT_FALSE(step->getEye()->isVisible());
}

// The first start through the hub: 0 (the boy with the stick), 1 (the girl with the map), 19 (two
// texts), 0 again (the pistol, text 4), 15 (the weapon button); each figure step's first tap only
// completes its text, a double tap launches one step.
TEST_F(GuideStepTest, TheFirstStartLeadsFromTheBoyToTheWeaponButton) {
    newPlayer();
    untilFirstStep();
    ASSERT_EQ(stepName(), "Guide00NPC");
    GuideBaseLayer* step = hub()->getCurrentGuide();
    EXPECT_TRUE(step->isBoy());
    ASSERT_NE(step->getHandItem(), nullptr);
    EXPECT_EQ(Guide00NPC::s_hand, "stick");
    tap(512.f, 307.f);
    frames(15);
    EXPECT_EQ(stepName(), "Guide00NPC") << "the first tap completes the text";
    tap(512.f, 307.f);
    tap(512.f, 307.f);
    frames(15);
    ASSERT_EQ(stepName(), "Guide00NPC2");
    frames(15);
    EXPECT_EQ(stepName(), "Guide00NPC2") << "one step for a double tap";
    EXPECT_FALSE(hub()->getCurrentGuide()->isBoy());
    tapTwice();
    ASSERT_EQ(stepName(), "GuideVoice");
    auto* voice = static_cast<GuideVoice*>(hub()->getCurrentGuide());
    tap(512.f, 307.f);  // text 19 complete
    EXPECT_TRUE(voice->isFirstText());
    tap(512.f, 307.f);  // text 20 types
    EXPECT_FALSE(voice->isFirstText());
    EXPECT_TRUE(voice->isTyping());
    tapTwice();
    ASSERT_EQ(stepName(), "Guide00NPC");
    EXPECT_EQ(Guide00NPC::s_hand, "pistol");
    EXPECT_EQ(Guide00NPC::s_text, 4);
    tapTwice();
    EXPECT_EQ(stepName(), "Guide01Weapon") << "the boy's second showing leads on, not to the girl";
    EXPECT_TRUE(hub()->isBackKeyBlocked());
}

// A new process with the equip tutorial still to do starts again at the boy with the stick, and
// shows the girl again.
TEST_F(GuideStepTest, AfterARestartTheSequenceStartsAgain) {
    Guide00NPC::s_hand = "pistol";
    Guide00NPC::s_hasShowed = true;
    GuideBaseLayer::resetStatics();
    EXPECT_FALSE(Guide00NPC::s_hasShowed);
    newPlayer();
    untilFirstStep();
    ASSERT_EQ(stepName(), "Guide00NPC");
    EXPECT_EQ(Guide00NPC::s_hand, "stick");
    tapTwice();
    EXPECT_EQ(stepName(), "Guide00NPC2");
}

TEST_F(GuideStepTest, TheBattleIntroductionIgnoresTheBattleMarker) {
    Preferences::getInstance()->setBoolForKey("prefs_key_guide_battle_intro", false);
    reloadProfile();
    ASSERT_NE(openHub(), nullptr);
    hub()->showGuide(nullptr, GT_BATTLE_INTRO);
    GuideBaseLayer* step = hub()->getCurrentGuide();
    const Rect opening = step->getOpening();
    const Vec2 inside(opening.getMidX(), opening.getMidY());
    const engine::RefPtr<engine::Touch> touch = touchAt(inside.x, inside.y);
    EXPECT_TRUE(step->onTouchBegan(touch.get())) << "claimed although inside the opening";
    tap(inside.x, inside.y);  // completes the text
    frames(15);
    EXPECT_EQ(stepName(), "Guide16Battle");
    EXPECT_FALSE(Player::isGuideBattleIntroFinished());
    tap(inside.x, inside.y);
    EXPECT_EQ(hub()->getCurrentGuide(), nullptr);
    EXPECT_TRUE(Player::isGuideBattleIntroFinished());
    EXPECT_EQ(hub()->getPanel(), PANEL_MAP);
}

// The name step lets the first touch inside the name box through and steps aside at that moment;
// shown again before the name dialog clears the latch, it claims no touch at all.
TEST_F(GuideStepTest, TheNameStepLetsTheBoxTakeItsFirstTouch) {
    ASSERT_NE(openHub(), nullptr);
    hub()->showGuide(nullptr, GT_NAME);
    engine::RefPtr<GuideBaseLayer> step(hub()->getCurrentGuide());
    const Rect opening = step->getOpening();
    const engine::RefPtr<engine::Touch> outside = touchAt(10.f, 10.f);
    const engine::RefPtr<engine::Touch> inside = touchAt(opening.getMidX(), opening.getMidY());
    EXPECT_TRUE(step->onTouchBegan(outside.get()));
    EXPECT_FALSE(Guide15Name::s_isClicked);
    EXPECT_FALSE(step->onTouchBegan(inside.get()));
    EXPECT_TRUE(Guide15Name::s_isClicked);
    EXPECT_FALSE(step->isShowing());
    EXPECT_EQ(step->getPanel(0), nullptr);
    EXPECT_EQ(hub()->getCurrentGuide(), step.get()) << "hidden, still there";
    hub()->showGuide(nullptr, GT_NAME);
    GuideBaseLayer* again = hub()->getCurrentGuide();
    EXPECT_FALSE(again->onTouchBegan(outside.get()));
    EXPECT_FALSE(again->onTouchBegan(inside.get()));
}

// The figure of steps 0 and 19 shifts left on a 16:9 screen; the openings of steps 11, 16 and 17
// follow the screen's shape.
TEST_F(GuideStepTest, FiguresAndOpeningsFollowTheScreensShape) {
    struct Case {
        float w, h;
        float boyShift, boxShift;
        Rect accept, mission, battle;
    };
    const Case cases[] = {
        {1024, 768, 0, 0, Rect(668, 134, 120, 113), Rect(115, 260, 160, 150), Rect(410, 307, 190, 160)},
        {1280, 720, -70, -35, Rect(655, 57, 120, 113), Rect(155, 200, 140, 140), Rect(365, 247, 165, 135)},
        {1024, 614, 0, 0, Rect(668, 57, 120, 113), Rect(165, 200, 140, 140), Rect(400, 247, 160, 150)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        useScreen(c.w, c.h);
        engine::RefPtr<Guide00NPC> boy(Guide00NPC::create());
        const float width = boy->getContentSize().width;
        engine::Node* figure = boy->getFigure();
        ASSERT_NE(figure, nullptr);
        EXPECT_NEAR(figure->getPositionX() + figure->getContentSize().width, width + c.boyShift, 0.01f);
        engine::RefPtr<GuideVoice> voice(GuideVoice::create());
        engine::Node* box = voice->getFigure();
        ASSERT_NE(box, nullptr);
        EXPECT_NEAR(box->boundingBox().getMidX(), width / 2.f + c.boxShift, 0.01f);
        EXPECT_TRUE(testing_support::near(
            engine::RefPtr<Guide11Accept>(Guide11Accept::create())->getOpening(), c.accept));
        EXPECT_TRUE(testing_support::near(
            engine::RefPtr<Guide10Mission>(Guide10Mission::create())->getOpening(), c.mission));
        EXPECT_TRUE(testing_support::near(
            engine::RefPtr<Guide14BattleSelect>(Guide14BattleSelect::create())->getOpening(), c.battle));
    }
    // The battle entry's start button instead of the briefing's accept.
    useScreen(1024, 614);
    Guide11Accept::s_isBattle = true;
    EXPECT_TRUE(testing_support::near(engine::RefPtr<Guide11Accept>(Guide11Accept::create())->getOpening(),
                                      Rect(623, 57, 165, 90)));
}

}  // namespace
