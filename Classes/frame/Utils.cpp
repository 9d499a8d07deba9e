/*
 * Collects helpers for number and text conversion, random draws, base64, UTF-8, paths, node
 * placement and nine-slice sprites. The random helpers all draw through nextRandom, which depends
 * on the file-level source and seed flag. Device texts are forwarded to JniUtils and account texts
 * to Player. Text is handled byte by byte, and UTF-8 characters are told apart by their lead
 * bytes.
 */
#include "frame/Utils.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "data/Player.h"
#include "engine/base/Log.h"
#include "engine/base/TimeOfDay.h"
#include "engine/nodes/Node.h"
#include "engine/nodes/Scale9Sprite.h"
#include "frame/ResourceManager.h"
#include "net/platform/JniUtils.h"

namespace {
constexpr const char* TAG = "Utils";

std::atomic<bool> s_seeded{false};
Utils::RandomSource s_randomSource;

// The inverse of base64_chars: the 6-bit value of a character, or -1 outside the alphabet, which
// base64Decode takes as the end of the data. For example 'b' gives 1 + 26 = 27.
int base64Index(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}
}  // namespace

const std::string Utils::base64_chars = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Utils::itoa(int value) {
    return std::to_string(value);
}

std::string Utils::ltoa(long value) {
    return std::to_string(value);
}

