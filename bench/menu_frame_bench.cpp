// The menu hub, launched through the native entry points as the desktop runner does, on a map with
// the most it shows at once: six missions, the battle and the special marker (eight animated
// markers), the clouds, the emitters of area 3 and both bars. Measured against the 16.7 ms frame
// budget ("budget_percent"): one frame of the hub (updates, then the visit, with the null renderer
// and with the offscreen SDL renderer), a rebuild of the map (what every closing full panel
// costs), and the slowest of the files the menu scene preloads one per frame.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "battle/MissionManager.h"
#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "data/SaveKeys.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/TextureCache.h"
#include "frame/Preferences.h"
#include "frame/ResourceManager.h"
#include "menu/BackgroundLayer.h"

namespace {

using namespace engine;
using namespace bench;
using Clock = std::chrono::steady_clock;

// A returning player in the last area with six missions on the map and the special marker.
void writeProfile() {
    Preferences* p = Preferences::getInstance();
    for (const char* key :
         {SaveKeys::GUIDE_EQUIP, SaveKeys::GUIDE_MISSION, SaveKeys::GUIDE_AMMO, SaveKeys::GUIDE_BATTLE_INTRO,
          SaveKeys::DAILY_REWARD_ACHIEVED, SaveKeys::GUIDE_BATTLE, SaveKeys::SECOND_AREA_DIALOG,
          SaveKeys::THIRD_AREA_DIALOG, SaveKeys::FOURTH_AREA_DIALOG})
        p->setBoolForKey(key, true);
    p->setIntForKey(SaveKeys::LAST_YEAR, 9999);
    p->setIntForKey(SaveKeys::MISSION_COUNT, 240);
    p->setIntForKey(MissionManager::KEY_GAME_MISSION_AREA, 3);
    p->setBoolForKey(MissionManager::KEY_MISSION_FIRST, false);
    p->setIntForKey(MissionManager::KEY_STAGE, 1);
    p->setIntForKey(MissionManager::KEY_STAGE_MIN, 1);
    p->setIntForKey(MissionManager::KEY_STAGE_MAX, 300);
    char key[96];
    for (int slot = 0; slot < MissionManager::SLOT_COUNT; ++slot) {
        const std::pair<const char*, int> fields[] = {
            {MissionManager::KEY_TYPE_N, slot % 2},       {MissionManager::KEY_LEVEL_N, 200 + slot},
            {MissionManager::KEY_TYPE_LEVEL_N, 1},        {MissionManager::KEY_STAGE_N, 1},
            {MissionManager::KEY_SCENE_TYPE_N, slot},     {MissionManager::KEY_POSITION_INDEX_N, slot},
            {MissionManager::KEY_DIFFICULTY_N, slot % 4}, {MissionManager::KEY_INDEX_N, slot},
        };
        for (const auto& [format, value] : fields) {
            std::snprintf(key, sizeof key, format, slot);
            p->setIntForKey(key, value);
        }
    }
}

// The game launched on that profile; the cover's preloading, the hub's first moves.
class MenuFixture : public GameLaunch {
public:
    explicit MenuFixture(bool offscreen) : GameLaunch(profileLaunch(writeProfile, offscreen)) {}
    // The map as the benchmark wants it, else the reason it is not.
    std::string check() const {
        BackgroundLayer* layer = hub();
        if (!layer || !layer->isBackgroundOn()) return "the hub or its map is not up";
        if (layer->getMarkerInstanceCount() != 8) return "the map does not show eight markers";
        return "";
    }
};

void hubFrame(benchmark::State& state, bool offscreen) {
    MenuFixture menu(offscreen);
    if (const std::string problem = menu.check(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    Clock::duration spent{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        menu.frame();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
}

void BM_HubFrameNullRenderer(benchmark::State& state) {
    hubFrame(state, false);
}
BENCHMARK(BM_HubFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_HubFrameOffscreen(benchmark::State& state) {
    hubFrame(state, true);
}
BENCHMARK(BM_HubFrameOffscreen)->Unit(benchmark::kMicrosecond);

// The map dropped and built again: its tiles (released with it), the marker document and its
// instances, the emitters, the clouds, the lockers.
void BM_MapRebuild(benchmark::State& state) {
    MenuFixture menu(false);
    if (const std::string problem = menu.check(); !problem.empty()) {
        state.SkipWithError(problem.c_str());
        return;
    }
    BackgroundLayer* layer = menu.hub();
    Clock::duration spent{};
    for (auto _ : state) {
        layer->hideBackground();
        const Clock::time_point start = Clock::now();
        layer->createBackground();
        spent += Clock::now() - start;
        AutoreleasePool::getInstance()->clear();
    }
    setBudgetShare(state, spent);
}
BENCHMARK(BM_MapRebuild)->Unit(benchmark::kMillisecond);

// Each of the 29 files the start-up cover loads, dropped from the caches and loaded again as the
// cover loads it; the slowest one's mean, named in the label.
void BM_SlowestPreloadedFile(benchmark::State& state) {
    FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    std::vector<std::string> sheets;
    char name[64];
    for (int i = 1; i <= 16; ++i) {
        std::snprintf(name, sizeof name, "Images/ui_gun/gun_%02d", i);
        sheets.emplace_back(name);
    }
    for (int i = 1; i <= 5; ++i) {
        std::snprintf(name, sizeof name, "Images/plist/ui_common_%02d", i);
        sheets.emplace_back(name);
    }
    sheets.emplace_back("Images/plist/ui_shared");
    std::vector<std::string> pictures;
    for (int i = 1; i <= 6; ++i) {
        std::snprintf(name, sizeof name, "Images/ui/ui_bg%02d.jpg", i);
        pictures.emplace_back(name);
    }
    pictures.emplace_back("Images/ui/layer_bg.jpg");
    std::vector<Clock::duration> spent(sheets.size() + pictures.size());
    TextureCache* textures = TextureCache::getInstance();
    SpriteFrameCache* frames = SpriteFrameCache::getInstance();
    for (auto _ : state) {
        for (std::size_t i = 0; i < sheets.size(); ++i) {
            frames->removeSpriteFramesFromFile(sheets[i] + ".plist");
            textures->removeTextureForKey(sheets[i] + ".png");
            const Clock::time_point start = Clock::now();
            ResourceManager::getInstance()->loadPlist(nullptr, sheets[i] + ".plist", sheets[i] + ".png",
                                                      true);
            spent[i] += Clock::now() - start;
        }
        for (std::size_t i = 0; i < pictures.size(); ++i) {
            textures->removeTextureForKey(pictures[i]);
            const Clock::time_point start = Clock::now();
            textures->addImage(pictures[i]);
            spent[sheets.size() + i] += Clock::now() - start;
        }
        AutoreleasePool::getInstance()->clear();
    }
    std::size_t slowest = 0;
    for (std::size_t i = 1; i < spent.size(); ++i)
        if (spent[i] > spent[slowest]) slowest = i;
    state.SetLabel(slowest < sheets.size() ? sheets[slowest] : pictures[slowest - sheets.size()]);
    setBudgetShare(state, spent[slowest]);
    frames->removeSpriteFrames();
    textures->removeAllTextures();
    ResourceManager::getInstance()->reset();
}
BENCHMARK(BM_SlowestPreloadedFile)->Unit(benchmark::kMillisecond);

}  // namespace
