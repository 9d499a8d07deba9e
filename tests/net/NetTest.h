#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/nodes/Scene.h"
#include "net/Cmd.h"
#include "peers/GameServerPeer.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/EngineTest.h"

class UIMessageBox;

// The real client against a local game server: a running scene with the layer routers, the
// game's per-frame updater (released layers, then the network dispatcher), a Java side that
// answers the device getters, a fresh "key" per call, the network test and the preference store,
// and settings that point the game-server endpoints at the peer with short time-outs.
class NetTest : public testing_support::EngineTest {
protected:
    using Json = testing_support::GameServerPeer::Json;

    void SetUp() override;
    void TearDown() override;

    // Settings over the defaults: the endpoints and any extra keys (a JSON object text).
    void useSettings(const std::string& onlineUrl, const std::string& ipUrl, const std::string& extra = "");
    static std::string closedUrl();

    // Waits (real time, bounded) until the batch in flight is done, without dispatching it.
    bool waitUntilDone();
    // Waits for the batch and runs the frame that dispatches it.
    bool finishBatch();

    // The topmost error box on the running scene, or null.
    UIMessageBox* errorBox() const;
    void backKey();
    // Taps the centre of the box's i-th button.
    void tapButton(UIMessageBox* box, std::size_t i);

    testing_support::GameServerPeer m_peer;
    std::shared_ptr<platform::RecordingJavaBackend> m_java;
    std::unique_ptr<platform::ScopedJavaBackend> m_javaScope;
    bool m_hasNetwork = true;
    int m_guids = 0;
    std::map<std::string, std::string> m_prefs;
    engine::Scene* m_scene = nullptr;

private:
    std::mutex m_mutex;
};

// A callback target that notes what reaches it.
class Probe : public engine::Ref {
public:
    // Held by the test: a frame's auto-release would end an auto-released one.
    static engine::RefPtr<Probe> make();

    void onCmd(Cmd* cmd);      // notes "cmd:<name>" and deletes the command
    void onFinal();            // notes "final"
    void onPing(bool answer);  // notes "ping:true" / "ping:false"

    std::vector<std::string> log;
    // Runs inside onCmd, before the command is deleted.
    std::function<void(Cmd*)> onRead;
};

// A command whose deletion is counted.
template <class C>
class Counted : public C {
public:
    explicit Counted(int* deleted) : m_deleted(deleted) {
        nlohmann::ordered_json input = nlohmann::ordered_json::object();
        input["cmd"] = this->getName();
        this->setInput(input);
    }
    ~Counted() override { ++*m_deleted; }

private:
    int* m_deleted;
};
