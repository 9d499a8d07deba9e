/*
 * Drives the game through its native entry points while a local peer plays the game server. SetUp
 * writes the settings and the profile, launch() starts the engine on them, and the tap, back and
 * settle helpers then push input and frames through the running hub. Network helpers script the
 * peer's answers, wait for a batch and list what was sent. Anything the launch reads must be
 * stored before launch() is called.
 */
#include "HubFixture.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/director/Director.h"
#include "engine/director/GLView.h"
#include "engine/nodes/Node.h"
#include "frame/Preferences.h"
#include "frame/Settings.h"
#include "jni/NativeEntryPoints.h"
#include "menu/BackgroundLayer.h"
#include "menu/UIScene.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"

namespace {
// The press and the release carry the same id, so they belong to one touch.
constexpr int TOUCH_ID = 0;

engine::Vec2 toView(const engine::Vec2& design) {
    return engine::GLView::getShared()->convertDesignToView(design);
}
}  // namespace

// The order matters: the base fixture comes first, the peer must run before its address is put in
// the settings, and the settings file must exist before it is loaded.
void HubFixture::SetUp() {
    LaunchFixture::SetUp();
    m_peer.start();
    Json settings = Json::object();
    settings[Settings::GAME_SERVER_URL] = m_peer.url();
    settings[Settings::GAME_SERVER_IP_URL] = m_peer.url();
    settings[Settings::GAME_SERVER_CONNECT_TIMEOUT_MS] = 2000;
    settings[Settings::GAME_SERVER_TIMEOUT_MS] = 3000;
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before load() reads it.
    std::ofstream(m_dataDir.file(Settings::FILE_NAME)) << settings.dump();
    Settings::getInstance()->load();
    // Both senders are singletons that outlive a single test, so they are reset here and again in
    // TearDown.
    CmdSender::getInstance()->reset();
    NetworkUpdater::getInstance()->reset();
    // A null tag becomes an empty one, giving "[] text", since adding a null pointer to a string
    // is undefined.
    engine::setLogSink([this](const char* tag, const std::string& line) {
        m_log.push_back(std::string("[") + (tag ? tag : "") + "] " + line);
    });
    seasonedProfile();
}

void HubFixture::TearDown() {
    CmdSender::getInstance()->reset();
    NetworkUpdater::getInstance()->reset();
    LaunchFixture::TearDown();
}

void HubFixture::setInt(const std::string& key, int value) {
    Preferences::getInstance()->setIntForKey(key, value);
}

void HubFixture::setBool(const std::string& key, bool value) {
    Preferences::getInstance()->setBoolForKey(key, value);
}

int HubFixture::getInt(const std::string& key, int fallback) {
    return Preferences::getInstance()->getIntForKey(key, fallback);
}

bool HubFixture::getBool(const std::string& key, bool fallback) {
    return Preferences::getInstance()->getBoolForKey(key, fallback);
}

// Adds to the profile SetUp has already written; it does not build one of its own.
void HubFixture::battleReadyProfile() {
    setInt("prefs_key_boss_count", 1);
    setBool("prefs_key_guide_battle", true);
    setBool("prefs_key_check_network_before_battle_guide", true);
    Preferences::getInstance()->setStringForKey("prefs_user_id", "1001");
}

BackgroundLayer* HubFixture::launch(float width, float height) {
    setFrameSize(width, height);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeInit(nullptr, nullptr, static_cast<jint>(width),
                                                                static_cast<jint>(height));
    BackgroundLayer* layer = runUntilHub();
    if (layer) settle();
    return layer;
}

// Looked up afresh on every call. The cast gives null when no scene runs or the running one is not
// a UIScene.
BackgroundLayer* HubFixture::hub() const {
    auto* scene = dynamic_cast<UIScene*>(engine::Director::getInstance()->getRunningScene());
    return scene ? scene->getHub() : nullptr;
}

