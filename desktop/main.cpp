// The desktop runner: the game in a window (or offscreen), driven through the same native entry
// points as the Java activity would use. See RunnerOptions for the command line.
#include <SDL.h>

#include <cstdio>
#include <memory>
#include <string>

#include "desktop/AccountStart.h"
#include "desktop/HostSetup.h"
#include "desktop/LocalGameServer.h"
#include "desktop/MainLoop.h"
#include "desktop/RepeatableRun.h"
#include "desktop/RunnerOptions.h"
#include "desktop/Script.h"
#include "engine/base/Clock.h"
#include "engine/director/Director.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/render/sdl/SdlWindowRenderer.h"
#include "jni/NativeEntryPoints.h"
#include "tools/localserver/LocalServer.h"

namespace {
constexpr const char* TITLE = "Brindlecaskorn";

// Gives exit code 2 for a run that ends before the main loop; after that the code comes from
// loop.run().
int fail(const std::string& message) {
    std::fprintf(stderr, "brindlecaskorn: %s\n", message.c_str());
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    RunnerOptions options;
    std::string error;
    if (!RunnerOptions::parse(argc, argv, options, error)) {
        // The usage text goes out first, so the error itself is the last thing on the terminal.
        std::fprintf(stderr, "%s", RunnerOptions::usage(argv[0]).c_str());
        return fail(error);
    }
    if (options.help) {
        std::printf("%s", RunnerOptions::usage(argv[0]).c_str());
        return 0;
    }
    Script script;
    // Parsed before any window, renderer or game state exists, so a malformed script ends the run
    // early.
    if (!options.scriptPath.empty() && !Script::load(options.scriptPath, script, error)) return fail(error);

    HostSetup::chooseAudioDriver(options.headless);
    const std::string dataDir = options.dataDir.empty() ? HostSetup::defaultDataDir() : options.dataDir;
    if (dataDir.empty()) return fail("no per-user data folder; give one with --data-dir");
    if (!HostSetup::install(dataDir, error)) return fail(error);

    engine::Director* director = engine::Director::getInstance();
    // A plain pointer for the main loop; the renderer itself is handed to the director. It has to
    // be taken before the std::move, which gives the object away. The window pointer stays null in
    // a headless run.
    engine::SdlRenderer* renderer = nullptr;
    SDL_Window* window = nullptr;
    if (options.headless) {
        auto offscreen = engine::SdlOffscreenRenderer::create(options.width, options.height);
        if (!offscreen) return fail("cannot make the offscreen renderer");
        renderer = offscreen.get();
        director->setRenderer(std::move(offscreen));
    } else {
        engine::SdlWindowRenderer::Options windowOptions;
        windowOptions.title = TITLE;
        windowOptions.width = options.width;
        windowOptions.height = options.height;
        windowOptions.vsync = false;  // the main loop paces the frames
        auto onScreen = engine::SdlWindowRenderer::create(windowOptions);
        if (!onScreen) return fail("cannot open a window (try --headless)");
        renderer = onScreen.get();
        window = onScreen->getWindow();
        director->setRenderer(std::move(onScreen));
    }

    MainLoop loop(*renderer, window, options.width, options.height);
    if (!options.scriptPath.empty()) loop.setScript(std::move(script));
    loop.setStore(HostSetup::store());
    // One wall clock for the game and the local server: headless it follows the frame clock from
    // a fixed instant; with a window it runs in real time, from --start-time when given.
    if (options.headless) {
        // The callback holds a reference to loop, a local of main, so it must not be called once
        // main has returned.
        RepeatableRun::startClock(options.startTimeGiven ? options.startTime : RepeatableRun::FIXED_START,
                                  [&loop] { return loop.getFrameTime(); });
    } else if (options.startTimeGiven) {
        // Read once and captured by value, so the callback counts from 0: launched at 12.5, a
        // steady clock of 15.0 gives 2.5 seconds.
        const double launched = engine::steadySeconds();
        RepeatableRun::startClock(options.startTime,
                                  [launched] { return engine::steadySeconds() - launched; });
    }
    // A given seed wins in both modes. A run with a window and no seed makes neither call.
    if (options.seeded)
        RepeatableRun::seed(options.seed);
    else if (options.headless)
        RepeatableRun::seedFromClock();
    // Up before the game starts, so its first batch finds it.
    std::unique_ptr<localserver::LocalServer> localServer;
    // Without this option the pointer stays null, and the reset() at the end does nothing.
    if (options.localServer) {
        LocalGameServer::BattleOptions battle;
        battle.loose = options.looseMatch;
        battle.bootstrap = options.bootstrap;
        localServer = LocalGameServer::start(dataDir, HostSetup::resourceDir(), battle);
    }

    // No Java virtual machine runs here, so the VM, environment and object arguments are null. The
    // order is the one Android uses: the library's load hook first, then the renderer's init with
    // the surface size.
    JNI_OnLoad(nullptr, nullptr);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, options.width,
                                                                options.height);
    AccountStart::run();
    const int code = loop.run();

    // The exit code is already saved, so the teardown cannot change it. The local server outlives
    // the main loop, just as it was started before the game.
    MainLoop::shutdown();
    localServer.reset();
    RepeatableRun::restore();
    // The director lets go of its renderer before SDL_Quit, because SDL windows and renderers have
    // to be destroyed while SDL is still up. The renderer and window pointers above must not be
    // used from here on.
    director->setRenderer(nullptr);
    HostSetup::uninstall();
    SDL_Quit();
    return code;
}
