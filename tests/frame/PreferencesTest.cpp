/*
 * Checks that preference calls cross to the Java side with the right method, signature and
 * arguments, and what comes back when that side has no answer. Each test puts a backend in place
 * for a scope: a recorder that lists the calls, or a desktop host that keeps values under a
 * writable folder. The Preferences singleton stays the same throughout, and the scope in force
 * decides where its calls end up.
 */
#include <gtest/gtest.h>

#include "frame/Preferences.h"
#include "frame/PreferencesJni.h"
#include "platform/desktop/DesktopHost.h"
#include "platform/testing/RecordingJavaBackend.h"
#include "support/TempDir.h"

using platform::JavaCallRecord;
using platform::JavaValue;

namespace {

constexpr const char* HELPER = "com/mirel/framework/PreferencesHelper";

// The recorder has no answers set, so the getters' results are ignored here. What is compared is
// the list of calls, in the order they were made.
TEST(PreferencesTest, EachCallGoesToTheJavaMethodOfItsTable) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    platform::ScopedJavaBackend scope(java);
    Preferences* prefs = Preferences::getInstance();
    prefs->getBoolForKey("b", true);
    prefs->getIntForKey("i", 3);
    prefs->getFloatForKey("f", 0.5f);
    prefs->getStringForKey("s", "dflt");
    prefs->setBoolForKey("b", false);
    // The key is a std::string here and a literal in the other calls; the record must look the
    // same.
    prefs->setIntForKey(std::string("i"), 4);
    prefs->setFloatForKey("f", 1.5f);
    prefs->setStringForKey("s", "text");
    getSecureStringForKeyJNI("x", "d");
    setSecureStringForKeyJNI("x", "v");

    // Descriptor shared by the two string getters: key and default go in, a String comes out. The
    // setters' descriptors end in V because they return nothing.
    const char* S = "(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;";
    const std::vector<JavaCallRecord> expected = {
        {HELPER, "getBoolForKey", "(Ljava/lang/String;Z)Z", {"b", true}},
        {HELPER, "getIntForKey", "(Ljava/lang/String;I)I", {"i", 3}},
        {HELPER, "getFloatForKey", "(Ljava/lang/String;F)F", {"f", 0.5f}},
        {HELPER, "getStringForKey", S, {"s", "dflt"}},
        {HELPER, "setBoolForKey", "(Ljava/lang/String;Z)V", {"b", false}},
        {HELPER, "setIntForKey", "(Ljava/lang/String;I)V", {"i", 4}},
        {HELPER, "setFloatForKey", "(Ljava/lang/String;F)V", {"f", 1.5f}},
        {HELPER, "setStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", {"s", "text"}},
        {HELPER, "getSecureStringForKey", S, {"x", "d"}},
        {HELPER, "setSecureStringForKey", "(Ljava/lang/String;Ljava/lang/String;)V", {"x", "v"}},
    };
    const auto calls = java->calls();
    // Checked with ASSERT so that expected[i] stays in range in the loop.
    ASSERT_EQ(calls.size(), expected.size());
    for (std::size_t i = 0; i < calls.size(); ++i)
        EXPECT_EQ(calls[i], expected[i]) << calls[i].describe();
}

// With no answers in the recorder, each getter has to fall back on the default it was given.
// Defaults such as true, -9 and 2.25 could not be mistaken for a plain false or zero.
TEST(PreferencesTest, WithoutTheJavaMethodsGettersGiveTheDefaultAndSettersDoNothing) {
    auto java = std::make_shared<platform::RecordingJavaBackend>();
    platform::ScopedJavaBackend scope(java);
    Preferences* prefs = Preferences::getInstance();
    EXPECT_TRUE(prefs->getBoolForKey("b", true));
    EXPECT_EQ(prefs->getIntForKey("i", -9), -9);
    EXPECT_EQ(prefs->getFloatForKey("f", 2.25f), 2.25f);
    EXPECT_EQ(prefs->getStringForKey("s", "keep"), "keep");
    EXPECT_EQ(prefs->getStringForKey("s", ""), "");
    prefs->setIntForKey("i", 1);  // nothing to reach; nothing happens
    // Five reads and one write were still attempted, which makes six records. The null keys below
    // must leave that number as it is.
    EXPECT_EQ(java->calls().size(), 6u);
    // A null key never reaches the Java side.
    EXPECT_EQ(getIntForKeyJNI(nullptr, 5), 5);
    setIntForKeyJNI(nullptr, 5);
    EXPECT_EQ(java->calls().size(), 6u);
}

TEST(PreferencesTest, OnTheDesktopHostValuesAreKeptAndDefaultsComeBackUnchanged) {
    // Declared first and so destroyed last, after both hosts that work with its path.
    testing_support::TempDir dir;
    platform::DesktopHostConfig config;
    config.writablePath = dir.path();
    {
        platform::ScopedJavaBackend scope(std::make_shared<platform::DesktopHost>(config));
        Preferences* prefs = Preferences::getInstance();
        EXPECT_FALSE(prefs->getBoolForKey("prefs_key_music", false));
        EXPECT_EQ(prefs->getIntForKey("prefs_key_cash", 500), 500);
        EXPECT_EQ(prefs->getFloatForKey("prefs_key_volume", 0.8f), 0.8f);
        // Asking with a default must not store it: "Player" comes back here, and the next read of
        // the same key gives its own empty default.
        EXPECT_EQ(prefs->getStringForKey("prefs_key_name", "Player"), "Player");
        EXPECT_EQ(prefs->getStringForKey("prefs_key_name", ""), "");

        prefs->setIntForKey("prefs_key_cash", 750);
        prefs->setStringForKey("prefs_key_name", "Mira");
        EXPECT_EQ(prefs->getIntForKey("prefs_key_cash", 0), 750);  // at once
        EXPECT_EQ(prefs->getStringForKey("prefs_key_name", ""), "Mira");
    }
    // The first host's scope has ended, so a fresh host built from the same config answers here.
    // 750 and "Mira" have to come from what was kept under the writable path.
    platform::ScopedJavaBackend scope(std::make_shared<platform::DesktopHost>(config));
    EXPECT_EQ(Preferences::getInstance()->getIntForKey("prefs_key_cash", 0), 750);
    EXPECT_EQ(Preferences::getInstance()->getStringForKey("prefs_key_name", ""), "Mira");
}

}  // namespace
