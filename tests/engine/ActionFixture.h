#pragma once

#include "Probes.h"
#include "engine/actions/Action.h"
#include "engine/director/Director.h"
#include "engine/nodes/Scene.h"
#include "support/EngineTest.h"

namespace engine_probes {

// A running scene with one node in it. `start` runs an action and plays the frame of its first
// step (t = 0); after that every `frame(dt)` moves the action on by dt.
class ActionTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(m_scene);
        m_node = static_cast<ProbeNode*>(makeNode("node"));
        frame();
        m_log.clear();
    }

    engine::Action* start(engine::Action* action, engine::Node* node = nullptr) {
        (node ? node : m_node)->runAction(action);
        frame(0.f);
        return action;
    }

    engine::Node* makeNode(const std::string& name) {
        ProbeNode* node = ProbeNode::create(&m_log, name);
        node->setLogDraws(false);
        m_scene->addChild(node);
        return node;
    }

    engine::Scene* m_scene = nullptr;
    ProbeNode* m_node = nullptr;
    Log m_log;
};

}  // namespace engine_probes
