// The tutorial on the hub, launched through the native entry points as the desktop runner does,
// from the hub_profile writer's profile, each frame measured against the 16.7 ms budget
// ("budget_percent"): a hub frame with a menu tutorial step typing (panels, frame, blinking eyes,
// the growing label), drawn offscreen and with the null renderer; and the start of a story
// dialogue on the shipped dialog.dat (reading, parsing, the first step), which every dialogue
// player does once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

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
#include "menu/guide/DialogPlayer.h"
#include "menu/guide/GuideBaseLayer.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"
#include "tools/hubprofile/HubProfile.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double FRAME_BUDGET = 1.0 / 60.0;

void setBudgetShare(benchmark::State& state, Clock::duration spent) {
    const double seconds =
        std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    state.counters["budget_percent"] = seconds / FRAME_BUDGET * 100.0;
}

class HubFixture {
public:
    explicit HubFixture(bool offscreen) {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        std::string error;
        hubprofile::HubProfile::write(m_dataDir, hubprofile::HubProfile::today(), error);
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        platform::DesktopHostConfig config;
        config.writablePath = m_dataDir;
        m_previousJava = platform::setJavaBackend(std::make_shared<platform::DesktopHost>(config));
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        if (offscreen)
            director->setRenderer(SdlOffscreenRenderer::create(1024, 614));
        else
            director->setRenderer(std::make_unique<NullRenderer>());
        director->setClock([this] { return m_now; });
        Utils::seedRandom(7);
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        // The cover's preloading and the hub's entry; the login bonus it offers is closed.
        for (int i = 0; i < 90; ++i)
            frame();
        if (BackgroundLayer* layer = hub()) layer->hideLoginBonus();
        for (int i = 0; i < 30; ++i)
            frame();
    }
    ~HubFixture() {
        Director* director = Director::getInstance();
        director->end();
        director->mainLoop();
        delete Application::getInstance();
        director->reset();
        director->setRenderer(nullptr);
        GLView::getShared()->reset();
        platform::setJavaBackend(m_previousJava);
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
    void frame() {
        m_now += FRAME_BUDGET;
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i)
            frame();
    }
    BackgroundLayer* hub() const {
        auto* scene = dynamic_cast<UIScene*>(Director::getInstance()->getRunningScene());
        return scene ? scene->getHub() : nullptr;
    }

private:
    double m_now = 0.0;
    std::string m_dataDir;
    std::shared_ptr<platform::JavaBackend> m_previousJava;
};

// A step over the armoury's spotlight with the girl typing; a new one replaces it once its text is
// complete (outside the timing), so every measured frame types.
void menuStepTyping(benchmark::State& state, bool offscreen) {
    HubFixture menu(offscreen);
    BackgroundLayer* layer = menu.hub();
    if (!layer) {
        state.SkipWithError("no hub");
        return;
    }
    layer->showGuide(nullptr, GT_AMMO);
    menu.frames(20);
    Clock::duration spent{};
    for (auto _ : state) {
        GuideBaseLayer* step = layer->getCurrentGuide();
        if (!step || !step->isTyping()) {
            state.PauseTiming();
            layer->showGuide(nullptr, GT_AMMO);
            state.ResumeTiming();
        }
        const auto begin = Clock::now();
        menu.frame();
        spent += Clock::now() - begin;
    }
    setBudgetShare(state, spent);
}

void dialogueStart(benchmark::State& state) {
    HubFixture menu(false);
    BackgroundLayer* layer = menu.hub();
    if (!layer) {
        state.SkipWithError("no hub");
        return;
    }
    Clock::duration spent{};
    for (auto _ : state) {
        DialogPlayer* player = DialogPlayer::create();
        layer->addChild(player, 100);
        const auto begin = Clock::now();
        player->start(10, nullptr, nullptr);
        spent += Clock::now() - begin;
        state.PauseTiming();
        player->removeFromParent();
        state.ResumeTiming();
    }
    setBudgetShare(state, spent);
}

}  // namespace

BENCHMARK_CAPTURE(menuStepTyping, offscreen, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(menuStepTyping, null_renderer, false)->Unit(benchmark::kMicrosecond);
BENCHMARK(dialogueStart)->Unit(benchmark::kMicrosecond);