// hub() is asked again on each turn because a frame may change the scene. Reaching the limit is
// not reported: the default allows 120 frames and the final one, then returns.
void HubFixture::settle(int max) {
    for (int i = 0; i < max && hub() && hub()->isSwitching(); ++i)
        frame();
    frame();
}

// The point is converted once, before the press, so the release lands on the same spot even if the
// frame between them moves the layout.
void HubFixture::tapAt(const engine::Vec2& design) {
    const engine::Vec2 p = toView(design);
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesBegin(nullptr, nullptr, TOUCH_ID, p.x, p.y);
    frame();
    Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeTouchesEnd(nullptr, nullptr, TOUCH_ID, p.x, p.y);
    frame();
}

// The assertion returns from this helper alone; the calling test records the failure and carries
// on.
void HubFixture::tap(const engine::Node* node) {
    ASSERT_NE(node, nullptr);
    tapAt(centreOf(node));
}

bool HubFixture::back() {
    const bool consumed = Java_com_varnholde_brindlecaskorn_EngineRenderer_nativeKeyDown(
                              nullptr, nullptr, ANDROID_KEYCODE_BACK) == JNI_TRUE;
    frame();
    return consumed;
}

// The centre is taken in the node's own space and then converted, so parents' positions and scales
// count. A 200 by 80 node starts from (100, 40).
engine::Vec2 HubFixture::centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2.f, size.height / 2.f));
}

// The map is captured by value because the responder runs long after this call returns. Results
// keep the order of the commands, a command without an entry gets the plain success, and an
// envelope without a command array gets an empty result list.
void HubFixture::answerWith(const std::map<std::string, Json>& fieldsByName) {
    m_peer.setResponder([fieldsByName](const Json& envelope) {
        Json results = Json::array();
        if (envelope.is_object() && envelope.contains("cmds") && envelope["cmds"].is_array()) {
            for (const Json& cmd : envelope["cmds"]) {
                const std::string name = cmd.value("cmd", "");
                Json result{{"cmd", name}, {"errno", 0}, {"error", ""}};
                if (auto it = fieldsByName.find(name); it != fieldsByName.end())
                    for (const auto& [key, value] : it->second.items())
                        result[key] = value;
                results.push_back(result);
            }
        }
        return testing_support::GameServerPeer::resultsReply(results);
    });
}

bool HubFixture::finishBatch() {
    // The limit exceeds the 2000 ms and 3000 ms timeouts set in SetUp, and the steady clock
    // ignores changes of the system time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    CmdSender* sender = CmdSender::getInstance();
    while (!sender->hasCompletedBatch()) {
        if (sender->isIdle()) {
            // A quick answer may have been handed over in the frame that sent it already.
            const std::size_t seen = m_peer.requests().size();
            // With 2 requests counted before and 3 now, an answer was already handed over and the
            // result is true. With 2 and 2 nothing new went out, and it is false.
            const bool handled = seen > m_answered;
            m_answered = seen;
            return handled;
        }
        if (std::chrono::steady_clock::now() > deadline) return false;
        // No frame runs while waiting, so the callbacks hold off until the frame() below.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    frame();
    m_answered = m_peer.requests().size();
    return true;
}

// An envelope without commands still adds an empty list, so positions match the peer's envelopes.
std::vector<std::vector<std::string>> HubFixture::sentCommands() {
    std::vector<std::vector<std::string>> out;
    for (const Json& envelope : m_peer.envelopes()) {
        std::vector<std::string> names;
        if (envelope.is_object() && envelope.contains("cmds"))
            for (const Json& cmd : envelope["cmds"])
                names.push_back(cmd.value("cmd", ""));
        out.push_back(names);
    }
    return out;
}

// The search covers the stored "[tag] text" form, so a tag can be looked for too.
bool HubFixture::logged(const std::string& text) const {
    return std::any_of(m_log.begin(), m_log.end(),
                       [&text](const std::string& line) { return line.find(text) != std::string::npos; });
}
