// Engine demo: a scene with a moving colour layer, run headless for a few seconds of frames.
#include <cstdio>

#include "engine/actions/CompositeActions.h"
#include "engine/actions/TransformActions.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/LayerColor.h"
#include "engine/nodes/Scene.h"

int main() {
    using namespace engine;
    Director* director = Director::getInstance();
    GLView* view = GLView::getShared();
    view->setFrameSize(1024, 614);
    director->setOpenGLView(view);
    double now = 0.0;
    director->setClock([&now] { return now; });

    Scene* scene = Scene::create();
    LayerColor* box = LayerColor::create(Color4B(200, 40, 40, 255), 100, 100);
    box->setPosition(Vec2(0, 257));
    scene->addChild(box);
    box->runAction(RepeatForever::create(
        Sequence::create({MoveBy::create(2.f, Vec2(924, 0)), MoveBy::create(2.f, Vec2(-924, 0))})));
    director->runWithScene(scene);

    for (int frame = 0; frame <= 240; ++frame) {
        director->mainLoop();
        now += 1.0 / 60.0;
        if (frame % 60 == 0) std::printf("frame %3d: box at x = %.1f\n", frame, box->getPositionX());
    }
    director->reset();
    return 0;
}