// Large values switch to exponent form: 1234567 gives "1.23457e+06".
std::string Utils::ftoa(float value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

void Utils::setRandomSource(RandomSource source) {
    s_randomSource = std::move(source);
}

void Utils::seedRandom(long seed) {
    s_seeded = true;
    srand48(seed);
}

long Utils::nextRandom() {
    // A set source bypasses both lrand48 and the clock seeding, so s_seeded stays as it was.
    if (s_randomSource) return s_randomSource();
    // The exchange returns the old flag, so just one caller does the clock seeding even when
    // several threads draw at once.
    if (!s_seeded.exchange(true)) srand48(static_cast<long>(engine::getTimeOfDay().seconds));
    return lrand48();
}

double Utils::randomFraction() {
    // The divisor is 2^31, one more than the largest lrand48 value, which keeps the result below
    // 1.
    return static_cast<double>(nextRandom()) / 2147483648.0;
}

int Utils::random(int min, int max) {
    // Widened to 64 bits because max - min + 1 can exceed an int. For random(3, 7) the span is 5,
    // and a raw draw of 12 gives 3 + 12 % 5 = 5.
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    // When max is below min the result is min and no draw is used up.
    if (span <= 0) return min;
    return static_cast<int>(min + nextRandom() % span);
}

bool Utils::randomHit(float p) {
    // With fractions in [0, 1), a p of 1 or more always hits and a negative p never does.
    return p >= randomFraction();
}

// Draws without replacement by erasing each pick from a pool. With count 4 and fractions 0.5 and
// 0.5, index 2 of [0, 1, 2, 3] gives 2, then index 1 of [0, 1, 3] gives 1.
std::vector<int> Utils::getRandomNumbers(int count, int n) {
    std::vector<int> pool;
    for (int i = 0; i < count; ++i)
        pool.push_back(i);
    std::vector<int> drawn;
    // A count of zero or less also brings n to zero or less, so the loop, which needs a non-empty
    // pool, is not entered.
    n = std::min(n, count);
    for (int i = 0; i < n; ++i) {
        auto pos = static_cast<std::size_t>(randomFraction() * static_cast<double>(pool.size()));
        // Keeps the index inside the pool should a scripted source yield a fraction of 1 or more.
        pos = std::min(pos, pool.size() - 1);
        drawn.push_back(pool[pos]);
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    return drawn;
}

// The caller must supply four readable bytes. Each is widened to unsigned before its shift, since
// a first byte of 0x80 or more would not fit a signed int. FF FF FF FE gives -2.
int32_t Utils::fbtoi(const uint8_t* bytes) {
    return static_cast<int32_t>((static_cast<uint32_t>(bytes[0]) << 24) |
                                (static_cast<uint32_t>(bytes[1]) << 16) |
                                (static_cast<uint32_t>(bytes[2]) << 8) | static_cast<uint32_t>(bytes[3]));
}

std::string Utils::getUserID() {
    return Player::getPlayerID();
}

std::string Utils::getPassword() {
    return Player::getPassword();
}

std::string Utils::getDeviceID() {
    return JniUtils::getDeviceID();
}
std::string Utils::getDeviceType() {
    return JniUtils::getDeviceType();
}
std::string Utils::getOSVersin() {
    return JniUtils::getOsVersion();
}
std::string Utils::getLocale() {
    return JniUtils::getLocale();
}
std::string Utils::getAppVersionStr() {
    return JniUtils::getAppVersionCode();
}

std::string Utils::getNewGUID() {
    std::string guid = JniUtils::getNewGUID();
    engine::log(TAG, "new guid:%s", guid.c_str());
    return guid;
}

std::string Utils::base64Encode(const unsigned char* bytes, std::size_t length) {
    std::string out;
    // Each started group of 3 bytes becomes 4 characters, so 4 bytes reserve (4 + 2) / 3 * 4 = 8.
    out.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    // Written as i + 2 < length because length - 2 would wrap around for lengths below 2.
    for (; i + 2 < length; i += 3) {
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
        out += base64_chars[(group >> 18) & 63];
        out += base64_chars[(group >> 12) & 63];
        out += base64_chars[(group >> 6) & 63];
        out += base64_chars[group & 63];
    }
    // One or two bytes are left, padded with zero bits. The single byte 77 ('M') gives the indexes
    // 19 and 16, so the output is "TQ==".
    if (i < length) {
        const bool two = i + 1 < length;
        const uint32_t group = (uint32_t{bytes[i]} << 16) | (two ? uint32_t{bytes[i + 1]} << 8 : 0);
        out += base64_chars[(group >> 18) & 63];
        out += base64_chars[(group >> 12) & 63];
        out += two ? base64_chars[(group >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

std::string Utils::base64Decode(const std::string& text) {
    std::string out;
    uint32_t group = 0;
    int count = 0;
    for (char c : text) {
        const int index = base64Index(c);
        if (index < 0) break;  // "=" or anything outside the alphabet ends the data
        group = (group << 6) | static_cast<uint32_t>(index);
        if (++count == 4) {
            out += static_cast<char>((group >> 16) & 0xFF);
            out += static_cast<char>((group >> 8) & 0xFF);
            out += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
        }
    }
    // Two characters carry 12 bits, of which the low 4 are padding: "TQ" gives (19 * 64 + 16) >> 4
    // = 77. Three carry 18 bits with 2 of padding. A single left-over character holds less than a
    // byte and is dropped.
    if (count == 2) {
        out += static_cast<char>((group >> 4) & 0xFF);
    } else if (count == 3) {
        out += static_cast<char>((group >> 10) & 0xFF);
        out += static_cast<char>((group >> 2) & 0xFF);
    }
    return out;
}

std::string Utils::Utf8ToBase64(const std::string& text) {
    return base64Encode(reinterpret_cast<const unsigned char*>(text.data()), text.size());
}

std::string Utils::base64ToUtf8(const std::string& text) {
    return base64Decode(text);
}

int Utils::utf8Strlen(const std::string& text) {
    int count = 0;
    // Continuation bytes have the form 10xxxxxx, so counting the others counts each character
    // once, whatever its length.
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

std::string Utils::utf8Substr(const std::string& text, int n) {
    if (n <= 0) return std::string();
    int characters = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The counter advances on lead bytes only, and the cut falls where character n starts, so
        // no character is split. For "aéb" and n = 2 the cut is at byte 3, which keeps "aé".
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80 && characters++ == n)
            return text.substr(0, i);
    }
    return text;
}

void Utils::SeperateString(const std::string& text, char delimiter, std::vector<std::string>& list) {
    std::size_t start = 0;
    // A trailing delimiter leaves start equal to the size, which is why no empty piece follows it.
    while (start < text.size()) {
        const std::size_t end = text.find(delimiter, start);
        if (end == std::string::npos) {
            list.push_back(text.substr(start));
            return;
        }
        list.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

void Utils::stringToIntArray(const std::string& text, char delimiter, int* values, int count) {
    std::vector<std::string> pieces;
    SeperateString(text, delimiter, pieces);
    // The max keeps a negative count from turning into a huge unsigned number. A mismatch is only
    // logged, and the pieces that fit are still stored.
    if (pieces.size() != static_cast<std::size_t>(std::max(count, 0)))
        engine::log(TAG, "size doesn't match!");
    for (int i = 0; i < count && static_cast<std::size_t>(i) < pieces.size(); ++i)
        values[i] = std::atoi(pieces[static_cast<std::size_t>(i)].c_str());
}

void Utils::StringReplace(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty()) return;
    // The search resumes behind the inserted text, so a replacement that contains `from` cannot
    // loop forever: "a" to "aa" turns "ba" into "baa" and stops.
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
}

std::string Utils::GetPicNameFromPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string Utils::GetLast2SegementsFromPath(const std::string& path) {
    const std::size_t last = path.find_last_of('/');
    // A slash at position 0 must return here, because last - 1 would wrap around. For "a/b/c.png"
    // last is 3 and previous is 1, which gives "b/c.png".
    if (last == std::string::npos || last == 0) return path;
    const std::size_t previous = path.find_last_of('/', last - 1);
    return previous == std::string::npos ? path : path.substr(previous + 1);
}

bool Utils::IsStringInVector(const std::string& text, const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), text) != list.end();
}

std::size_t Utils::getStringIdxInVector(const std::string& text, const std::vector<std::string>& list) {
    return static_cast<std::size_t>(std::find(list.begin(), list.end(), text) - list.begin());
}

namespace {
// Only the last extension is swapped: "ui.hd.png" gives "ui.hd.plist". A name without a dot just
// gets the extension added.
std::string withExtension(const std::string& name, const char* extension) {
    const std::size_t dot = name.find_last_of('.');
    return (dot == std::string::npos ? name : name.substr(0, dot)) + extension;
}
}  // namespace

std::string Utils::pngFileNameToPlist(const std::string& name) {
    return withExtension(name, ".plist");
}

std::string Utils::plistFileNameToPNG(const std::string& name) {
    return withExtension(name, ".png");
}

void Utils::LayoutParent(engine::Node* node, float ax, float ay, engine::Node* target, float tx, float ty,
                         float dx, float dy) {
    if (!node || !target) return;
    const engine::Rect targetBox = target->boundingBox();
    const engine::Rect box = node->boundingBox();
    const engine::Vec2& anchor = node->getAnchorPoint();
    // Puts the node's point (ax, ay) on the target's point (tx, ty), then shifts by (dx, dy). The
    // node's own anchor is subtracted because setPosition places that anchor. With a target 100
    // wide, tx 0.5, a node 20 wide, ax 0.5, anchor 0 and dx 0, x is 50 - 10 = 40. The target's
    // origin is not added.
    node->setPosition(targetBox.size.width * tx - (ax - anchor.x) * box.size.width + dx,
                      targetBox.size.height * ty - (ay - anchor.y) * box.size.height + dy);
}

void Utils::hexDump(const uint8_t* bytes, std::size_t length) {
    engine::log(TAG, "hexDump() onEnter()");
    std::string line;
    // Two digits, a space and the terminator fill the four bytes exactly.
    char hex[4];
    for (std::size_t i = 0; i < length; ++i) {
        std::snprintf(hex, sizeof hex, "%02x ", bytes[i]);
        line += hex;
    }
    engine::log(TAG, "%s", line.c_str());
    engine::log(TAG, "hexDump() onLeave()");
}

int Utils::round(float value) {
    // In double, x + 0.5 is exact for every float, so 0.49999997 does not round up.
    const double x = value;
    const double rounded = x > 0.0 ? std::floor(x + 0.5) : std::ceil(x - 0.5);
    // Both limits are tested before the cast, since converting an out-of-range double to int is
    // undefined. The negated comparison also catches NaN, for which every ordering test is false.
    if (!(rounded > INT_MIN)) return INT_MIN;  // also NaN
    if (rounded >= 2147483647.0) return INT_MAX;
    return static_cast<int>(rounded);
}

bool Utils::_contains(const engine::Node* node, const engine::Vec2& point) {
    if (!node) return false;
    const engine::Size& size = node->getContentSize();
    // The point is taken into the node's own space, where the content rectangle starts at (0, 0).
    return engine::Rect(0.f, 0.f, size.width, size.height).containsPoint(node->convertToNodeSpace(point));
}

engine::Scale9Sprite* Utils::createScale9(const std::string& frameName, const engine::Rect& capRect) {
    engine::SpriteFrame* frame = ResourceManager::getInstance()->createFrame(frameName);
    if (!frame) return nullptr;
    engine::Rect caps = capRect;
    // Works on a copy, as callers may share one constant rectangle. Caps at (10, 15) in a frame at
    // (200, 100) of its atlas become (210, 115).
    caps.origin += frame->getRect().origin;
    return engine::Scale9Sprite::createWithSpriteFrame(frame, caps);
}

engine::Scale9Sprite* Utils::createScale9Sprite(const std::string& file, const engine::Rect& rect,
                                                const engine::Rect& capInsets, const engine::Size& size) {
    engine::Scale9Sprite* sprite = engine::Scale9Sprite::create(file, rect, capInsets);
    if (sprite) sprite->setContentSize(size);
    return sprite;
}
