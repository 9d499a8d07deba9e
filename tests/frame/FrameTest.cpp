/*
 * Runs the game's touch and key routers on a live engine, feeds them simulated input and supplies
 * a button that records its callbacks. The touch helpers enter at the engine's own touch
 * dispatcher, so a simulated finger takes the route through LayerTouchDispatcher down to the
 * layers. Layers closed during a frame are let go by the updater hook, so a test has to run
 * frame() before it can expect them to be gone.
 */
#include "FrameTest.h"

#include "engine/director/Director.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "frame/LayerKeyDispatcher.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/SignalDispatcher.h"
#include "frame/UILayerManager.h"

using namespace engine;

void FrameTest::LayerReleaser::onEveryFrame(float) {
    UILayerManager::getInstance()->clearRemovedLayers();
}

void FrameTest::SetUp() {
    EngineTest::SetUp();
    LayerTouchDispatcher::getInstance()->registerTouch();
    LayerKeyDispatcher::getInstance()->registerUIKeyDispatcher();
    Director::getInstance()->registerUpdater(&m_releaser);
    m_scene = Scene::create();
    Director::getInstance()->runWithScene(m_scene);
    frame();
}

void FrameTest::TearDown() {
    SignalDispatcher::destroyInstance();
    Director::getInstance()->reset();
    // A layer that was created but never added to a scene is held by this stack alone, so without
    // the clean it would live on into the next test.
    UILayerManager::getInstance()->clean();
    LayerTouchDispatcher::getInstance()->unregisterTouch();
    EngineTest::TearDown();
}

void FrameTest::touchDown(int id, float x, float y) {
    Director::getInstance()->getTouchDispatcher()->touchBeganAt(id, Vec2(x, y));
}
void FrameTest::touchMove(int id, float x, float y) {
    Director::getInstance()->getTouchDispatcher()->touchMovedAt(id, Vec2(x, y));
}
void FrameTest::touchUp(int id, float x, float y) {
    Director::getInstance()->getTouchDispatcher()->touchEndedAt(id, Vec2(x, y));
}
void FrameTest::touchCancel(int id, float x, float y) {
    Director::getInstance()->getTouchDispatcher()->touchCancelledAt(id, Vec2(x, y));
}
void FrameTest::tap(float x, float y, int id) {
    touchDown(id, x, y);
    touchUp(id, x, y);
}
void FrameTest::backKey() {
    Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(KeyCode::BACK);
}

ProbeButton* ProbeButton::create(std::vector<std::string>* log, const std::string& name, float width,
                                 float height) {
    auto* button = new ProbeButton();
    button->m_log = log;
    button->m_name = name;
    button->init();
    // Set after init(), so the requested size stands whatever init() does.
    button->setContentSize(Size(width, height));
    button->autorelease();
    return button;
}

void ProbeButton::selected() {
    MenuItem::selected();
    m_log->push_back(m_name + " selected");
}

void ProbeButton::unselected() {
    MenuItem::unselected();
    m_log->push_back(m_name + " unselected");
}

void ProbeButton::activate() {
    // Logged before the callback runs, so entries that onActivate adds come after this one.
    m_log->push_back(m_name + " activated");
    if (onActivate) onActivate();
}
