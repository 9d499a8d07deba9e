// The armoury and the loadout, on the hub launched through the native entry points as the desktop
// runner does, against the 16.7 ms frame budget ("budget_percent"): building the weapon panel
// (sixteen showcases, the list's cells, the stat bars) and the loadout screen (gun boxes, buffs,
// slots, armour), each what the frame that opens it pays; and a frame of the weapon panel while
// its gun list scrolls (the cells coming into sight are made with their showcases).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "data/SaveKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/null/NullRenderer.h"
#include "frame/Preferences.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/EquipLayer.h"
#include "menu/UIScene.h"
#include "menu/WeaponLayer.h"
#include "platform/JavaBackend.h"
#include "platform/desktop/DesktopHost.h"

namespace {

using namespace engine;
using Clock = std::chrono::steady_clock;

constexpr double FRAME_BUDGET = 1.0 / 60.0;

void setBudgetShare(benchmark::State& state, Clock::duration spent) {
    const double seconds =
        std::chrono::duration<double>(spent).count() / static_cast<double>(state.iterations());
    state.counters["budget_percent"] = seconds / FRAME_BUDGET * 100.0;
}

// A returning player who owns every gun, with buffs in stock and two loadout guns.
void writeProfile() {
    Preferences* p = Preferences::getInstance();
    for (const char* key :
         {SaveKeys::GUIDE_EQUIP, SaveKeys::GUIDE_MISSION, SaveKeys::GUIDE_AMMO, SaveKeys::GUIDE_BATTLE_INTRO,
          SaveKeys::DAILY_REWARD_ACHIEVED, SaveKeys::SECOND_GUN_UNLOCKED})
        p->setBoolForKey(key, true);
    p->setIntForKey(SaveKeys::LAST_YEAR, 9999);
    p->setIntForKey(SaveKeys::LEVEL, 10);
    char key[64];
    for (int id = 1; id <= 16; ++id) {
        std::snprintf(key, sizeof key, SaveKeys::GUN_UNLOCKED_N, id);
        p->setBoolForKey(key, true);
        std::snprintf(key, sizeof key, SaveKeys::GUN_LEVEL_N, id);
        p->setIntForKey(key, id % 4);
    }
    for (int buff = 0; buff < 8; ++buff) {
        std::snprintf(key, sizeof key, SaveKeys::BUFF_N, buff);
        p->setIntForKey(key, 3);
    }
    p->setIntForKey("prefs_key_selected_gun_index_1", 7);
}

class Hub {
public:
    Hub() {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        platform::DesktopHostConfig config;
        config.writablePath = m_dataDir;
        m_previousJava = platform::setJavaBackend(std::make_shared<platform::DesktopHost>(config));
        writeProfile();
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        director->setRenderer(std::make_unique<NullRenderer>());
        director->setClock([this] { return m_now; });
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        for (int i = 0; i < 90; ++i)
            frame();
    }
    ~Hub() {
        Director* director = Director::getInstance();
        director->end();
        director->mainLoop();
        delete Application::getInstance();
        director->reset();
        GLView::getShared()->reset();
        platform::setJavaBackend(m_previousJava);
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
    void frame() {
        m_now += FRAME_BUDGET;
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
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

template <class Panel>
void buildPanel(benchmark::State& state) {
    Hub menu;
    if (!menu.hub()) {
        state.SkipWithError("the hub is not up");
        return;
    }
    Clock::duration spent{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        RefPtr<Panel> panel(Panel::create());
        spent += Clock::now() - start;
        if (!panel) {
            state.SkipWithError("the panel cannot be built");
            return;
        }
        panel.reset();
        AutoreleasePool::getInstance()->clear();
    }
    setBudgetShare(state, spent);
}

void BM_BuildWeaponPanel(benchmark::State& state) {
    buildPanel<WeaponLayer>(state);
}
BENCHMARK(BM_BuildWeaponPanel)->Unit(benchmark::kMillisecond);

void BM_BuildLoadout(benchmark::State& state) {
    buildPanel<EquipLayer>(state);
}
BENCHMARK(BM_BuildLoadout)->Unit(benchmark::kMillisecond);

// The list dragged along by 40 units a frame, back and forth over its whole length.
void BM_WeaponListScrollFrame(benchmark::State& state) {
    Hub menu;
    BackgroundLayer* hub = menu.hub();
    if (!hub) {
        state.SkipWithError("the hub is not up");
        return;
    }
    hub->switchToWeapon(0);
    for (int i = 0; i < 40; ++i)
        menu.frame();
    WeaponLayer* weapon = hub->getWeaponLayer();
    if (!weapon) {
        state.SkipWithError("the weapon panel is not up");
        return;
    }
    TableView* list = weapon->getGunList();
    const float end = list->minContainerOffset().x;
    float x = 0.f, step = -40.f;
    Clock::duration spent{};
    for (auto _ : state) {
        x += step;
        if (x < end || x > 0.f) {
            step = -step;
            x += 2.f * step;
        }
        const Clock::time_point start = Clock::now();
        list->setContentOffset(Vec2(x, 0.f));
        menu.frame();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
}
BENCHMARK(BM_WeaponListScrollFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
