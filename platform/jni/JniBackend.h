#pragma once

#include <jni.h>

#include <memory>
#include <string>

#include "platform/JavaBackend.h"

namespace platform {

// The result of a static method look-up: the calling thread's environment, the class (a local
// reference the caller deletes) and the method.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The call interface over a real Java virtual machine. Every call looks the class and the method
// up again (nothing is cached), converts the arguments to Java values, calls the method, converts
// the result back and deletes every local reference it made. A class or method that cannot be
// found, and a method that throws, answer "not found" and leave no exception pending, so the
// game falls back to its defaults.
//
// Any thread may call: a thread the virtual machine does not know is attached on its first call
// and detached again when it ends.
class JniBackend : public JavaBackend {
public:
    static constexpr jint JNI_VERSION = JNI_VERSION_1_4;

    explicit JniBackend(JavaVM* vm) : m_vm(vm) {}

    JavaVM* javaVM() const { return m_vm; }

    // The calling thread's environment at JNI_VERSION; attaches the thread when it is not
    // attached yet. Null when there is no virtual machine or either step fails.
    JNIEnv* getJNIEnv() const;

    // Finds the class and its static method; false (nothing to delete, no exception pending) when
    // either is missing. On success the caller deletes `info.classID`.
    bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                             const char* signature) const;

    // Calls the found static method without arguments and returns the text of its String result
    // ("" for a null reference, or when it throws); deletes the class and the string references.
    std::string getNativeString(JniMethodInfo& info) const;

    std::optional<JavaValue> callStatic(const std::string& classPath, const std::string& method,
                                        const std::string& signature, const JavaArgs& args) override;

private:
    JavaVM* m_vm;
};

// Installs a JniBackend for the virtual machine as the process's Java side (what JNI_OnLoad does).
void installJniBackend(JavaVM* vm);

// A Java string's text as standard UTF-8; "" for a null reference.
std::string javaStringToUtf8(JNIEnv* env, jstring text);
// A new local reference to a Java string of the text; null (with the exception cleared) when the
// virtual machine cannot make one.
jstring utf8ToJavaString(JNIEnv* env, const std::string& text);

}  // namespace platform
