#include <gtest/gtest.h>

#include "JvmTest.h"
#include "data/GameData.h"
#include "data/Player.h"
#include "frame/Preferences.h"
#include "net/IAPManager.h"
#include "net/platform/JniUtils.h"
#include "net/platform/NativeCallQueue.h"

namespace {

class JniNativesTest : public JvmTest {
protected:
    // Runs NativeDriver.callFromJavaThread: the activity's native methods called on a Java thread
    // named "store". The text of the first error, "" when every call went through.
    std::string callNativesFromJava(const std::string& bought, const std::string& cancelled) {
        JNIEnv* e = env();
        jclass driver = e->FindClass("bctest/NativeDriver");
        if (!driver) {
            e->ExceptionClear();
            return "bctest/NativeDriver is missing";
        }
        e->CallStaticVoidMethod(driver, e->GetStaticMethodID(driver, "loadNatives", "()V"));
        std::string result;
        if (e->ExceptionCheck()) {
            e->ExceptionDescribe();
            result = "the natives could not be loaded";
        } else {
            jclass stringClass = e->FindClass("java/lang/String");
            jobjectArray ids = e->NewObjectArray(2, stringClass, nullptr);
            jstring a = platform::utf8ToJavaString(e, bought), b = platform::utf8ToJavaString(e, cancelled);
            e->SetObjectArrayElement(ids, 0, a);
            e->SetObjectArrayElement(ids, 1, b);
            jmethodID call =
                e->GetStaticMethodID(driver, "callFromJavaThread", "([Ljava/lang/String;)Ljava/lang/String;");
            auto error = static_cast<jstring>(e->CallStaticObjectMethod(driver, call, ids));
            result = e->ExceptionCheck() ? "the driver threw" : platform::javaStringToUtf8(e, error);
            e->ExceptionClear();
            for (jobject ref : {static_cast<jobject>(error), static_cast<jobject>(a), static_cast<jobject>(b),
                                static_cast<jobject>(ids), static_cast<jobject>(stringClass)})
                if (ref) e->DeleteLocalRef(ref);
        }
        e->DeleteLocalRef(driver);
        return result;
    }
};

// The virtual machine binds each native method of the activity to the program's exported
// function of its name and signature; the effects wait for the rendering thread.
TEST_F(JniNativesTest, JavaFindsEveryNativeMethodAndTheEffectsWaitForTheRenderingThread) {
    Preferences* prefs = Preferences::getInstance();
    prefs->setIntForKey("prefs_key_coins", 100);
    GameData::s_isAdLoaded = false;
    ASSERT_FALSE(Player::isPaid());
    const int statusBefore = IAPManager::getInstance()->getLoadingStatus();

    ASSERT_EQ(callNativesFromJava("vip1", "coin_150k"), "");

    // Nothing has happened yet: the store's thread only queued the effects.
    EXPECT_EQ(prefs->getIntForKey("prefs_key_coins", 0), 100);
    EXPECT_FALSE(Player::isPaid());
    EXPECT_FALSE(GameData::s_isAdLoaded);
    EXPECT_EQ(IAPManager::getInstance()->getLoadingStatus(), statusBefore);
    EXPECT_TRUE(JniUtils::s_bWindowHasFocus);

    NativeCallQueue::getInstance()->runPending();
    EXPECT_EQ(prefs->getIntForKey("prefs_key_coins", 0), 115);
    EXPECT_TRUE(Player::isPaid());
    EXPECT_TRUE(GameData::s_isAdLoaded);
    EXPECT_EQ(IAPManager::getInstance()->getLoadingStatus(), IAPManager::LOADING_STATUS_FAILED);
    EXPECT_FALSE(JniUtils::s_bWindowHasFocus);
    JniUtils::s_bWindowHasFocus = true;

    // The purchase hides the banner for good.
    takeJavaCalls();
    JniUtils::AdMobSetAdViewVisibility(true, 0);
    const auto calls = takeJavaCalls();
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "setAdViewVisibility(8, 0)");
}

}  // namespace
