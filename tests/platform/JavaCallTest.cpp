/*
 * Follows a typed static call from its JNI signature to the Java backend and back: the signature
 * text is parsed into argument kinds and a result kind, the arguments are checked against them,
 * the installed backend is asked, and its answer or the caller's fallback is returned. The fixture
 * installs a recording backend, so a test can script answers by class, method and signature and
 * then look at what was sent. The installed backend is shared state that the calls find by
 * themselves, so every install is held by a scope object that puts the previous one back.
 */
#include <gtest/gtest.h>

#include "platform/JavaCall.h"
#include "platform/JniSignature.h"
#include "platform/testing/RecordingJavaBackend.h"

using namespace platform;
using Kind = JavaValue::Kind;

namespace {

TEST(JniSignatureTest, ParsesTheKindsTheGamePasses) {
    struct Case {
        const char* text;
        std::vector<Kind> arguments;
        Kind result;
    };
    const Case cases[] = {
        {"()V", {}, Kind::VOID},
        {"()I", {}, Kind::INT},
        {"()Ljava/lang/String;", {}, Kind::STRING},
        {"(Ljava/lang/String;Z)Z", {Kind::STRING, Kind::BOOL}, Kind::BOOL},
        {"(Ljava/lang/String;F)F", {Kind::STRING, Kind::FLOAT}, Kind::FLOAT},
        {"(IIILjava/lang/String;F)V",
         {Kind::INT, Kind::INT, Kind::INT, Kind::STRING, Kind::FLOAT},
         Kind::VOID},
    };
    for (const Case& c : cases) {
        const auto parsed = JniSignature::parse(c.text);
        // This must be an ASSERT, because the next lines dereference the parse result.
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->arguments, c.arguments) << c.text;
        EXPECT_EQ(parsed->result, c.result) << c.text;
    }
}

TEST(JniSignatureTest, RefusesMalformedAndUncarriedSignatures) {
    // Some of these are cut short, while "()IV" has text left over after a complete result and
    // "(V)V" uses void as an argument. The last two lack the semicolon that ends a class name, so
    // a search for it finds nothing.
    for (const char* text : {"", "V", "(", "()", "(I", "(V)V", "()IV", "(J)V", "()D", "([B)V",
                             "(Ljava/lang/Object;)V", "(Ljava/lang/String)V", "()Ljava/lang/String"})
        EXPECT_FALSE(JniSignature::parse(text)) << text;
}

class JavaCallTest : public ::testing::Test {
protected:
    // Declared before the scope because members are initialised in declaration order and the scope
    // takes this pointer.
    std::shared_ptr<RecordingJavaBackend> m_java = std::make_shared<RecordingJavaBackend>();
    ScopedJavaBackend m_scope{m_java};
};

TEST_F(JavaCallTest, TypedCallsReturnTheAnswerAndRecordTheCall) {
    // The answer is computed from the arguments, so 21 coming back as 42 shows that the int really
    // reached the backend.
    m_java->answer("a/B", "count", "(Ljava/lang/String;I)I",
                   [](const JavaArgs& args) { return JavaValue(args[1].asInt() * 2); });
    m_java->answer("a/B", "name", "()Ljava/lang/String;", JavaValue("zed"));
    m_java->answer("a/B", "on", "(Z)Z", JavaValue(true));
    m_java->answer("a/B", "ratio", "()F", JavaValue(0.25f));
    m_java->answer("a/B", "poke", "(F)V", JavaValue());

    // In this group each fallback differs from the scripted answer, so a call that fell back
    // cannot pass for one that was answered.
    EXPECT_EQ(callStaticInt("a/B", "count", "(Ljava/lang/String;I)I", {"k", 21}, -1), 42);
    EXPECT_EQ(callStaticString("a/B", "name", "()Ljava/lang/String;", {}, "none"), "zed");
    EXPECT_TRUE(callStaticBool("a/B", "on", "(Z)Z", {false}, false));
    EXPECT_EQ(callStaticFloat("a/B", "ratio", "()F", {}, 9.f), 0.25f);
    EXPECT_TRUE(callStaticVoid("a/B", "poke", "(F)V", {1.5f}));

    const auto calls = m_java->calls();
    ASSERT_EQ(calls.size(), 5u);
    EXPECT_EQ(calls[0], (JavaCallRecord{"a/B", "count", "(Ljava/lang/String;I)I", {"k", 21}}));
    EXPECT_EQ(calls[4], (JavaCallRecord{"a/B", "poke", "(F)V", {1.5f}}));
}

TEST_F(JavaCallTest, AMethodTheBackendLacksGivesTheFallback) {
    EXPECT_EQ(callStaticInt("a/B", "missing", "()I", {}, 7), 7);
    EXPECT_EQ(callStaticString("a/B", "missing", "()Ljava/lang/String;", {}, ""), "");
    EXPECT_FALSE(callStaticBool("a/B", "missing", "()Z", {}, false));
    // A void call has no fallback to return, so false is its sign that nothing was found.
    EXPECT_FALSE(callStaticVoid("a/B", "missing", "()V", {}));
    EXPECT_EQ(m_java->calls().size(), 4u);  // asked, and not found
}

TEST_F(JavaCallTest, ArgumentsThatDoNotMatchTheSignatureAreNeverSent) {
    m_java->answer("a/B", "count", "(Ljava/lang/String;I)I", JavaValue(1));
    struct Case {
        const char* signature;
        JavaArgs args;
    };
    const Case cases[] = {
        {"(Ljava/lang/String;I)I", {"k"}},        // too few
        {"(Ljava/lang/String;I)I", {"k", 1, 2}},  // too many
        {"(Ljava/lang/String;I)I", {"k", true}},  // boolean for int
        {"(Ljava/lang/String;I)I", {1, 1}},       // int for String
        {"(Ljava/lang/String;J)I", {"k", 1}},     // a kind the bridge does not carry
    };
    for (const Case& c : cases)
        EXPECT_EQ(callStaticInt("a/B", "count", c.signature, c.args, -5), -5) << c.signature;
    // The result kind of the signature must be the one asked for.
    EXPECT_EQ(callStaticString("a/B", "count", "(Ljava/lang/String;I)I", {"k", 1}, "x"), "x");
    // The recording backend also lists calls it has no answer for, so an empty list shows that
    // these were stopped before they reached it.
    EXPECT_TRUE(m_java->calls().empty());
}

TEST_F(JavaCallTest, AnAnswerOfTheWrongKindGivesTheFallback) {
    // The signature and the arguments agree here, so only a check on the returned value can lead
    // to the fallback.
    m_java->answer("a/B", "n", "()I", JavaValue("not a number"));
    EXPECT_EQ(callStaticInt("a/B", "n", "()I", {}, 3), 3);
}

TEST(JavaBackendTest, TheBackendBeforeAnyIsInstalledFindsNothing) {
    ScopedJavaBackend scope(nullptr);  // null installs the empty backend
    EXPECT_EQ(callStaticInt("com/x/Y", "getSomething", "()I", {}, 11), 11);
    EXPECT_FALSE(callStaticVoid("com/x/Y", "doSomething", "()V", {}));
}

TEST(JavaBackendTest, ScopedBackendPutsThePreviousOneBack) {
    auto outer = std::make_shared<RecordingJavaBackend>();
    ScopedJavaBackend outerScope(outer);
    {
        ScopedJavaBackend inner(std::make_shared<RecordingJavaBackend>());
        EXPECT_NE(getJavaBackend(), outer);
    }
    EXPECT_EQ(getJavaBackend(), outer);
}

}  // namespace
