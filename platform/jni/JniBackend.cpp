/*
 * Runs static Java methods for native callers: the signature text is parsed and checked against
 * the arguments, the class and method are looked up in the calling thread's environment, and
 * values are converted on the way in and out. A JNI environment belongs to one thread, so it is
 * fetched for each call and not stored. An exception raised by a step is cleared before control
 * returns, since few JNI functions may run while one is pending. Text in both directions passes
 * through the two string helpers at the end.
 */
#include "platform/jni/JniBackend.h"

#include <vector>

#include "engine/base/Log.h"
#include "platform/JniSignature.h"
#include "platform/jni/ModifiedUtf8.h"

namespace platform {

namespace {
constexpr const char* TAG = "jni";

// Detaches the thread at its end when this backend attached it: a thread that ends attached
// leaks its Java side and keeps the virtual machine from shutting down.
struct ThreadAttachment {
    // Stays null on a thread that was already attached, so the end of that thread detaches nothing
    // that this code did not attach.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// Clears a pending exception; true when there was one.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}
}  // namespace

JNIEnv* JniBackend::getJNIEnv() const {
    if (!m_vm) return nullptr;
    void* env = nullptr;
    const jint state = m_vm->GetEnv(&env, JNI_VERSION);
    // Taken by threads that Java started and by those attached here earlier, so a thread is
    // attached at most once before it ends.
    if (state == JNI_OK) return static_cast<JNIEnv*>(env);
    // Only a detached thread can be helped by attaching; other states, such as an unsupported
    // version, end the look-up.
    if (state != JNI_EDETACHED) {
        engine::log(TAG, "no Java environment at version 1.4 (error %d)", static_cast<int>(state));
        return nullptr;
    }
    JavaVMAttachArgs attach{JNI_VERSION, const_cast<char*>("native"), nullptr};
    JNIEnv* attached = nullptr;
    if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&attached), &attach) != JNI_OK || !attached) {
        engine::log(TAG, "this thread cannot be attached to the Java virtual machine");
        return nullptr;
    }
    // Set only after a successful attach, so that each detach at thread end has its attach.
    t_attachment.vm = m_vm;
    return attached;
}

