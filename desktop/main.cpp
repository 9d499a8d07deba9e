// Engine demo: a sprite, a nine-slice box, a bitmap-font label and a moving action, in a window
// (or offscreen with --headless). The game replaces this with its own start-up.
//
//   brindlecaskorn [--headless] [--frames N] [--shot FILE.png]
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/EaseActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/files/FileUtils.h"
#include "engine/labels/LabelBMFont.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scale9Sprite.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/sdl/SdlOffscreenRenderer.h"
#include "engine/render/sdl/SdlWindowRenderer.h"

namespace {

std::string resourceDir(const char* argv0) {
    char* base = SDL_GetBasePath();
    std::string dir = base ? std::string(base) + "../resources" : std::string(argv0) + "/../../resources";
    SDL_free(base);
    return dir;
}

engine::Scene* buildScene() {
    using namespace engine;
    Scene* scene = Scene::create();
    scene->addChild(LayerColor::create(Color4B(30, 40, 60, 255)));

    if (Scale9Sprite* box = Scale9Sprite::create("button_frame.png", Rect(0, 0, 70, 44), Rect(10, 15, 50, 14))) {
        box->setPreferredSize(Size(420, 160));
        box->setPosition(Vec2(512, 380));
        scene->addChild(box);
    }
    if (LabelBMFont* label = LabelBMFont::create("Brindlecaskorn engine demo", "Font/VURUVA_2014.fnt")) {
        label->setPosition(Vec2(512, 380));
        scene->addChild(label);
    }
    if (Sprite* sprite = Sprite::create("nail.png")) {
        sprite->setScale(4.f);
        sprite->setPosition(Vec2(120, 160));
        sprite->runAction(RepeatForever::create(Sequence::create(
            {EaseInOut::create(MoveBy::create(2.f, Vec2(784, 0)), 2.f),
             EaseInOut::create(MoveBy::create(2.f, Vec2(-784, 0)), 2.f)})));
        sprite->runAction(RepeatForever::create(RotateBy::create(1.f, 360.f)));
        scene->addChild(sprite);
    }
    return scene;
}

}  // namespace

int main(int argc, char** argv) {
    bool headless = false;
    int frames = -1;
    std::string shot;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--headless")) {
            headless = true;
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::atoi(argv[++i]);
        } else if (!std::strcmp(argv[i], "--shot") && i + 1 < argc) {
            shot = argv[++i];
        } else {
            std::fprintf(stderr, "usage: %s [--headless] [--frames N] [--shot FILE.png]\n", argv[0]);
            return 2;
        }
    }
    if (headless && frames < 0) frames = 120;

    using namespace engine;
    FileUtils::getInstance()->setSearchPaths({resourceDir(argv[0])});
    Director* director = Director::getInstance();
    GLView* view = GLView::getShared();
    view->setFrameSize(1024, 614);
    director->setOpenGLView(view);

    SDL_Window* window = nullptr;
    if (headless) {
        director->setRenderer(SdlOffscreenRenderer::create(1024, 614));
    } else {
        SdlWindowRenderer::Options options;
        options.title = "Brindlecaskorn";
        auto renderer = SdlWindowRenderer::create(options);
        if (!renderer) return 1;
        window = renderer->getWindow();
        director->setRenderer(std::move(renderer));
    }
    director->runWithScene(buildScene());

    for (int frame = 0; frames < 0 || frame < frames; ++frame) {
        SDL_Event event;
        bool quit = false;
        while (window && SDL_PollEvent(&event))
            if (event.type == SDL_QUIT || (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_ESCAPE))
                quit = true;
        if (quit) break;
        director->mainLoop();
        if (window) SDL_Delay(16);
    }
    if (!shot.empty()) {
        auto* renderer = static_cast<SdlRenderer*>(director->getRenderer());
        if (!renderer->saveScreenshot(shot)) return 1;
    }
    director->reset();
    return 0;
}
