/*
 * Plays scripted dialogues through a DialogPlayer and checks what it shows, sounds and reports.
 * Most tests write their own "dialog.dat" into a temporary directory, start one dialogue by
 * number, then step frames and send taps, reading the player's state between them. The fixture
 * keeps a reference to the player, so it can still be questioned after it has left the scene. A
 * counting owner shows how often the end was reported. The last test turns to the shipped
 * dialogues instead.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/base/RefPtr.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "menu/guide/DialogPlayer.h"
#include "support/TempDir.h"

namespace {

// Whether the sprite shows the frame of that name.
::testing::AssertionResult shows(const engine::Sprite* sprite, const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(name);
    // A null sprite or a name the cache does not know is a failed check, not a crash, so a
    // getter's result can be passed in unchecked.
    if (sprite && frame && sprite->isFrameDisplayed(frame)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "does not show " << name;
}

// The owner a dialogue calls back.
class Owner : public engine::Ref {
public:
    void done() { ++finished; }
    int finished = 0;
};

// Dialogues from a fixture "dialog.dat" found before the pack's.
class DialogPlayerTest : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        engine::FileUtils::getInstance()->addSearchPath(m_files.path(), true);
    }
    void writeDialogs(const std::string& text) {
        // The temporary stream closes at the end of the statement, so the file is complete before
        // play() reads it. Each call replaces the earlier text, and binary mode keeps the byte
        // count exact for the size test.
        std::ofstream(m_files.file("dialog.dat"), std::ios::binary) << text;
    }
    DialogPlayer* play(int index) {
        m_player = DialogPlayer::create();
        // The player needs its parent before start(): a dialogue that cannot be played ends inside
        // that call, and if added afterwards it would stay in the scene and count as playing.
        m_scene->addChild(m_player.get(), 10);
        m_player->start(index, m_owner.get(), callfunc_selector(Owner::done));
        return m_player.get();
    }
    bool playing() const { return m_player && m_player->getParent() != nullptr; }
    // The voice clips played since the last call.
    std::vector<std::string> takeVoices() {
        std::vector<std::string> names;
        const auto effects = audio().callsOf("playEffect");
        // The audio log holds all effects since the test began, so m_voicesSeen marks where the
        // last call stopped. Only paths beginning "Audio/q" are returned, which is why the clips
        // in these tests have names starting with q.
        for (std::size_t i = m_voicesSeen; i < effects.size(); ++i)
            if (effects[i].path.rfind("Audio/q", 0) == 0) names.push_back(effects[i].path);
        m_voicesSeen = effects.size();
        return names;
    }
    void untilTyped() {
        // The limit of 400 frames keeps a text that never completes from hanging the test; the
        // checks that follow fail instead.
        for (int i = 0; i < 400 && m_player->isTyping(); ++i)
            frame();
    }

    testing_support::TempDir m_files;
    engine::RefPtr<Owner> m_owner = engine::RefPtr<Owner>::adopt(new Owner);
    engine::RefPtr<DialogPlayer> m_player;
    std::size_t m_voicesSeen = 0;
};

// A file or a dialogue that cannot be played ends at once, calling its owner back.
TEST_F(DialogPlayerTest, WhatCannotBePlayedEndsAtOnce) {
    const std::string step = R"([{"char":"girl","content":"hi"}])";
    struct Case {
        const char* name;
        std::string text;
        // Tells the two kinds of failure apart: text that parses but has no array under "dialog3"
        // still counts as loaded, invalid JSON does not.
        bool loaded;
    };
    const Case cases[] = {
        {"empty object", "{}", true},
        {"missing index", R"({"dialog4":)" + step + "}", true},
        {"no array", R"({"dialog3":{"char":"girl"}})", true},
        {"invalid JSON", R"({"dialog3":[)", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeDialogs(c.text);
        // The owner is shared by all cases, so its count starts again for each.
        m_owner->finished = 0;
        play(3);
        EXPECT_EQ(m_player->isFileLoaded(), c.loaded);
        EXPECT_FALSE(playing());
        EXPECT_EQ(m_owner->finished, 1);
    }
}

TEST_F(DialogPlayerTest, AFileOfAtMost32MiBIsRead) {
    const std::string body = R"({"dialog3":[{"char":"boy","content":"x"}]})";
    for (std::size_t extra : {0u, 1u}) {
        SCOPED_TRACE(extra);
        // Trailing spaces are valid JSON, so they change the size and not the content: the file
        // has exactly MAX_FILE_SIZE bytes when extra is 0, and one more when it is 1.
        writeDialogs(body + std::string(DialogPlayer::MAX_FILE_SIZE - body.size() + extra, ' '));
        m_owner->finished = 0;
        play(3);
        EXPECT_EQ(m_player->isFileLoaded(), extra == 0);
        EXPECT_EQ(playing(), extra == 0);
        // Nobody taps this dialogue to its end, so it is taken out by hand before the next pass
        // starts another player.
        if (playing()) m_player->removeFromParent();
    }
}

// "a,800,b,1200": a at once, b 0.8 s later; the step is left only by a tap once b has started.
TEST_F(DialogPlayerTest, SoundsPlayByTheirDelaysAndHoldTheStepUntilTheLastStarts) {
    writeDialogs(R"({"dialog3":[{"char":"girl","content":"ab","sound":"qa,800,qb,1200"},
                                 {"char":"boy","content":"cd"}]})");
    play(3);
    EXPECT_EQ(takeVoices(), std::vector<std::string>{"Audio/qa.ogg"});
    // With the text complete, only the queued sound can still hold the step when the tap comes.
    untilTyped();
    tap(512.f, 307.f);
    EXPECT_EQ(m_player->getStepIndex(), 0) << "b is still queued";
    frames(40);  // about 0.75 s from the start
    EXPECT_TRUE(takeVoices().empty());
    frames(10);
    EXPECT_EQ(takeVoices(), std::vector<std::string>{"Audio/qb.ogg"});
    // The 1200 has no name after it and holds nothing up: this tap comes right after b started and
    // already leaves the step.
    tap(512.f, 307.f);
    EXPECT_EQ(m_player->getStepIndex(), 1);
    EXPECT_EQ(m_player->getSpeaker(), "boy");
    EXPECT_TRUE(m_player->isBoy());
}

TEST_F(DialogPlayerTest, ANoughtOrNoNumberForADelayPlaysTheNextNameAtOnce) {
    for (const char* list : {"qa,0,qb", "qa,x,qb", "qa,-5,qb"}) {
        SCOPED_TRACE(list);
        writeDialogs(std::string(R"({"dialog3":[{"char":"girl","content":"a","sound":")") + list +
                     R"("},{"char":"girl","content":"b"}]})");
        takeVoices();
        play(3);
        // The extra parentheses keep the macro from splitting its arguments at the comma inside
        // the braces.
        EXPECT_EQ(takeVoices(), (std::vector<std::string>{"Audio/qa.ogg", "Audio/qb.ogg"}));
        EXPECT_EQ(m_player->getQueuedSounds(), 0u);
        untilTyped();
        tap(512.f, 307.f);
        EXPECT_EQ(m_player->getStepIndex(), 1) << "the step can be left";
        m_player->removeFromParent();
    }
}

// Taps while typing complete the text; a dialogue of n steps ends after its n-th acting tap and
// calls its owner once; the player leaves.
TEST_F(DialogPlayerTest, TapsCompleteThenAdvanceAndTheOwnerIsCalledOnce) {
    // Two steps take four taps here: complete "one two", go to step 1, complete "three", end.
    writeDialogs(
        R"({"dialog5":[{"char":"girl","content":"one two"},{"char":"voiceover","content":"three"}]})");
    play(5);
    ASSERT_TRUE(m_player->isTyping());
    tap(512.f, 307.f);
    EXPECT_FALSE(m_player->isTyping());
    EXPECT_EQ(m_player->getText()->getString(), "one two");
    EXPECT_EQ(m_player->getStepIndex(), 0);
    tap(512.f, 307.f);
    EXPECT_EQ(m_player->getStepIndex(), 1);
    tap(512.f, 307.f);
    EXPECT_TRUE(playing());
    tap(512.f, 307.f);
    EXPECT_FALSE(playing());
    EXPECT_EQ(m_owner->finished, 1);
    // The player is gone by now, so a further tap must not call the owner again.
    tap(512.f, 307.f);
    EXPECT_EQ(m_owner->finished, 1);
}

TEST_F(DialogPlayerTest, TheTypewriterCountsCharactersAndAnEmptyTextCompletesAtOnce) {
    writeDialogs(R"({"dialog3":[{"char":"boy","content":"Zürich ✓"},{"char":"girl","content":""}]})");
    play(3);
    // Eight characters, though the text is 11 bytes in UTF-8: ü takes two and ✓ three.
    EXPECT_EQ(m_player->getTotalCount(), 8);
    // Two frames a character: the eight are still typing after 15 frames and complete on the 16th.
    frames(15);
    EXPECT_TRUE(m_player->isTyping());
    frame();
    EXPECT_FALSE(m_player->isTyping());
    EXPECT_EQ(m_player->getText()->getString(), "Zürich ✓");
    tap(512.f, 307.f);
    ASSERT_EQ(m_player->getStepIndex(), 1);
    frame();
    EXPECT_FALSE(m_player->isTyping()) << "no characters: complete on the first frame";
    ASSERT_NE(m_player->getTouchPrompt(), nullptr);
    EXPECT_TRUE(m_player->getTouchPrompt()->isVisible());
}

// Hand items, skins and eyes: the voice-over ignores them; "empty" shows its picture at the edge;
// no hand keeps the centred pistol; an eye variant blinks from the start.
TEST_F(DialogPlayerTest, TheSpeakersPictures) {
    writeDialogs(R"({"dialog3":[
        {"char":"voiceover","hand":"empty","skin":"bloody","eye":"sad","content":"a"},
        {"char":"girl","hand":"empty","content":"b"},
        {"char":"girl","content":"c"},
        {"char":"boy","skin":"zombie","eye":"angry","content":"d"}]})");
    play(3);
    EXPECT_EQ(m_player->getHandItem(), nullptr);
    EXPECT_EQ(m_player->getSkin(), nullptr);
    EXPECT_EQ(m_player->getEye(), nullptr);
    const auto next = [&] {
        // A tap during typing would only complete the text, so the wait makes one tap enough to
        // reach the next step.
        untilTyped();
        tap(512.f, 307.f);
    };
    next();
    engine::Node* figure = m_player->getFigure();
    ASSERT_NE(m_player->getHandItem(), nullptr);
    EXPECT_TRUE(shows(m_player->getHandItem(), "girl_hand_empty.png"));
    EXPECT_NEAR(m_player->getHandItem()->boundingBox().getMinX(), 0.f, 0.01f) << "at the left edge";
    next();
    ASSERT_NE(m_player->getHandItem(), nullptr);
    EXPECT_TRUE(shows(m_player->getHandItem(), "girl_hand_pistol.png"));
    EXPECT_NEAR(m_player->getHandItem()->getPosition().x, m_player->getFigure()->getContentSize().width / 2.f,
                0.01f);
    EXPECT_NE(m_player->getFigure(), figure) << "each step builds its figure anew";
    next();
    ASSERT_NE(m_player->getSkin(), nullptr);
    EXPECT_TRUE(shows(m_player->getSkin(), "boy_skin_zombie.png"));
    ASSERT_NE(m_player->getEye(), nullptr);
    // next() stops at the tap, so "d" is still typing and the closed eye is seen at the start of
    // the step.
    EXPECT_TRUE(shows(m_player->getEye(), "boy_eye_closed_angry.png"));
    EXPECT_TRUE(m_player->getEye()->isVisible()) << "blinks while the text types";
    EXPECT_TRUE(m_player->isTyping());
}

// A speaker nobody draws is told as the voice-over, with one log line; a name that could leave its
// folder is not used.
TEST_F(DialogPlayerTest, AnUnknownSpeakerSpeaksAsTheVoiceOverAndPathsAreSkipped) {
    writeDialogs(R"({"dialog3":[{"char":"dog","content":"woof","sound":"qa"},
                                 {"char":"girl","hand":"../x","content":"b","sound":"../../qz,0,qb"}]})");
    play(3);
    EXPECT_EQ(m_player->getSpeaker(), "voiceover");
    ASSERT_NE(m_player->getFigure(), nullptr);
    // The voice-over has a figure too, and the text hangs on it.
    EXPECT_EQ(m_player->getText()->getParent(), m_player->getFigure());
    EXPECT_EQ(takeVoices(), std::vector<std::string>{"Audio/qa.ogg"});
    EXPECT_TRUE(logged("unknown speaker \"dog\""));
    untilTyped();
    tap(512.f, 307.f);
    EXPECT_EQ(m_player->getStepIndex(), 1);
    // The rejected hand name counts as none given, so the girl holds her usual pistol.
    EXPECT_TRUE(shows(m_player->getHandItem(), "girl_hand_pistol.png"));
    // A skipped name does not end the list: the clip after it still plays.
    EXPECT_EQ(takeVoices(), std::vector<std::string>{"Audio/qb.ogg"});
    EXPECT_TRUE(logged("skipped the resource name"));
}

TEST_F(DialogPlayerTest, TheShippedDialoguesPlayThroughWithEverySpeaker) {
    // Replaces the whole list of search paths, so the fixture's directory no longer comes first
    // and the shipped file is read.
    engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    for (int index = 3; index <= 27; ++index) {
        SCOPED_TRACE(index);
        m_owner->finished = 0;
        play(index);
        ASSERT_TRUE(playing());
        // At two frames a character, 40 frames type about 20, so a longer text needs one tap to
        // complete and another to leave. The limit of 60 taps makes a dialogue that never ends
        // fail below rather than loop forever.
        for (int i = 0; i < 60 && playing(); ++i) {
            frames(40);
            tap(512.f, 307.f);
        }
        EXPECT_FALSE(playing());
        EXPECT_EQ(m_owner->finished, 1);
    }
    EXPECT_FALSE(logged("unknown speaker"));
}

}  // namespace
