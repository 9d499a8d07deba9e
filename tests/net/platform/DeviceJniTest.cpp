/*
 * Runs one table of device getters twice, first against a Java backend that answers each method
 * and then against one that answers none. Both tests loop over the same rows, so a further getter
 * needs only a row of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "net/platform/DeviceJni.h"
#include "platform/testing/RecordingJavaBackend.h"

namespace {

using platform::JavaValue;

constexpr const char* ACTIVITY = "com/varnholde/brindlecaskorn/GameActivity";

// The call wraps the getter's result in a JavaValue, so that number and text getters can share one
// comparison; the fallback is the result expected when Java has no such method.
struct Getter {
    const char* method;
    const char* signature;
    JavaValue answer;
    std::function<JavaValue()> call;
    JavaValue fallback;
};

const Getter GETTERS[] = {
    {"getVersionCode", "()I", JavaValue(42), [] { return JavaValue(getVersionCodeJNI()); }, JavaValue(0)},
    {"getDeviceModel", "()Ljava/lang/String;", JavaValue("GT-I9100"),
     [] { return JavaValue(getDeviceModelJNI()); }, JavaValue("")},
    {"getIMEI", "()Ljava/lang/String;", JavaValue("356938035643809"), [] { return JavaValue(getIMEIJNI()); },
     JavaValue("")},
    {"getAndroidID", "()Ljava/lang/String;", JavaValue("9774d56d682e549c"),
     [] { return JavaValue(getAndroidIDJNI()); }, JavaValue("")},
    {"getSDKInt", "()I", JavaValue(17), [] { return JavaValue(getSDKIntJNI()); }, JavaValue(0)},
    {"getCountry", "()Ljava/lang/String;", JavaValue("DE"), [] { return JavaValue(getCountryJNI()); },
     JavaValue("")},
};

TEST(DeviceJniTest, EachGetterCallsItsActivityMethod) {
    for (const Getter& getter : GETTERS) {
        SCOPED_TRACE(getter.method);
        // A new backend for each row keeps the record to this getter's calls alone.
        auto java = std::make_shared<platform::RecordingJavaBackend>();
        java->answer(ACTIVITY, getter.method, getter.signature, getter.answer);
        platform::ScopedJavaBackend scoped(java);
        EXPECT_EQ(getter.call(), getter.answer);
        // Stops the test here if nothing was recorded, since the next check reads the first entry.
        ASSERT_EQ(java->calls().size(), 1u);
        EXPECT_EQ(java->calls()[0],
                  (platform::JavaCallRecord{ACTIVITY, getter.method, getter.signature, {}}));
    }
}

TEST(DeviceJniTest, AMissingMethodGivesZeroOrEmptyText) {
    // No answers are registered, so every lookup misses.
    platform::ScopedJavaBackend scoped(std::make_shared<platform::RecordingJavaBackend>());
    for (const Getter& getter : GETTERS) {
        SCOPED_TRACE(getter.method);
        EXPECT_EQ(getter.call(), getter.fallback);
    }
}

}  // namespace
