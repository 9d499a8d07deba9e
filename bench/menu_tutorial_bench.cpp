// The tutorial on the hub, launched through the native entry points as the desktop runner does,
// from the hub_profile writer's profile, each frame measured against the 16.7 ms budget
// ("budget_percent"): a hub frame with a menu tutorial step typing (panels, frame, blinking eyes,
// the growing label), drawn offscreen and with the null renderer; and the start of a story
// dialogue on the shipped dialog.dat (reading, parsing, the first step), which every dialogue
// player does once.
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "bench/support/HubProfileLaunch.h"
#include "menu/BackgroundLayer.h"
#include "menu/guide/DialogPlayer.h"
#include "menu/guide/GuideBaseLayer.h"

namespace {

using namespace engine;
using namespace bench;
using Clock = std::chrono::steady_clock;

// A step over the armoury's spotlight with the girl typing; a new one replaces it once its text is
// complete (outside the timing), so every measured frame types.
void menuStepTyping(benchmark::State& state, bool offscreen) {
    GameLaunch menu(hubProfileLaunch(offscreen));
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
    GameLaunch menu(hubProfileLaunch(false));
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
