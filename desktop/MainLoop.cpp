/*
 * Runs the game frame by frame: it takes input or script steps, calls the native render entry
 * point, then sleeps out the interval (with a window) or advances a virtual clock (headless).
 * Whether m_window is null decides the mode everywhere. The script player reaches the game through
 * the ScriptHost overrides, which pass touches and keys to the native entry points. setScript and
 * setStore belong before run, and shutdown after it.
 */
#include "desktop/MainLoop.h"

#include <chrono>
#include <cstdio>
#include <thread>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/input/TextInput.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "jni/NativeEntryPoints.h"
#include "net/CmdSender.h"
#include "net/RequestThreads.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/desktop/DesktopStore.h"

namespace {
// The longest sleep of one pass while minimised; an event ends it sooner.
constexpr Uint32 MINIMISED_WAIT_MS = 100;

engine::Director* director() {
    return engine::Director::getInstance();
}

// Script points are in design coordinates, while the native touch calls get view coordinates, so
// each touch method converts first.
engine::Vec2 toView(const engine::Vec2& designPoint) {
    return engine::GLView::getShared()->convertDesignToView(designPoint);
}
}  // namespace

MainLoop::MainLoop(engine::SdlRenderer& renderer, SDL_Window* window, int frameWidth, int frameHeight)
    : m_renderer(renderer), m_window(window) {
    if (m_window) {
        m_input = std::make_unique<InputMapper>(frameWidth, frameHeight);
    } else {
        // The clock holds `this`, so the loop has to outlive the director's use of it.
        director()->setClock([this] { return getFrameTime(); });
    }
}

void MainLoop::setScript(Script script) {
    // ScriptHost is a private base, so the conversion has to be made here, inside the class;
    // make_unique would have no access to it.
    ScriptHost& host = *this;
    m_script = std::make_unique<ScriptPlayer>(std::move(script), host);
}

int MainLoop::run() {
    while (!director()->hasEnded()) {
        // Taken before the events and the script step, so that their time counts towards the
        // frame's interval too.
        const Uint64 frameStart = SDL_GetPerformanceCounter();
        if (!pollEvents()) break;
        if (m_script) {
            const ScriptPlayer::Result result = m_script->beforeFrame();
            if (result == ScriptPlayer::Result::FAILED) {
                std::fprintf(stderr, "script: %s\n", m_script->getError().c_str());
                return 1;
            }
            // A quit step ends the run in both modes; a script that merely runs out ends it only
            // when headless and leaves a window open for play.
            if (result == ScriptPlayer::Result::QUIT) break;
            if (result == ScriptPlayer::Result::FINISHED && !m_window) break;
        }
        if (m_input && m_input->isMinimised()) {
            // With a null event SDL leaves what arrived in the queue, so the next pollEvents still
            // handles it, the window's restoring included.
            SDL_WaitEventTimeout(nullptr, MINIMISED_WAIT_MS);
            continue;
        }
        // The answers the store gives meanwhile reach the game in this frame's hand-over.
        if (!m_window && m_store) m_store->awaitAnswers();
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
        // The headless clock moves after the frame, so the first frame sees 0. At an interval of
        // 1/60 s, 60 frames make one second however long they took to draw.
        if (m_window)
            waitForNextFrame(frameStart);
        else
            m_virtualTime.store(getFrameTime() + director()->getAnimationInterval(),
                                std::memory_order_release);
    }
    // The game closes itself, as on a phone, on a refused game.dat or a box that ends the game.
    if (director()->hasEnded() || director()->isPurgeRequested()) {
        // Reached after a break as well, so a game that ended in the same pass as a quit step or a
        // closed window still gives this code and not 0. A failed script has returned 1 before.
        std::fprintf(stderr, "brindlecaskorn: the game ended itself (its log tells why)\n");
        return EXIT_GAME_ENDED;
    }
    return 0;
}

