// One frame of the first scene (the hub with its title and buttons), launched through the native
// entry points as the desktop runner does: with the null renderer (the game's and the engine's
// work only) and with the offscreen SDL renderer (drawing 1024 x 614 pixels as well).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/director/Application.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"
#include "engine/render/null/NullRenderer.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "jni/NativeEntryPoints.h"

namespace {

using namespace engine;

class MenuFixture {
public:
    explicit MenuFixture(std::unique_ptr<Renderer> renderer) {
        std::string pattern = (std::filesystem::temp_directory_path() / "bc-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data())) m_dataDir = pattern;
        FileUtils::getInstance()->setSearchPaths({BC_RESOURCE_DIR});
        FileUtils::getInstance()->setWritablePath(m_dataDir);
        Director* director = Director::getInstance();
        director->reset();
        GLView::getShared()->reset();
        director->setRenderer(std::move(renderer));
        director->setClock([this] { return m_now; });
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, 1024, 614);
        frame();
    }
    ~MenuFixture() {
        Director* director = Director::getInstance();
        director->end();
        director->mainLoop();
        delete Application::getInstance();
        director->reset();
        GLView::getShared()->reset();
        std::error_code ignored;
        std::filesystem::remove_all(m_dataDir, ignored);
    }
    void frame() {
        m_now += 1.0 / 60.0;
        Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeRender(nullptr, nullptr);
    }

private:
    double m_now = 0.0;
    std::string m_dataDir;
};

void BM_MenuFrameNullRenderer(benchmark::State& state) {
    MenuFixture menu(std::make_unique<NullRenderer>());
    for (auto _ : state)
        menu.frame();
}
BENCHMARK(BM_MenuFrameNullRenderer)->Unit(benchmark::kMicrosecond);

void BM_MenuFrameOffscreen(benchmark::State& state) {
    MenuFixture menu(SdlOffscreenRenderer::create(1024, 614));
    for (auto _ : state)
        menu.frame();
}
BENCHMARK(BM_MenuFrameOffscreen)->Unit(benchmark::kMicrosecond);

}  // namespace
