/*
 * Runs network code against a local HTTP peer and a scripted Java side, while a real director,
 * scene and dispatchers handle frames, keys and touches. Set-up builds the engine first, then
 * installs the Java answers, and only then starts the peer, points the settings at it and resets
 * the senders. A test starts a batch, waits for its completion and runs a frame, then looks at the
 * scene or at the order of callbacks noted by the probe. The preference map, network flag and GUID
 * counter live in the fixture, and the Java answers read them at call time.
 */
#include "NetTest.h"

#include <chrono>
#include <thread>

#include "engine/director/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/input/KeypadDispatcher.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/MenuItem.h"
#include "frame/LayerKeyDispatcher.h"
#include "frame/LayerTouchDispatcher.h"
#include "frame/ResourceManager.h"
#include "frame/Settings.h"
#include "frame/UILayerManager.h"
#include "frame/Updater.h"
#include "net/CmdSender.h"
#include "net/NetworkUpdater.h"
#include "net/RespHandler.h"
#include "net/boxes/UIMessageBox.h"
#include "net/platform/JniUtils.h"

using platform::JavaArgs;
using platform::JavaValue;

namespace {
constexpr const char* ACTIVITY = JniUtils::ACTIVITY_CLASS_NAME;
constexpr const char* PREFS = "com/mirel/framework/PreferencesHelper";
// JNI signature of a method that takes nothing and returns a string; even the version code and the
// network state travel as text.
constexpr const char* TEXT = "()Ljava/lang/String;";
}  // namespace

void NetTest::SetUp() {
    EngineTest::SetUp();
    engine::FileUtils::getInstance()->addSearchPath(BC_RESOURCE_DIR);
    LayerTouchDispatcher::getInstance()->registerTouch();
    LayerKeyDispatcher::getInstance()->registerUIKeyDispatcher();
    engine::Director::getInstance()->registerUpdater(Updater::getInstance());
    m_scene = engine::Scene::create();
    engine::Director::getInstance()->runWithScene(m_scene);
    frame();

    m_java = std::make_shared<platform::RecordingJavaBackend>();
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_GET_APP_VERSION_CODE_METHOD_NAME, TEXT, JavaValue("17"));
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_GET_DEVICE_ID_METHOD_NAME, TEXT, JavaValue("dev-1"));
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_GET_DEVICE_TYPE_METHOD_NAME, TEXT, JavaValue("Pixel"));
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_GET_OS_VERSION_METHOD_NAME, TEXT, JavaValue("13"));
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_GET_LOCALE_METHOD_NAME, TEXT, JavaValue("en_US"));
    // Evaluated at each call, so a test can switch m_hasNetwork halfway through.
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_HAS_NETWORK_METHOD_NAME, TEXT,
                   [this](const JavaArgs&) { return JavaValue(m_hasNetwork ? "true" : "false"); });
    // The counter goes up before it is used, so successive requests get different ids: after
    // guid-1 comes guid-2.
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_GET_NEW_GUID_METHOD_NAME, TEXT,
                   [this](const JavaArgs&) { return JavaValue("guid-" + std::to_string(++m_guids)); });
    m_java->answer(ACTIVITY, JniUtils::ACTIVITY_DOWNLOAD_NEW_APK_METHOD_NAME,
                   JniUtils::ACTIVITY_DOWNLOAD_NEW_APK_METHOD_SIGNATURE, JavaValue());
    m_java->answer(PREFS, "getStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                   [this](const JavaArgs& args) {
                       std::lock_guard<std::mutex> lock(m_mutex);
                       auto it = m_prefs.find(args[0].asString());
                       return JavaValue(it == m_prefs.end() ? args[1].asString() : it->second);
                   });
    // Reads the same map as the plain getter, so a value stored through setStringForKey is found
    // by both; a missing key yields the caller's fallback, args[1].
    m_java->answer(PREFS, "getSecureStringForKey", "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;",
                   [this](const JavaArgs& args) {
                       std::lock_guard<std::mutex> lock(m_mutex);
                       auto it = m_prefs.find(args[0].asString());
                       return JavaValue(it == m_prefs.end() ? args[1].asString() : it->second);
                   });
    m_java->answer(PREFS, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V",
                   [this](const JavaArgs& args) {
                       std::lock_guard<std::mutex> lock(m_mutex);
                       m_prefs[args[0].asString()] = args[1].asString();
                       return JavaValue();
                   });
    m_javaScope = std::make_unique<platform::ScopedJavaBackend>(m_java);

    m_peer.start();
    // Both addresses lead to the same peer; a test that needs them to differ calls useSettings
    // again.
    useSettings(m_peer.url(), m_peer.url());
    CmdSender::getInstance()->reset();
    NetworkUpdater::getInstance()->reset();
}

