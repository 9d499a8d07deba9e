/*
 * Feeds hand-built SDL events to an InputMapper over a launched game and checks what the game does
 * with them. The fixture brings the game up to its hub, lets the transitions end and creates the
 * mapper last, so a test starts from a settled map. The mouse, key and window helpers each fill
 * one event and hand it straight to the mapper, with no SDL queue in between. Results are then
 * read from the game's global state, the receiver's log or the mapper itself, after running frames
 * where the effect needs them.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "LaunchFixture.h"
#include "data/GameData.h"
#include "desktop/InputMapper.h"
#include "engine/base/NotificationCenter.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TextInput.h"
#include "engine/nodes/Scene.h"
#include "engine/ui/MenuItem.h"
#include "frame/UILayerManager.h"
#include "frame/widgets/ScaleMenuItemSprite.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/BottomLayer.h"
#include "net/platform/JniUtils.h"

namespace {

using engine::Director;

// Takes what is typed.
class Receiver : public engine::TextInputReceiver {
public:
    // One entry per call, in the order received, so a test can compare order as well as content.
    std::vector<std::string> log;
    void insertText(const std::string& text) override { log.push_back("text " + text); }
    void deleteBackward() override { log.push_back("delete"); }
    void returnPressed() override { log.push_back("return"); }
    void inputDetached() override { log.push_back("detached"); }
};

// The runner's input mapping over a launched game: synthetic SDL events in, the game's state out.
class InputMapperTest : public LaunchFixture {
protected:
    // Frame size, nativeInit and the mapper are all given the same 1024 by 614, so event pixels
    // and view pixels agree. If the hub never appears, the ASSERT leaves SetUp early with m_input
    // still null; gtest then skips the test body but still calls TearDown.
    void SetUp() override {
        LaunchFixture::SetUp();
        seasonedProfile();
        setFrameSize(1024, 614);
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        ASSERT_NE(runUntilHub(), nullptr);
        settle();
        m_input = std::make_unique<InputMapper>(1024, 614);
    }
    // The receiver is a member of the fixture while TextInput is a singleton, so it is detached
    // before the fixture dies. This runs after tests that never attached it too. The mapper goes
    // before the base fixture's teardown, the reverse of SetUp.
    void TearDown() override {
        engine::TextInput::getInstance()->detach(&m_receiver);
        m_input.reset();
        LaunchFixture::TearDown();
    }

    void send(const SDL_Event& event) { m_input->handle(event); }
    void mouse(Uint32 type, const engine::Vec2& p) {
        SDL_Event event;
        // SDL_Event is a union, so all of it is zeroed: fields not set here, such as the window
        // id, read as 0 and not as leftover stack bytes.
        std::memset(&event, 0, sizeof event);
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            // Event coordinates are whole pixels and the cast cuts the fraction off: 307.9 becomes
            // 307.
            event.motion.x = static_cast<Sint32>(p.x);
            event.motion.y = static_cast<Sint32>(p.y);
            // The mask claims a held left button even when a test has pressed nothing, so it
            // cannot be what tells hovering from dragging.
            event.motion.state = SDL_BUTTON_LMASK;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(p.x);
            event.button.y = static_cast<Sint32>(p.y);
        }
        send(event);
    }
    // The point is worked out once, before the press changes the button's scale, so press and
    // release land on the same pixel. No frame runs between them.
    void click(const engine::Node* node) {
        const engine::Vec2 p = pixelsOf(node);
        mouse(SDL_MOUSEBUTTONDOWN, p);
        mouse(SDL_MOUSEBUTTONUP, p);
    }
    void key(SDL_Keycode code) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = SDL_KEYDOWN;
        event.key.keysym.sym = code;
        send(event);
    }
    void window(Uint8 what) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        send(event);
    }
    // Goes from the node's own space to world space to view pixels. A node of 80 by 40 starts from
    // its local centre (40, 20), whatever its anchor or parents. It needs the shared GLView, so it
    // works only after launch.
    static engine::Vec2 pixelsOf(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        const engine::Vec2 centre =
            node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
        return engine::GLView::getShared()->convertDesignToView(centre);
    }
    static BackgroundLayer* hub() { return GameData::s_backgroundLayer; }
    // The bar button that opens a popup over the map.
    static engine::MenuItem* dailyButton() { return hub()->getBottomLayer()->getDailyButton(); }
    static bool dailyTasksShown() { return hub()->getPanel() == PANEL_DAILY_TASKS; }
    // Long enough for any of the hub's transitions to end.
    void settle() { frames(40); }

    std::unique_ptr<InputMapper> m_input;
    Receiver m_receiver;
};

TEST_F(InputMapperTest, TheMouseIsTouchZero) {
    click(dailyButton());
    frame();
    EXPECT_TRUE(dailyTasksShown());
}

TEST_F(InputMapperTest, MovesCountOnlyWhileTheButtonIsHeld) {
    engine::MenuItem* button = dailyButton();
    // The scale shows whether the button is pressed. It is read below with no frame in between, so
    // touches have to reach the game inside handle().
    const float scale = button->getScale();
    const engine::Vec2 p = pixelsOf(button);
    mouse(SDL_MOUSEMOTION, p);  // hovering presses nothing
    EXPECT_FLOAT_EQ(button->getScale(), scale);
    mouse(SDL_MOUSEBUTTONDOWN, p);
    EXPECT_FLOAT_EQ(button->getScale(), scale * ScaleMenuItemSprite::PRESSED_SCALE);  // pressed
    mouse(SDL_MOUSEMOTION, p + engine::Vec2(3, 0));
    EXPECT_FLOAT_EQ(button->getScale(), scale * ScaleMenuItemSprite::PRESSED_SCALE);  // pressed
    // Losing focus with the button held cancels the touch: nothing is pressed.
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_FLOAT_EQ(button->getScale(), scale);
    // The release still arrives after the cancel and must not count as a click.
    mouse(SDL_MOUSEBUTTONUP, p);
    EXPECT_FALSE(dailyTasksShown());
}

TEST_F(InputMapperTest, EscapeAndBackspaceAreTheBackKey) {
    for (SDL_Keycode code : {SDLK_ESCAPE, SDLK_BACKSPACE}) {
        SCOPED_TRACE(code);
        click(dailyButton());
        settle();
        // Without this check the last expectation would also pass if the panel had never opened.
        // Each round opens it anew, since the previous key closed it.
        ASSERT_TRUE(dailyTasksShown());
        key(code);
        settle();
        EXPECT_FALSE(dailyTasksShown());
    }
}

TEST_F(InputMapperTest, WhileEditingTheKeysGoToTheTextInput) {
    // An open panel gives the back key something to close, which shows whether Backspace was taken
    // as text editing or as back.
    click(dailyButton());
    settle();
    engine::TextInput::getInstance()->attach(&m_receiver);
    SDL_Event text;
    std::memset(&text, 0, sizeof text);
    text.type = SDL_TEXTINPUT;
    // In UTF-8 this is three bytes and a terminator, which fits the event's fixed text buffer.
    std::strcpy(text.text.text, "zö");
    send(text);
    key(SDLK_BACKSPACE);
    key(SDLK_RETURN);
    // The exact match also shows that Return leaves the receiver attached, as detaching would log
    // "detached".
    EXPECT_EQ(m_receiver.log, (std::vector<std::string>{"text zö", "delete", "return"}));
    settle();
    EXPECT_TRUE(dailyTasksShown());  // Backspace did not close it
    // Escape stays the back key even while a receiver is attached.
    key(SDLK_ESCAPE);
    settle();
    EXPECT_FALSE(dailyTasksShown());
}

TEST_F(InputMapperTest, FocusReachesTheActivitysCallback) {
    window(SDL_WINDOWEVENT_FOCUS_LOST);
    frame();
    EXPECT_FALSE(JniUtils::s_bWindowHasFocus);
    EXPECT_TRUE(JniUtils::s_bBgMusicPaused);
    window(SDL_WINDOWEVENT_FOCUS_GAINED);
    frame();
    EXPECT_TRUE(JniUtils::s_bWindowHasFocus);
    EXPECT_FALSE(JniUtils::s_bBgMusicPaused);
    // Counted without a baseline, so the launch itself must not have resumed the music.
    EXPECT_EQ(audio().callsOf("resumeMusic").size(), 1u);
}

TEST_F(InputMapperTest, MinimisingSendsTheGameToTheBackground) {
    // Taken as a baseline, so that the final count shows one further pause although two minimise
    // events are sent.
    const std::size_t pauses = audio().callsOf("pauseMusic").size();  // the cover's, at start
    window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(m_input->isMinimised());
    EXPECT_TRUE(Director::getInstance()->isPaused());
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    window(SDL_WINDOWEVENT_MINIMIZED);  // once is enough
    window(SDL_WINDOWEVENT_RESTORED);
    EXPECT_FALSE(m_input->isMinimised());
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    EXPECT_EQ(audio().callsOf("pauseMusic").size(), pauses + 1);
}

TEST_F(InputMapperTest, ALostRenderDeviceReloadsTheGraphics) {
    int posted = 0;
    // The fixture's address is the observer's key, which is what removeAllObservers takes at the
    // end.
    engine::NotificationCenter::getInstance()->addObserver(this, "event_come_to_foreground",
                                                           [&posted](engine::Ref*) { ++posted; });
    engine::Scene* scene = Director::getInstance()->getRunningScene();
    for (Uint32 type : {SDL_RENDER_DEVICE_RESET, SDL_RENDER_TARGETS_RESET}) {
        SDL_Event event;
        std::memset(&event, 0, sizeof event);
        event.type = type;
        send(event);
    }
    frame();
    EXPECT_EQ(posted, 2);
    // The same scene pointer means the reload happened in place, without replacing the running
    // scene.
    EXPECT_EQ(Director::getInstance()->getRunningScene(), scene);
    // The lambda holds a reference to the local counter, so it must be gone before this function
    // returns.
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(InputMapperTest, ClosingTheWindowEndsTheRun) {
    // Quitting is a flag on the mapper that can be read right after handle(), with no frame run.
    EXPECT_FALSE(m_input->quitRequested());
    SDL_Event event;
    std::memset(&event, 0, sizeof event);
    event.type = SDL_QUIT;
    send(event);
    EXPECT_TRUE(m_input->quitRequested());
}

}  // namespace
