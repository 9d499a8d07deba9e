#include "menu/guide/DialogPlayer.h"

#include <cstdlib>
#include <vector>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/base/Create.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/Sprite.h"
#include "frame/FontConstant.h"
#include "frame/LayoutUtil.h"
#include "frame/SoundPlayer.h"
#include "frame/Utils.h"

namespace {
const char* TAG = "DialogPlayer";

// dialog.dat names become resource names; the pack tool checks the shipped file, and at run time
// a name that could leave its folder is not used.
bool isSafeName(const std::string& name) {
    if (name.find('/') == std::string::npos && name.find("..") == std::string::npos) return true;
    engine::log(TAG, "skipped the resource name \"%s\"", name.c_str());
    return false;
}

// A delay in milliseconds: the leading decimal number, 0 when there is none.
long delayOf(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}
}  // namespace

DialogPlayer* DialogPlayer::create() {
    return engine::createWithInit<DialogPlayer>();
}

void DialogPlayer::start(int index, engine::Ref* target, engine::SEL_CallFunc callback) {
    initWithColor(engine::Color4B(0, 0, 0, COVER_OPACITY));
    // A touch exactly at the origin lies in no opening.
    setOpening(NO_OPENING);
    initJson();
    m_target = target;
    m_callback = callback;
    m_dialogIndex = index;
    m_stepIndex = 0;
    m_playing = true;
    showNextStep();
}

void DialogPlayer::initJson() {
    if (m_fileLoaded) return;
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string path = files->fullPathForFilename(FILE_NAME);
    const std::string text = files->getStringFromFile(path);
    if (text.size() > MAX_FILE_SIZE) {
        engine::log(TAG, "%s is larger than %zu bytes", FILE_NAME, MAX_FILE_SIZE);
        return;
    }
    JsonNode document = JsonNode::parse(text, nullptr, false);
    if (document.is_discarded()) {
        engine::log(TAG, "%s is no JSON", FILE_NAME);
        return;
    }
    m_document = std::move(document);
    m_fileLoaded = true;
}

void DialogPlayer::showNextStep() {
    removeFigure();
    m_skin = nullptr;
    m_sounds.clear();
    const JsonNode& dialogue = JsonHelper::optArray(m_document, DIALOG + std::to_string(m_dialogIndex));
    if (m_stepIndex < 0 || static_cast<std::size_t>(m_stepIndex) >= dialogue.size()) {
        finish();
        return;
    }
    const JsonNode& step = dialogue[static_cast<std::size_t>(m_stepIndex)];
    const std::string sound = JsonHelper::optString(step, SOUND);
    if (!sound.empty()) {
        std::vector<std::string> parts;
        Utils::SeperateString(sound, ',', parts);
        m_sounds.assign(parts.begin(), parts.end());
    }
    initChar(JsonHelper::optString(step, CHAR));
    if (!isVoiceOver()) {
        initCharHand(JsonHelper::optString(step, HAND));
        initSkin(JsonHelper::optString(step, SKIN));
        initEye(JsonHelper::optString(step, EYE));
    }
    initContent(JsonHelper::optString(step, CONTENT));
    initTouch();
    playSound();
    m_advancing = false;
    startTyping();
}

void DialogPlayer::initChar(const std::string& speaker) {
    m_char = speaker;
    const GuideScreen screen = GuideScreen::current();
    if (speaker == GIRL) {
        initGirl();
        if (!m_figure) return;
        m_figure->setAnchorPoint(engine::Vec2(0.f, 0.f));
        addChild(m_figure);
        LayoutUtil::layoutParentLeftBottom(m_figure);
        return;
    }
    if (speaker == BOY) {
        initBoy();
        if (!m_figure) return;
        m_figure->setAnchorPoint(engine::Vec2(0.f, 0.f));
        addChild(m_figure);
        LayoutUtil::layoutParentRightBottom(m_figure, screen.ratio169 ? -70.f : 0.f, 0.f);
        return;
    }
    if (speaker != VOICE_OVER) {
        // The file is ours, but a speaker nobody draws still says the words.
        engine::log(TAG, "dialogue %d step %d: unknown speaker \"%s\", told as the voice-over", m_dialogIndex,
                    m_stepIndex, speaker.c_str());
        m_char = VOICE_OVER;
    }
    initVoiceOver();
    if (!m_figure) return;
    addChild(m_figure);
    LayoutUtil::layoutParentBottom(m_figure, screen.ratio169 ? -35.f : 0.f, 0.f);
}

void DialogPlayer::initCharHand(const std::string& hand) {
    if (hand.empty() || !m_figure || !isSafeName(hand)) return;
    if (m_handItem) m_handItem->removeFromParent();
    m_handItem = makeSprite(m_char + "_" + HAND + "_" + hand + ".png");
    if (!m_handItem) return;
    m_figure->addChild(m_handItem);
    if (m_isBoy)
        LayoutUtil::layoutParentRight(m_handItem);
    else
        LayoutUtil::layoutParentLeft(m_handItem);
}

