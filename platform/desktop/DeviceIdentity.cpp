#include "platform/desktop/DeviceIdentity.h"

#include <cstdio>
#include <mutex>
#include <nlohmann/json.hpp>
#include <random>

#include "engine/base/Log.h"
#include "engine/files/BoundedJson.h"
#include "platform/desktop/AtomicFile.h"

namespace platform {

namespace {
constexpr const char* TAG = "device";

std::mt19937_64& generator() {
    static std::mt19937_64 s_generator([] {
        std::random_device device;
        std::seed_seq seq{device(), device(), device(), device(), device(), device(), device(), device()};
        return std::mt19937_64(seq);
    }());
    return s_generator;
}

std::mutex& generatorMutex() {
    static std::mutex s_mutex;
    return s_mutex;
}

std::string randomDigits(std::size_t count, const char* alphabet, unsigned base) {
    std::lock_guard<std::mutex> lock(generatorMutex());
    std::uniform_int_distribution<unsigned> pick(0, base - 1);
    std::string text;
    for (std::size_t i = 0; i < count; ++i)
        text.push_back(alphabet[pick(generator())]);
    return text;
}

constexpr const char* DIGITS = "0123456789";
constexpr const char* HEX = "0123456789abcdef";

bool wellFormed(const std::string& text, std::size_t length, const char* alphabet) {
    return text.size() == length && text.find_first_not_of(alphabet) == std::string::npos;
}

// The member as text; "" when it is missing or of another type (a file edited by hand).
std::string textMember(const nlohmann::json& root, const char* key) {
    auto it = root.find(key);
    return it != root.end() && it->is_string() ? it->get<std::string>() : std::string();
}
}  // namespace

DeviceIdentity DeviceIdentity::loadOrCreate(const std::string& path) {
    removeStaleTempFiles(path);
    std::string text;
    std::string error;
    const ReadResult result = readWholeFile(path, text, error);
    if (result == ReadResult::OK) {
        const auto root = engine::parseBoundedJson<nlohmann::json>(text);
        if (root.is_object()) {
            DeviceIdentity identity{textMember(root, "imei"), textMember(root, "android_id"),
                                    textMember(root, "device_id")};
            if (wellFormed(identity.imei, 15, DIGITS) && wellFormed(identity.androidId, 16, HEX) &&
                wellFormed(identity.deviceId, 32, HEX))
                return identity;
        }
        engine::log(TAG, "%s is not a device identity file; new identifiers are made", path.c_str());
    } else if (result == ReadResult::FAILED) {
        engine::log(TAG, "%s: %s; new identifiers are made", path.c_str(), error.c_str());
    }

    DeviceIdentity identity{randomDigits(15, DIGITS, 10), randomDigits(16, HEX, 16),
                            randomDigits(32, HEX, 16)};
    const nlohmann::json root = {
        {"imei", identity.imei}, {"android_id", identity.androidId}, {"device_id", identity.deviceId}};
    if (!writeFileAtomically(path, root.dump(1, '\t'), error))
        engine::log(TAG, "cannot save %s: %s; the identifiers last for this run only", path.c_str(),
                    error.c_str());
    return identity;
}

std::string newUuid() {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    {
        std::lock_guard<std::mutex> lock(generatorMutex());
        high = generator()();
        low = generator()();
    }
    high = (high & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    low = (low & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;    // RFC 4122 variant
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFull));
    return text;
}

}  // namespace platform
