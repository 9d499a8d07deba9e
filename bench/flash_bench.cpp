// The world map's marker animation: one frame's update of the most markers the map shows at once
// (six missions, the battle and the special marker), and loading the document, which the map
// does at every rebuild. Both are reported as a share of the 16.7 ms frame budget.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "bench/support/FrameBudget.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/files/FileUtils.h"
#include "flash/CreateAdapter.h"
#include "flash/Flash.h"
#include "flash/FlashInstance.h"
#include "flash/FlashLoader.h"
#include "frame/ResourceManager.h"

namespace {

using namespace bench;

constexpr const char* MARKER = "flash/mission.xml";
constexpr int MARKERS = 8;

void usePack() {
    engine::FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
    ResourceManager::getInstance()->loadPlist(nullptr, "Images/plist/ui_shared.plist",
                                              "Images/plist/ui_shared.png", true);
}

// Runs the body once per iteration and sets the share of the frame budget it took on average.
template <class Body>
void timeAgainstBudget(benchmark::State& state, Body body) {
    using Clock = std::chrono::steady_clock;
    Clock::duration spent{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        body();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
}

void BM_UpdateEightMarkers(benchmark::State& state) {
    usePack();
    std::unique_ptr<Flash> flash = FlashLoader().load(MARKER);
    if (!flash) {
        state.SkipWithError("the marker document did not load");
        return;
    }
    std::vector<std::unique_ptr<FlashInstance>> markers;
    for (int i = 0; i < MARKERS; ++i) {
        CreateAdapter adapter(static_cast<COLOR_TYPE>(i % 4));
        markers.push_back(flash->createInstance(&adapter));
    }
    engine::AutoreleasePool::getInstance()->clear();
    timeAgainstBudget(state, [&] {
        for (auto& marker : markers)
            marker->update(FRAME_BUDGET);
    });
    markers.clear();
}
BENCHMARK(BM_UpdateEightMarkers)->Unit(benchmark::kMicrosecond);

void BM_LoadMarkerDocument(benchmark::State& state) {
    usePack();
    timeAgainstBudget(state, [] {
        std::unique_ptr<Flash> flash = FlashLoader().load(MARKER);
        benchmark::DoNotOptimize(flash.get());
    });
}
BENCHMARK(BM_LoadMarkerDocument)->Unit(benchmark::kMicrosecond);

}  // namespace