void DialogPlayer::initSkin(const std::string& skin) {
    if (skin.empty() || !m_figure || !isSafeName(skin)) return;
    m_skin = makeSprite(m_char + "_" + SKIN + "_" + skin + ".png");
    if (!m_skin) return;
    m_figure->addChild(m_skin);
    if (m_isBoy)
        LayoutUtil::layoutParentRight(m_skin);
    else
        LayoutUtil::layoutParentLeft(m_skin);
}

void DialogPlayer::initEye(const std::string& eye) {
    if (!m_figure) return;
    if (!eye.empty() && isSafeName(eye)) {
        if (m_eye) m_eye->removeFromParent();
        m_eye = makeSprite(m_char + "_" + EYE + "_closed_" + eye + ".png");
        if (m_eye) m_figure->addChild(m_eye);
    }
    if (!m_eye) return;
    if (m_isBoy)
        LayoutUtil::layoutParentRight(m_eye);
    else
        LayoutUtil::layoutParentLeft(m_eye);
    // Unlike the tutorial's figures, the speakers blink from the start of each step.
    m_eye->setVisible(true);
    blink(m_eye);
}

void DialogPlayer::initContent(const std::string& text) {
    m_text = text;
    m_shown = 0;
    m_total = Utils::utf8Strlen(text);
    m_label = engine::LabelBMFont::create("", FontConstant::BMFONT_VURUVA_2014, TEXT_WIDTH,
                                          engine::TextHAlignment::LEFT);
    if (!m_label) return;
    m_label->setAnchorPoint(engine::Vec2(0.f, 1.f));
    m_label->setScale(TEXT_SCALE);
    if (m_figure)
        m_figure->addChild(m_label, 1);
    else
        addChild(m_label, 1);
    resetGuideTextPos();
}

void DialogPlayer::resetGuideTextPos() {
    if (!m_label || !m_label->getParent()) return;
    if (m_char == GIRL)
        LayoutUtil::layoutParentLeftTop(m_label, 298.f, -226.f);
    else if (m_char == BOY)
        LayoutUtil::layoutParentLeftTop(m_label, 30.f, -217.f);
    else
        LayoutUtil::layoutParentLeftTop(m_label, 71.f, -45.f);
}

void DialogPlayer::initTouch() {
    if (!m_figure) return;
    m_touchPrompt = makeSprite("text_touch.png");
    if (!m_touchPrompt) return;
    m_figure->addChild(m_touchPrompt, 1);
    m_touchPrompt->setScale(PROMPT_SCALE);
    if (m_char == GIRL)
        LayoutUtil::layoutParentRightBottom(m_touchPrompt, -72.f, 14.f);
    else if (m_char == BOY)
        LayoutUtil::layoutParentLeftBottom(m_touchPrompt, 72.f, 14.f);
    else
        LayoutUtil::layoutParentBottom(m_touchPrompt, 0.f, 32.f);
    m_touchPrompt->setVisible(false);
}

void DialogPlayer::playSound() {
    // A delay of 0, below 0 or no number plays the next name at once, so the queue always empties
    // and the step can be left.
    while (!m_sounds.empty()) {
        const std::string name = m_sounds.front();
        m_sounds.pop_front();
        long delay = 0;
        const bool delayed = !m_sounds.empty();
        if (delayed) {
            delay = delayOf(m_sounds.front());
            m_sounds.pop_front();
        }
        if (!name.empty() && isSafeName(name)) SoundPlayer::playSoundByName("Audio/" + name + ".ogg");
        if (delay > 0) {
            runAction(engine::Sequence::create({
                engine::DelayTime::create(static_cast<float>(delay) / 1000.f),
                engine::CallFunc::create([this] { playSound(); }),
            }));
            return;
        }
    }
}

void DialogPlayer::onTouchEnded(engine::Touch*) {
    if (!m_playing) return;
    if (m_typing) {
        completeByTap();
        return;
    }
    if (m_advancing || !m_sounds.empty()) return;
    m_advancing = true;
    ++m_stepIndex;
    showNextStep();
}

void DialogPlayer::onExit() {
    GuideBaseLayer::onExit();
    m_playing = false;
    m_target.reset();
    m_callback = nullptr;
}

void DialogPlayer::finish() {
    if (!m_playing) return;
    m_playing = false;
    stopTyping();
    // Kept for the call: the callback may remove this player's parent.
    const engine::RefPtr<DialogPlayer> self(this);
    const engine::RefPtr<engine::Ref> target = std::move(m_target);
    const engine::SEL_CallFunc callback = m_callback;
    m_callback = nullptr;
    removeFromParent();
    if (target && callback) (target.get()->*callback)();
}
