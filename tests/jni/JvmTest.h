#pragma once

#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/jni/JniBackend.h"
#include "platform/testing/RecordingJavaBackend.h"

// The process's Java virtual machine, started on first use with the test's classes on its class
// path and JNI checking on; it lives until the process ends (a process can start only one).
JavaVM* testJavaVM();
// What the virtual machine has printed so far (its JNI checks print their warnings there).
std::string javaVMOutput();

// Installs a JniBackend over the test's virtual machine and resets the Java side's call log and
// fault switches.
class JvmTest : public ::testing::Test {
protected:
    void SetUp() override;
    // Fails the test when the JNI checks warned about a call made while it ran.
    void TearDown() override;

    JNIEnv* env() const;
    // The calls the Java side received since the last take, as "method(arg, ...)".
    std::vector<std::string> takeJavaCalls();
    // Sets a static String field of bctest.CallLog (throwFrom, nullFrom).
    void setCallLogText(const char* field, const std::string& value);
    std::string callLogText(const char* field);
    bool javaThreadAlive(const std::string& name);

    std::shared_ptr<platform::JniBackend> m_backend;
    std::size_t m_outputSeen = 0;
    std::unique_ptr<platform::ScopedJavaBackend> m_scope;
};
