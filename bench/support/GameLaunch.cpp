/*
 * A GameLaunch sets up the process-wide engine state, enters the game through its native init
 * function and steps it with the native render function. Its constructor's order matters: folder,
 * paths, Java backend and preferences come first, then director, renderer, clock and seed, and the
 * game's start last. The destructor takes this down and restores the previous backend. Since the
 * state is shared by the process, one launch should be gone before the next is made.
 */
#include "bench/support/GameLaunch.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "bench/support/FrameBudget.h"
#include "engine/base/Log.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "frame/Utils.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/UIScene.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"

namespace bench {

using namespace engine;

LaunchOptions profileLaunch(std::function<void()> writeProfile, bool offscreen) {
    LaunchOptions launch;
    launch.writeProfile = std::move(writeProfile);
    launch.offscreen = offscreen;
    return launch;
}

GameLaunch::GameLaunch(const LaunchOptions& options) {
    // The variable must be set before SDL starts its video; the 0 keeps a value the user has set.
    if (options.offscreen) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data())) m_dataDir = pattern;
    if (options.prepareDataFolder) options.prepareDataFolder(m_dataDir);
    FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    FileUtils::getInstance()->setWritablePath(m_dataDir);
    // The desktop's Java side: a preference store in the data folder, so the profile keeps what
    // the game writes.
    platform::DesktopHostConfig host;
    host.writablePath = m_dataDir;
    // The call returns the backend it replaces, which is kept for the destructor.
    m_previousJava = platform::setJavaBackend(std::make_shared<platform::DesktopHost>(host));
    if (options.writeProfile) options.writeProfile();
    Director* director = Director::getInstance();
    director->reset();
    GLView::getShared()->reset();
    if (options.offscreen)
        director->setRenderer(SdlOffscreenRenderer::create(options.width, options.height));
    else
        director->setRenderer(std::make_unique<NullRenderer>());
    // The clock reads m_now through this object, so the director must drop it before the launch is
    // destroyed.
    director->setClock([this] { return m_now; });
    if (options.randomSeed) Utils::seedRandom(*options.randomSeed);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, options.width,
                                                                options.height);
    frames(options.framesAfterLaunch);
    if (options.closeLoginBonus) {
        // hub() gives null when the menu scene isn't running, and then there is no bonus to close.
        if (BackgroundLayer* layer = hub()) layer->hideLoginBonus();
        frames(options.framesAfterLoginBonus);
    }
}

GameLaunch::~GameLaunch() {
    Director* director = Director::getInstance();
    director->end();
    director->mainLoop();
    delete Application::getInstance();
    director->reset();
    GLView::getShared()->reset();
    setLogSink(nullptr);
    // The desktop host stays in place until the game is down, so calls made during teardown still
    // reach it.
    platform::setJavaBackend(m_previousJava);
    std::error_code ignored;
    std::filesystem::remove_all(m_dataDir, ignored);
}

void GameLaunch::frame() {
    // Time advances by 1/60 s per frame whatever the real speed: 90 frames put the clock at 1.5 s.
    m_now += FRAME_BUDGET;
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
}

void GameLaunch::frames(int count) {
    for (int i = 0; i < count; ++i)
        frame();
}

BackgroundLayer* GameLaunch::hub() const {
    auto* scene = dynamic_cast<UIScene*>(Director::getInstance()->getRunningScene());
    return scene ? scene->getHub() : nullptr;
}

}  // namespace bench