bool JniBackend::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                     const char* signature) const {
    JNIEnv* env = getJNIEnv();
    if (!env || !className || !methodName || !signature) return false;
    // The name goes to FindClass unchanged, so it needs the slash form, as in "java/lang/String".
    // A failed look-up leaves an exception pending as well as returning null, hence the clearing
    // below.
    jclass cls = env->FindClass(className);
    if (!cls) {
        clearException(env);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        clearException(env);
        env->DeleteLocalRef(cls);
        return false;
    }
    // `info` is written only once both look-ups have succeeded; on false it keeps its old
    // contents.
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniBackend::getNativeString(JniMethodInfo& info) const {
    // `info` must come from a successful look-up on this same thread, because the environment and
    // the local class reference are valid only there.
    JNIEnv* env = info.env;
    auto result = static_cast<jstring>(env->CallStaticObjectMethod(info.classID, info.methodID));
    std::string text;
    if (clearException(env))
        engine::log(TAG, "a Java text getter threw; its text is empty");
    else
        text = javaStringToUtf8(env, result);
    if (result) env->DeleteLocalRef(result);
    env->DeleteLocalRef(info.classID);
    // The reference is gone, so another call needs a new look-up.
    info.classID = nullptr;
    return text;
}

std::optional<JavaValue> JniBackend::callStatic(const std::string& classPath, const std::string& method,
                                                const std::string& signature, const JavaArgs& args) {
    // This check has to come first: the JNI call reads each argument as the type the signature
    // names, without checking, so an int passed for a String would be taken as a reference.
    const auto parsed = JniSignature::parse(signature);
    if (!parsed || !parsed->accepts(args)) {
        engine::log(TAG, "%s.%s%s: the arguments do not match the signature; not called", classPath.c_str(),
                    method.c_str(), signature.c_str());
        return std::nullopt;
    }
    JniMethodInfo info;
    if (!getStaticMethodInfo(info, classPath.c_str(), method.c_str(), signature.c_str())) return std::nullopt;
    JNIEnv* env = info.env;

    std::vector<jvalue> values(args.size());
    std::vector<jstring> strings;
    bool ready = true;
    for (std::size_t i = 0; i < args.size() && ready; ++i) {
        switch (args[i].kind()) {
            case JavaValue::Kind::INT:
                values[i].i = args[i].asInt();
                break;
            case JavaValue::Kind::BOOL:
                values[i].z = args[i].asBool() ? JNI_TRUE : JNI_FALSE;
                break;
            case JavaValue::Kind::FLOAT:
                values[i].f = args[i].asFloat();
                break;
            case JavaValue::Kind::STRING:
                values[i].l = utf8ToJavaString(env, args[i].asString());
                // A null here would reach Java as a null argument, so the call is given up
                // instead; strings made for earlier arguments are still deleted below.
                if (values[i].l)
                    strings.push_back(static_cast<jstring>(values[i].l));
                else
                    ready = false;
                break;
            case JavaValue::Kind::VOID:
                ready = false;
                break;
        }
    }

    std::optional<JavaValue> result;
    if (ready) {
        jclass cls = info.classID;
        jmethodID id = info.methodID;
        const jvalue* a = values.data();
        switch (parsed->result) {
            case JavaValue::Kind::VOID:
                env->CallStaticVoidMethodA(cls, id, a);
                // An empty JavaValue means the method ran and returned nothing, while nullopt
                // means it was not called or threw.
                result = JavaValue();
                break;
            case JavaValue::Kind::INT:
                result = JavaValue(static_cast<int>(env->CallStaticIntMethodA(cls, id, a)));
                break;
            case JavaValue::Kind::BOOL:
                result = JavaValue(env->CallStaticBooleanMethodA(cls, id, a) == JNI_TRUE);
                break;
            case JavaValue::Kind::FLOAT:
                result = JavaValue(static_cast<float>(env->CallStaticFloatMethodA(cls, id, a)));
                break;
            case JavaValue::Kind::STRING: {
                auto text = static_cast<jstring>(env->CallStaticObjectMethodA(cls, id, a));
                // Only checks, leaving the exception pending for the common handling below; the
                // text must not be converted while it is pending.
                if (!env->ExceptionCheck()) result = JavaValue(javaStringToUtf8(env, text));
                if (text) env->DeleteLocalRef(text);
                break;
            }
        }
        // After a throw the value returned by the call is meaningless, yet an int result has
        // already been stored, so it is discarded.
        if (clearException(env)) {
            engine::log(TAG, "%s.%s%s threw; the caller's default applies", classPath.c_str(), method.c_str(),
                        signature.c_str());
            result.reset();
        }
    } else {
        engine::log(TAG, "%s.%s%s: an argument could not be made; not called", classPath.c_str(),
                    method.c_str(), signature.c_str());
    }
    // On a natively attached thread local references would otherwise pile up until it detaches.
    for (jstring s : strings)
        env->DeleteLocalRef(s);
    env->DeleteLocalRef(info.classID);
    return result;
}

void installJniBackend(JavaVM* vm) {
    setJavaBackend(std::make_shared<JniBackend>(vm));
}

std::string javaStringToUtf8(JNIEnv* env, jstring text) {
    if (!env || !text) return std::string();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) {
        clearException(env);
        return std::string();
    }
    // The length counts bytes of the modified form and the buffer belongs to the virtual machine,
    // so the bytes are copied before the release. U+1F600 arrives as six bytes (D83D and DE00,
    // three each) and leaves as four.
    const std::string modified(chars, static_cast<std::size_t>(env->GetStringUTFLength(text)));
    env->ReleaseStringUTFChars(text, chars);
    return fromModifiedUtf8(modified);
}

jstring utf8ToJavaString(JNIEnv* env, const std::string& text) {
    if (!env) return nullptr;
    // NewStringUTF stops at the first zero byte. The conversion writes NUL as C0 80, so "a", NUL,
    // "b" becomes 61 C0 80 62 and passes whole.
    jstring result = env->NewStringUTF(toModifiedUtf8(text).c_str());
    if (!result) clearException(env);
    return result;
}

}  // namespace platform