// The senders are singletons that outlive a test, so they are reset here as well as in set-up. The
// Java scope ends after these resets but before the fixture's members are destroyed, because its
// answers capture this.
void NetTest::TearDown() {
    CmdSender::getInstance()->reset();
    NetworkUpdater::getInstance()->reset();
    engine::Director::getInstance()->reset();
    UILayerManager::getInstance()->clean();
    LayerTouchDispatcher::getInstance()->unregisterTouch();
    ResourceManager::getInstance()->reset();
    Settings::getInstance()->loadTexts("", "");
    m_javaScope.reset();
    EngineTest::TearDown();
}

void NetTest::useSettings(const std::string& onlineUrl, const std::string& ipUrl, const std::string& extra) {
    Json values = Json::object();
    values[Settings::GAME_SERVER_URL] = onlineUrl;
    values[Settings::GAME_SERVER_IP_URL] = ipUrl;
    values[Settings::GAME_SERVER_CONNECT_TIMEOUT_MS] = 2000;
    values[Settings::GAME_SERVER_TIMEOUT_MS] = 3000;
    // Merged last, so extra wins: a timeout of 100 given there replaces the 3000 above. It has to
    // be the text of a JSON object.
    if (!extra.empty()) values.update(Json::parse(extra));
    Settings::getInstance()->loadTexts(values.dump(), "");
}

std::string NetTest::closedUrl() {
    return "http://127.0.0.1:" + std::to_string(testing_support::HttpPeer::refusingPort()) +
           testing_support::GameServerPeer::PATH;
}

// Polls without running a frame, which lets a test inspect the state between completion and the
// next frame. The 15 seconds leave room for several attempts at the 2 and 3 second timeouts; false
// means the time ran out.
bool NetTest::waitUntilDone() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!CmdSender::getInstance()->hasCompletedBatch()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool NetTest::finishBatch() {
    if (!waitUntilDone()) return false;
    frame();
    return true;
}

UIMessageBox* NetTest::errorBox() const {
    UIMessageBox* found = nullptr;
    // Looks at direct children of the scene only; with several boxes the last one in the list is
    // returned, with none nullptr.
    for (engine::Node* child : m_scene->getChildren())
        if (auto* box = dynamic_cast<UIMessageBox*>(child)) found = box;
    return found;
}

void NetTest::backKey() {
    engine::Director::getInstance()->getKeypadDispatcher()->dispatchKeypad(engine::KeyCode::BACK);
}

void NetTest::tapButton(UIMessageBox* box, std::size_t i) {
    // A fatal assertion leaves only this function, so the calling test carries on after an index
    // that is out of range.
    ASSERT_LT(i, box->getButtons().size());
    engine::MenuItem* button = box->getButtons()[i];
    const engine::Size size = button->getContentSize();
    // The point is local to the button before conversion: a 100 by 40 button is touched at (50,
    // 20).
    const engine::Vec2 point = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    touches->touchBeganAt(1, point);
    touches->touchEndedAt(1, point);
}

engine::RefPtr<Probe> Probe::make() {
    return engine::RefPtr<Probe>::adopt(new Probe());
}

// Takes ownership of the command. The name is logged before onRead runs, and onRead must not keep
// the pointer, since the command is deleted right after it.
void Probe::onCmd(Cmd* cmd) {
    log.push_back("cmd:" + cmd->getName());
    if (onRead) onRead(cmd);
    delete cmd;
}

void Probe::onFinal() {
    log.push_back("final");
}

void Probe::onPing(bool answer) {
    log.push_back(answer ? "ping:true" : "ping:false");
}
