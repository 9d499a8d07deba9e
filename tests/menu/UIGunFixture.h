#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/nodes/Scene.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

class UIGun;

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// Gun showcases over the generated pack: a profile on the desktop host in a fresh folder, the
// packaged tuning data, the sixteen gun atlases loaded for a running scene. Log lines are
// captured.
class UIGunFixture : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The stored upgrade level of a gun, as if earlier runs had bought it.
    static void storeLevel(int gunId, int level);
    static void setCash(int cash);

    // The showcase's base (its only child) and the base's child that shows a frame, or null.
    static engine::Sprite* baseOf(UIGun* gun);
    static engine::Sprite* childShowing(engine::Node* parent, const std::string& frame);
    // The centre of a sprite's content, in its parent's space, as part offsets count from it.
    static engine::Vec2 centreOf(engine::Sprite* sprite);

    bool logged(const std::string& text) const;

    testing_support::TempDir m_install;
    testing_support::TempDir m_writable;
    std::shared_ptr<platform::DesktopHost> m_host;
    engine::Scene* m_scene = nullptr;
    std::vector<std::string> m_log;

private:
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
};
