#pragma once

#include <deque>
#include <string>

#include "engine/base/RefPtr.h"
#include "frame/JsonHelper.h"
#include "menu/guide/GuideBaseLayer.h"

// The story dialogue player, for the hub and the battle. It reads the dialogues from
// "dialog.dat" (an object of "dialog<N>" arrays of steps with string members "char", "hand",
// "content", "skin", "eye" and "sound"), shows one step at a time with its speaker and the
// typewriter text, plays the step's sounds ("name,ms,name,..."), moves on at a tap once the text
// is complete and the sounds have started, and after the last step calls its owner back and
// removes itself. It holds every touch and the Back key while it is up.
class DialogPlayer : public GuideBaseLayer {
public:
    static constexpr uint8_t COVER_OPACITY = 127;
    // Larger files are not read.
    static constexpr std::size_t MAX_FILE_SIZE = 33554432;
    static constexpr float TEXT_SCALE = 0.8125f;
    static constexpr const char* FILE_NAME = "dialog.dat";

    static constexpr const char* DIALOG = "dialog";
    static constexpr const char* CHAR = "char";
    static constexpr const char* GIRL = "girl";
    static constexpr const char* BOY = "boy";
    static constexpr const char* VOICE_OVER = "voiceover";
    static constexpr const char* HAND = "hand";
    static constexpr const char* EMPTY = "empty";
    static constexpr const char* PISTOL = "pistol";
    static constexpr const char* MACHINEGUN = "machinegun";
    static constexpr const char* SKIN = "skin";
    static constexpr const char* BLOODY = "bloody";
    static constexpr const char* ZOMBIE = "zombie";
    static constexpr const char* EYE = "eye";
    static constexpr const char* SOUND = "sound";
    static constexpr const char* CONTENT = "content";

    static DialogPlayer* create();

    // Plays dialogue `index`; once it is done, calls `callback` on `target` (kept alive until
    // then). A dialogue the file lacks, or a file that cannot be read, ends at once.
    void start(int index, engine::Ref* target, engine::SEL_CallFunc callback);

    bool onTouchBegan(engine::Touch*) override { return true; }
    void onTouchEnded(engine::Touch* touch) override;
    void resetGuideTextPos() override;
    void initTouch() override;
    // A dialogue taken off the screen before its end calls nothing back, and lets its target go.
    void onExit() override;

    int getIndex() const { return m_dialogIndex; }
    int getStepIndex() const { return m_stepIndex; }
    bool isPlaying() const { return m_playing; }
    bool isFileLoaded() const { return m_fileLoaded; }
    const std::string& getSpeaker() const { return m_char; }
    std::size_t getQueuedSounds() const { return m_sounds.size(); }
    engine::Sprite* getSkin() const { return m_skin; }
    engine::LabelBMFont* getText() const { return m_label; }

private:
    void initJson();
    void showNextStep();
    void initChar(const std::string& speaker);
    void initCharHand(const std::string& hand);
    void initSkin(const std::string& skin);
    void initEye(const std::string& eye);
    void initContent(const std::string& text);
    void playSound();
    void finish();
    bool isVoiceOver() const { return m_char == VOICE_OVER; }

    bool m_fileLoaded = false;
    JsonNode m_document;
    int m_dialogIndex = 0;
    int m_stepIndex = 0;
    bool m_advancing = false;
    engine::RefPtr<engine::Ref> m_target;
    engine::SEL_CallFunc m_callback = nullptr;
    std::string m_char = GIRL;
    std::deque<std::string> m_sounds;
    engine::Sprite* m_skin = nullptr;  // a child of the figure
    bool m_playing = false;
};
