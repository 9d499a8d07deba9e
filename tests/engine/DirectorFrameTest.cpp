#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/director/AbstractUpdater.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ProbeNode : public Node {
public:
    explicit ProbeNode(std::vector<std::string>* log) : m_log(log) {}
    void update(float) override { m_log->push_back("update"); }

private:
    std::vector<std::string>* m_log;
};

class RecordingUpdater : public AbstractUpdater {
public:
    explicit RecordingUpdater(std::vector<std::string>* log) : m_log(log) {}
    void onEveryFrame(float dt) override {
        m_log->push_back(AutoreleasePool::getInstance()->size() == 0 ? "updater(pool drained)" : "updater");
        m_lastDt = dt;
    }
    float m_lastDt = -1.f;

private:
    std::vector<std::string>* m_log;
};

class DirectorFrameTest : public testing_support::EngineTest {};

TEST_F(DirectorFrameTest, UpdaterRunsAfterTheDrainAlsoWhilePaused) {
    std::vector<std::string> log;
    auto* probe = new ProbeNode(&log);
    probe->autorelease();
    Scene* scene = Scene::create();
    scene->addChild(probe);
    Director::getInstance()->runWithScene(scene);
    probe->scheduleUpdate();
    RecordingUpdater updater(&log);
    Director::getInstance()->registerUpdater(&updater);

    frame(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"updater(pool drained)"}));  // scene entered this frame
    log.clear();
    frame(0.25f);
    EXPECT_EQ(log, (std::vector<std::string>{"update", "updater(pool drained)"}));
    EXPECT_FLOAT_EQ(updater.m_lastDt, 0.25f);

    log.clear();
    Director::getInstance()->pause();
    frame();
    EXPECT_EQ(log, (std::vector<std::string>{"updater(pool drained)"}));
}

}  // namespace
