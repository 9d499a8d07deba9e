#pragma once

// Small objects the engine tests watch: they log what happens to them into a shared list.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nodes/Node.h"
#include "engine/render/null/NullRenderer.h"

namespace engine_probes {

using Log = std::vector<std::string>;

// A plain Ref that notes its destruction and its per-frame updates.
class TrackedRef : public engine::Ref {
public:
    TrackedRef(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}
    void update(float) override { m_log->push_back(m_name + ".update"); }

protected:
    ~TrackedRef() override { m_log->push_back(m_name + ".deleted"); }

private:
    Log* m_log;
    std::string m_name;
};

// A node that notes its lifecycle, its draws, its updates and its destruction.
class ProbeNode : public engine::Node {
public:
    ProbeNode(Log* log, std::string name) : m_log(log), m_name(std::move(name)) {}

    // Auto-released, like the engine's create().
    static ProbeNode* create(Log* log, const std::string& name) {
        auto* node = new ProbeNode(log, name);
        node->autorelease();
        return node;
    }

    void onEnter() override {
        m_log->push_back(m_name + ".enter");
        Node::onEnter();
    }
    void onExit() override {
        Node::onExit();
        m_log->push_back(m_name + ".exit");
    }
    void cleanup() override {
        m_log->push_back(m_name + ".cleanup");
        Node::cleanup();
    }
    void draw(engine::Renderer&, const engine::AffineTransform&) override {
        if (m_logDraws) m_log->push_back(m_name + ".draw");
    }
    void setLogDraws(bool logDraws) { m_logDraws = logDraws; }
    void update(float) override { m_log->push_back(m_name + ".update"); }
    void tick(float) { m_log->push_back(m_name + ".tick"); }

    const std::string& name() const { return m_name; }

protected:
    ~ProbeNode() override {
        if (m_log) m_log->push_back(m_name + ".deleted");
    }

private:
    Log* m_log;
    std::string m_name;
    bool m_logDraws = true;
};

// A null renderer that also notes clear and present.
class LoggingRenderer : public engine::NullRenderer {
public:
    explicit LoggingRenderer(Log* log) : m_log(log) {}
    void clear(const engine::Color4F& color) override {
        m_log->push_back("clear");
        NullRenderer::clear(color);
    }
    void present() override {
        m_log->push_back("present");
        NullRenderer::present();
    }

private:
    Log* m_log;
};

}  // namespace engine_probes
