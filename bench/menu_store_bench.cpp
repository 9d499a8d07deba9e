// The store page on the hub launched through the native entry points as the desktop runner does,
// against the 16.7 ms frame budget ("budget_percent"): building the page with each of its four
// tabs (the frame that opens the store pays for the page and its first tab), and frames of the
// Bank tab while the special offer runs, every row in sight with its animated bonus badge: still,
// and with the list dragged along so that all eight rows are made again as they come into sight.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

#include "data/DiscountManager.h"
#include "data/SaveKeys.h"
#include "data/SaveStore.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/base/RefPtr.h"
#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/ui/TableView.h"
#include "frame/Preferences.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/ShopBankLayer.h"
#include "menu/ShopLayer.h"
#include "menu/UIScene.h"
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

// The page made and its tab chosen, as the hub does when the store opens.
void BM_BuildStorePage(benchmark::State& state) {
    Hub menu;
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
    Hub menu;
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
