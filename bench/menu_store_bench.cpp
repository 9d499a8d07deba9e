// The store page on the hub launched through the native entry points as the desktop runner does,
// against the 16.7 ms frame budget ("budget_percent"): building the page with each of its four
// tabs (the frame that opens the store pays for the page and its first tab), and frames of the
// Bank tab while the special offer runs, every row in sight with its animated bonus badge: still,
// and with the list dragged along so that all eight rows are made again as they come into sight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>

#include "bench/support/FrameBudget.h"
#include "bench/support/GameLaunch.h"
#include "data/DiscountManager.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/ui/TableView.h"
#include "frame/Preferences.h"
#include "menu/BackgroundLayer.h"
#include "menu/ShopBankLayer.h"
#include "menu/ShopLayer.h"

namespace {

using namespace engine;
using namespace bench;
using Clock = std::chrono::steady_clock;

// A returning player who has never paid (every Bank row carries its ad-free badge), with the
// special offer's window opened ten seconds ago.
void writeProfile() {
    Preferences* p = Preferences::getInstance();
    for (const char* key : {SaveKeys::GUIDE_EQUIP, SaveKeys::GUIDE_MISSION, SaveKeys::GUIDE_AMMO,
                            SaveKeys::GUIDE_BATTLE_INTRO, SaveKeys::DAILY_REWARD_ACHIEVED})
        p->setBoolForKey(key, true);
    p->setIntForKey(SaveKeys::LAST_YEAR, 9999);
    p->setIntForKey(SaveKeys::LEVEL, 10);
    SaveStore::setTime(SaveKeys::LAST_SPECIAL_TIME, static_cast<int64_t>(std::time(nullptr)) - 10);
    p->setBoolForKey(SaveKeys::LAST_SPECIAL_FINISHED, false);
}

// The page made and its tab chosen, as the hub does when the store opens.
void BM_BuildStorePage(benchmark::State& state) {
    GameLaunch menu(profileLaunch(writeProfile));
    if (!menu.hub()) {
        state.SkipWithError("the hub is not up");
        return;
    }
    const int tab = static_cast<int>(state.range(0));
    Clock::duration spent{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        RefPtr<ShopLayer> page(ShopLayer::create());
        if (page) {
            switch (tab) {
                case ShopLayer::SHOP_ITEM:
                    page->showItem();
                    break;
                case ShopLayer::SHOP_EXTRA:
                    page->extraCallback(nullptr);
                    break;
                case ShopLayer::SHOP_BANK:
                    page->showBank(true);
                    break;
                default:
                    page->vipCallback(nullptr);
                    break;
            }
        }
        spent += Clock::now() - start;
        if (!page || page->getCurrentTab() != tab) {
            state.SkipWithError("the page cannot be built");
            return;
        }
        page.reset();
        AutoreleasePool::getInstance()->clear();
    }
    setBudgetShare(state, spent);
}
BENCHMARK(BM_BuildStorePage)
    ->ArgName("tab")
    ->Arg(ShopLayer::SHOP_ITEM)
    ->Arg(ShopLayer::SHOP_EXTRA)
    ->Arg(ShopLayer::SHOP_BANK)
    ->Arg(ShopLayer::SHOP_VIP)
    ->Unit(benchmark::kMillisecond);

// range(0): 0 the list at rest, 1 the list dragged by 40 units a frame over its whole length.
void BM_BankFrameDuringTheOffer(benchmark::State& state) {
    GameLaunch menu(profileLaunch(writeProfile));
    BackgroundLayer* hub = menu.hub();
    if (!hub || !DiscountManager::getInstance()->isSpecialOfferOn()) {
        state.SkipWithError("the hub is not up, or the special offer does not run");
        return;
    }
    hub->switchToShop(true, true);
    for (int i = 0; i < 40; ++i)
        menu.frame();
    ShopLayer* page = hub->getShopLayer();
    ShopBankLayer* bank = page ? page->getBankLayer() : nullptr;
    if (!bank) {
        state.SkipWithError("the Bank tab is not up");
        return;
    }
    TableView* list = bank->getList();
    const bool scrolling = state.range(0) != 0;
    const float top = list->minContainerOffset().y;
    float y = top, step = 40.f;
    Clock::duration spent{};
    for (auto _ : state) {
        if (scrolling) {
            y += step;
            if (y > 0.f || y < top) {
                step = -step;
                y += 2.f * step;
            }
        }
        const Clock::time_point start = Clock::now();
        if (scrolling) list->setContentOffset(Vec2(0.f, y));
        menu.frame();
        spent += Clock::now() - start;
    }
    setBudgetShare(state, spent);
}
BENCHMARK(BM_BankFrameDuringTheOffer)->ArgName("scrolling")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
