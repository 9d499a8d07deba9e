/*
 * Starts one Java virtual machine for the whole test process and gives each test its own JNI
 * backend on top of it. SetUp installs the backend, clears the Java side's switches and call log,
 * and notes how much the machine has printed so far. The helpers reach bctest.CallLog through the
 * environment of that backend, so they need a SetUp that got past its first assertion. TearDown
 * looks at the text printed after the mark, so that a JNI warning is charged to the test that
 * caused it.
 */
#include "JvmTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// The virtual machine keeps what it allocates until the process ends, and its threads are still
// running then: none of that is a leak of ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjli.so\nleak:libjava.so\n";
}

// Lets NativeDriver.loadNatives() treat this program as the library of the native methods: the
// virtual machine then finds them by their exported names in the program itself.
extern "C" JNIEXPORT jint JNICALL JNI_OnLoad_bcnatives(JavaVM*, void*) {
    // A library linked into the program itself has to report at least JNI 1.8 here. The part of
    // the name after JNI_OnLoad_ is the library name that Java loads.
    return JNI_VERSION_1_8;
}

namespace {
jclass callLogClass(JNIEnv* env) {
    jclass cls = env->FindClass("bctest/CallLog");
    if (!cls) {
        // Describing the exception also clears it, so a caller that gets null can go on making JNI
        // calls.
        env->ExceptionDescribe();
        ADD_FAILURE() << "bctest/CallLog is not on the class path";
    }
    return cls;
}

const std::string& outputPath() {
    // The process id keeps test programs that run at the same time from sharing one log.
    static const std::string s_path =
        (std::filesystem::temp_directory_path() / ("bc-jvm-" + std::to_string(::getpid()) + ".log")).string();
    return s_path;
}
}  // namespace

JavaVM* testJavaVM() {
    // The initializer runs once. A failed start leaves null for good and is not tried again.
    static JavaVM* s_vm = [] {
        std::string classPath = std::string("-Djava.class.path=") + BC_JAVA_CLASSES;
        std::string logFile = "-XX:LogFile=" + outputPath();
        JavaVMOption options[] = {
            {const_cast<char*>(classPath.c_str()), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xrs"), nullptr},
            {const_cast<char*>("-XX:+UnlockDiagnosticVMOptions"), nullptr},
            {const_cast<char*>("-XX:+LogVMOutput"), nullptr},
            {const_cast<char*>(logFile.c_str()), nullptr},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = sizeof(options) / sizeof(options[0]);
        args.options = options;
        // An option the machine does not know makes the start fail, instead of letting the tests
        // run without their JNI checks.
        args.ignoreUnrecognized = JNI_FALSE;
        JavaVM* vm = nullptr;
        JNIEnv* env = nullptr;
        if (JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args) != JNI_OK) return (JavaVM*)nullptr;
        // outputPath() was first called above, so its static string is destroyed after this
        // handler has run. The error code overload keeps a file that can't be removed from
        // throwing during exit.
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(outputPath(), ignored);
        });
        return vm;
    }();
    return s_vm;
}

std::string javaVMOutput() {
    std::ifstream in(outputPath());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void JvmTest::SetUp() {
    // On failure this returns before m_backend is set, which is why TearDown asks for the machine
    // again before it uses env().
    ASSERT_NE(testJavaVM(), nullptr) << "the Java virtual machine did not start";
    m_backend = std::make_shared<platform::JniBackend>(testJavaVM());
    m_scope = std::make_unique<platform::ScopedJavaBackend>(m_backend);
    setCallLogText("throwFrom", "");
    setCallLogText("nullFrom", "");
    takeJavaCalls();
    m_outputSeen = javaVMOutput().size();
}

void JvmTest::TearDown() {
    m_scope.reset();
    if (!testJavaVM()) return;
    EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending";
    const std::string output = javaVMOutput();
    // substr throws when it starts past the end, hence the size test. With 500 bytes seen and 620
    // now, the last 120 are searched.
    const std::string fresh = output.size() > m_outputSeen ? output.substr(m_outputSeen) : std::string();
    EXPECT_EQ(fresh.find("WARNING"), std::string::npos) << "the JNI checks warned:\n" << fresh;
}

JNIEnv* JvmTest::env() const {
    return m_backend->getJNIEnv();
}

std::vector<std::string> JvmTest::takeJavaCalls() {
    JNIEnv* e = env();
    jclass cls = callLogClass(e);
    std::vector<std::string> calls;
    if (!cls) return calls;
    jmethodID take = e->GetStaticMethodID(cls, "take", "()[Ljava/lang/String;");
    auto array = static_cast<jobjectArray>(e->CallStaticObjectMethod(cls, take));
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        ADD_FAILURE() << "CallLog.take threw";
        array = nullptr;
    }
    const jsize n = array ? e->GetArrayLength(array) : 0;
    for (jsize i = 0; i < n; ++i) {
        auto text = static_cast<jstring>(e->GetObjectArrayElement(array, i));
        calls.push_back(platform::javaStringToUtf8(e, text));
        // The test's thread never returns to Java, which would free its local references, so a
        // long call log would pile them up.
        e->DeleteLocalRef(text);
    }
    if (array) e->DeleteLocalRef(array);
    e->DeleteLocalRef(cls);
    return calls;
}

void JvmTest::setCallLogText(const char* field, const std::string& value) {
    JNIEnv* e = env();
    jclass cls = callLogClass(e);
    if (!cls) return;
    jfieldID id = e->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    jstring text = platform::utf8ToJavaString(e, value);
    e->SetStaticObjectField(cls, id, text);
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(cls);
}

std::string JvmTest::callLogText(const char* field) {
    JNIEnv* e = env();
    jclass cls = callLogClass(e);
    if (!cls) return "";
    jfieldID id = e->GetStaticFieldID(cls, field, "Ljava/lang/String;");
    auto text = id ? static_cast<jstring>(e->GetStaticObjectField(cls, id)) : nullptr;
    std::string result = platform::javaStringToUtf8(e, text);
    if (text) e->DeleteLocalRef(text);
    e->DeleteLocalRef(cls);
    return result;
}

bool JvmTest::javaThreadAlive(const std::string& name) {
    JNIEnv* e = env();
    jclass cls = callLogClass(e);
    if (!cls) return false;
    jmethodID alive = e->GetStaticMethodID(cls, "isThreadAlive", "(Ljava/lang/String;)Z");
    jstring text = platform::utf8ToJavaString(e, name);
    const bool result = e->CallStaticBooleanMethod(cls, alive, text) == JNI_TRUE;
    if (e->ExceptionCheck()) {
        e->ExceptionDescribe();
        ADD_FAILURE() << "CallLog.isThreadAlive threw";
    }
    e->DeleteLocalRef(text);
    e->DeleteLocalRef(cls);
    return result;
}