bool MainLoop::pollEvents() {
    if (!m_input) return true;
    SDL_Event event;
    // Empties the queue before asking about quitting, so events that arrive in a burst don't lag
    // behind by a frame each.
    while (SDL_PollEvent(&event))
        m_input->handle(event);
    return !m_input->quitRequested();
}

void MainLoop::waitForNextFrame(Uint64 frameStart) const {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / frequency;
    // With an interval of 16.67 ms and 5 ms used, 11.67 ms are left and SDL_Delay gets 11, the
    // fraction being cut. A frame that overran gets no delay, and its excess is not taken off the
    // next one.
    const double left = director()->getAnimationInterval() - elapsed;
    if (left > 0.0) SDL_Delay(static_cast<Uint32>(left * 1000.0));
}

void MainLoop::shutdown() {
    engine::Director* d = director();
    if (!d->hasEnded()) {
        // The end is carried out by a pass of the main loop, and run has stopped making them, so
        // one more is made here. A director that has already ended gets neither call.
        d->end();
        d->mainLoop();  // ends the scenes
    }
    delete engine::Application::getInstance();
}

void MainLoop::touchDown(int id, const engine::Vec2& point) {
    const engine::Vec2 view = toView(point);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(nullptr, nullptr, id, view.x, view.y);
}

void MainLoop::touchMove(int id, const engine::Vec2& point) {
    const engine::Vec2 view = toView(point);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesMove(nullptr, nullptr, id, view.x, view.y);
}

void MainLoop::touchUp(int id, const engine::Vec2& point) {
    const engine::Vec2 view = toView(point);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesEnd(nullptr, nullptr, id, view.x, view.y);
}

void MainLoop::backKey() {
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(nullptr, nullptr, ANDROID_KEYCODE_BACK);
}

// Has no way to fail the step: without a store the script logs the line and goes on.
void MainLoop::storeOutcome(bool complete) {
    if (!m_store) {
        std::fprintf(stderr, "script: there is no desktop store to set\n");
        return;
    }
    m_store->setOutcome(complete ? platform::DesktopStore::Outcome::COMPLETE
                                 : platform::DesktopStore::Outcome::CANCEL);
}

bool MainLoop::screenshot(const std::string& file, std::string& error) {
    if (director()->getFrameCount() == 0) {
        error = "no frame has been drawn yet for \"" + file + "\" (wait 1 first)";
        return false;
    }
    if (!m_renderer.saveScreenshot(file)) {
        error = "cannot write the screenshot \"" + file + "\"";
        return false;
    }
    return true;
}

bool MainLoop::typeText(const std::string& text, std::string& error) {
    // The whole text goes in with one call, not key by key.
    engine::TextInput* input = engine::TextInput::getInstance();
    if (!input->isActive()) {
        error = "no text field is open to type \"" + text + "\" into (tap one first)";
        return false;
    }
    input->insertText(text);
    return true;
}

// A batch whose worker has finished waits for the next frame, which hands it to its callbacks;
// only one still on its way holds the frames back. So does a purchase the desktop store has not
// reported yet: its report too is handed to the game in the next frame.
bool MainLoop::settle(std::string& error) {
    // The steady clock keeps the limit in real time: the virtual clock stands still here, as no
    // frame is drawn while this waits.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(SETTLE_LIMIT_SECONDS);
    // Null when the backend is of another kind; purchases then don't count as busy. The store
    // asked is the backend's, not m_store.
    const std::shared_ptr<platform::DesktopHost> host =
        std::dynamic_pointer_cast<platform::DesktopHost>(platform::getJavaBackend());
    const auto busy = [&host] {
        const CmdSender* sender = CmdSender::getInstance();
        const bool batch = !sender->isIdle() && !sender->hasCompletedBatch();
        const bool purchase = host && host->store().isAnswering();
        return batch || purchase || RequestThreads::getInstance()->running() > 0;
    };
    // With nothing in flight this returns true at once, without sleeping.
    while (busy()) {
        if (std::chrono::steady_clock::now() > deadline) {
            error = "the server requests and purchases in flight did not end within " +
                    std::to_string(SETTLE_LIMIT_SECONDS) + " s";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
