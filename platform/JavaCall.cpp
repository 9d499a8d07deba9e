/*
 * Carries typed static Java calls to the current backend and checks them on the way out and back.
 * The public functions differ in the kind they expect and pass it to call(), which parses the
 * signature, checks the arguments, asks the backend and checks the answer. A failure at any of
 * these steps comes back as null, which they turn into the fallback or false.
 */
#include "platform/JavaCall.h"

#include "engine/base/Log.h"
#include "platform/JniSignature.h"

namespace platform {

namespace {
constexpr const char* TAG = "java";

// The result of the method, or null when it was not found or the call was refused.
std::optional<JavaValue> call(const std::string& classPath, const std::string& method,
                              const std::string& signature, const JavaArgs& args, JavaValue::Kind expected) {
    const auto parsed = JniSignature::parse(signature);
    if (!parsed) {
        engine::log(TAG, "%s.%s: unsupported signature %s", classPath.c_str(), method.c_str(),
                    signature.c_str());
        return std::nullopt;
    }
    // With "(I)V" and one int, callStaticVoid passes this check. The same arguments through
    // callStaticInt, or a bool in place of the int, stop here before the backend is reached.
    if (parsed->result != expected || !parsed->accepts(args)) {
        engine::log(TAG, "%s.%s%s: called as a %s method with %zu arguments that do not match",
                    classPath.c_str(), method.c_str(), signature.c_str(), kindName(expected), args.size());
        return std::nullopt;
    }
    // The temporary shared pointer lives until this statement ends, so a swap on another thread
    // cannot destroy the backend during the call.
    auto result = getJavaBackend()->callStatic(classPath, method, signature, args);
    // The callers read the result with std::get, which throws on a wrong kind, so this check must
    // stay ahead of them. A null result means not found and passes through without a log line.
    if (result && result->kind() != expected) {
        engine::log(TAG, "%s.%s%s: answered %s, expected a %s", classPath.c_str(), method.c_str(),
                    signature.c_str(), result->describe().c_str(), kindName(expected));
        return std::nullopt;
    }
    return result;
}
}  // namespace

int callStaticInt(const std::string& classPath, const std::string& method, const std::string& signature,
                  const JavaArgs& args, int fallback) {
    auto result = call(classPath, method, signature, args, JavaValue::Kind::INT);
    return result ? result->asInt() : fallback;
}

bool callStaticBool(const std::string& classPath, const std::string& method, const std::string& signature,
                    const JavaArgs& args, bool fallback) {
    auto result = call(classPath, method, signature, args, JavaValue::Kind::BOOL);
    return result ? result->asBool() : fallback;
}

float callStaticFloat(const std::string& classPath, const std::string& method, const std::string& signature,
                      const JavaArgs& args, float fallback) {
    auto result = call(classPath, method, signature, args, JavaValue::Kind::FLOAT);
    return result ? result->asFloat() : fallback;
}

std::string callStaticString(const std::string& classPath, const std::string& method,
                             const std::string& signature, const JavaArgs& args,
                             const std::string& fallback) {
    auto result = call(classPath, method, signature, args, JavaValue::Kind::STRING);
    return result ? result->asString() : fallback;
}

bool callStaticVoid(const std::string& classPath, const std::string& method, const std::string& signature,
                    const JavaArgs& args) {
    // A void answer is still a value, so has_value() separates a call that was made from one that
    // was not.
    return call(classPath, method, signature, args, JavaValue::Kind::VOID).has_value();
}

}  // namespace platform
