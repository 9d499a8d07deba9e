#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Node;
class Scale9Sprite;
struct Rect;
struct Size;
struct Vec2;
}  // namespace engine

// Stateless helpers. Texts are byte strings holding UTF-8.
class Utils {
public:
    static std::string itoa(int value);
    static std::string ltoa(long value);
    // Six significant digits, as a default stream writes it.
    static std::string ftoa(float value);

    // Every draw of the C library's lrand48 stream goes through here, so a seed (or a test's
    // scripted source) decides them all. Without seedRandom the stream is seeded from the clock
    // on the first draw.
    // A source of raw draws in [0, 2^31) in place of lrand48; an empty one restores lrand48.
    using RandomSource = std::function<long()>;
    static void setRandomSource(RandomSource source);
    // Seeds lrand48; the clock seeding then never happens.
    static void seedRandom(long seed);
    // One raw draw, lrand48() or the source's next value.
    static long nextRandom();
    // nextRandom() / 2^31: uniform in [0, 1).
    static double randomFraction();

    // min + nextRandom() mod (max - min + 1).
    static int random(int min, int max);
    // True when p >= randomFraction().
    static bool randomHit(float p);
    // n distinct numbers out of 0 .. count - 1 in draw order (n is cut to count).
    static std::vector<int> getRandomNumbers(int count, int n);

    // The signed 32-bit big-endian integer in the first four bytes.
    static int32_t fbtoi(const uint8_t* bytes);

    // Device texts from the Java side; "" when it lacks them.
    static std::string getDeviceID();
    // The game-server account the player profile keeps (empty before registration).
    static std::string getUserID();
    static std::string getPassword();
    static std::string getDeviceType();
    static std::string getOSVersin();
    static std::string getLocale();
    static std::string getAppVersionStr();
    static std::string getNewGUID();  // logged as "new guid:%s"
    static std::string getPackageName() { return "com.varnholde.brindlecaskorn"; }

    // Standard base64 (RFC 4648 alphabet, "=" padding, no line breaks).
    static const std::string base64_chars;
    static std::string base64Encode(const unsigned char* bytes, std::size_t length);
    // Stops at the first "=" or the first character outside the alphabet; a trailing group of 2
    // or 3 characters gives 1 or 2 bytes.
    static std::string base64Decode(const std::string& text);
    // Player-typed text travels to the servers this way.
    static std::string Utf8ToBase64(const std::string& text);
    static std::string base64ToUtf8(const std::string& text);

    // The number of UTF-8 characters.
    static int utf8Strlen(const std::string& text);
    // The first n characters, or the whole text when it has n or fewer.
    static std::string utf8Substr(const std::string& text, int n);

    // Appends the pieces between delimiters: "a,,b," gives a, "", b; an empty text gives nothing.
    // The list is not cleared first.
    static void SeperateString(const std::string& text, char delimiter, std::vector<std::string>& list);
    // Splits as SeperateString and stores the leading decimal number of piece i (0 when none) in
    // values[i] for every i below both count and the number of pieces; logs "size doesn't match!"
    // when those differ. The other entries keep their values.
    static void stringToIntArray(const std::string& text, char delimiter, int* values, int count);

    static std::string UTF8ToGBK(const std::string&) { return std::string(); }
    static std::string GBKToUTF8(const std::string&) { return std::string(); }
    // Replaces every occurrence in place, going on after each replacement; an empty `from` does nothing.
    static void StringReplace(std::string& text, const std::string& from, const std::string& to);
    // The part after the last "/" (the whole path when there is none).
    static std::string GetPicNameFromPath(const std::string& path);
    // The last two "/"-separated segments with the "/" between them.
    static std::string GetLast2SegementsFromPath(const std::string& path);
    static bool IsStringInVector(const std::string& text, const std::vector<std::string>& list);
    // The index of the first equal text, or the list's size.
    static std::size_t getStringIdxInVector(const std::string& text, const std::vector<std::string>& list);
    // The name up to its last "." followed by ".plist" / ".png".
    static std::string pngFileNameToPlist(const std::string& name);
    static std::string plistFileNameToPNG(const std::string& name);

    // Positions the node by anchor fractions within the target's bounding box (screens use LayoutUtil).
    static void LayoutParent(engine::Node* node, float ax, float ay, engine::Node* target, float tx, float ty,
                             float dx, float dy);
    // Logs the bytes in hexadecimal between "hexDump() onEnter()" and "hexDump() onLeave()".
    static void hexDump(const uint8_t* bytes, std::size_t length);

    // Nearest integer, halves away from zero (clamped to the int range).
    static int round(float value);
    // Whether the world-space point lies in the node's content rectangle (edges included).
    static bool _contains(const engine::Node* node, const engine::Vec2& point);
    // A nine-slice sprite of the frame of that name (the cached frame, else the whole picture of
    // that name, as ResourceManager::createFrame finds it); the cap rectangle is relative to the
    // frame and moved by the frame's place in its atlas. Null when there is no such frame.
    static engine::Scale9Sprite* createScale9(const std::string& frameName, const engine::Rect& capRect);
    // A nine-slice sprite of the picture file (`rect` and `capInsets` in its texels), given that
    // content size; null when the picture cannot be loaded.
    static engine::Scale9Sprite* createScale9Sprite(const std::string& file, const engine::Rect& rect,
                                                    const engine::Rect& capInsets, const engine::Size& size);
};
