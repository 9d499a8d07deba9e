/*
 * Loads atlas property lists into a table of sprite frames that are looked up by name. A load
 * parses all frames into a temporary list, finds the texture, checks the bounds, and only then
 * touches the two shared maps, so a failed load changes neither. m_frames records which atlas each
 * frame came from, and m_atlases records the names an atlas brought and whether they are all still
 * its own. Adding or removing single frames clears that complete flag, which lets a later load of
 * the same atlas fill the gaps.
 */
#include "engine/textures/SpriteFrameCache.h"

#include <cmath>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/files/PropertyList.h"
#include "engine/textures/TextureCache.h"

namespace engine {

namespace {
constexpr const char* TAG = "SpriteFrameCache";

// Reads the brace notation of the packers: "{x,y}" and "{{x,y},{w,h}}", spaces allowed.
class BraceScanner {
public:
    // Keeps a pointer into the text, so the string must outlive the scanner.
    explicit BraceScanner(const std::string& text) : m_p(text.c_str()) {}

    bool pair(float& a, float& b) {
        return expect('{') && number(a) && expect(',') && number(b) && expect('}');
    }
    // Refuses trailing text: "{1,2}x" passes pair() but fails here.
    bool end() {
        skipSpaces();
        return *m_p == '\0';
    }
    // Moves past the character only on a match; skipped spaces stay skipped either way.
    bool expect(char c) {
        skipSpaces();
        if (*m_p != c) return false;
        ++m_p;
        return true;
    }

private:
    void skipSpaces() {
        while (*m_p == ' ' || *m_p == '\t')
            ++m_p;
    }
    bool number(float& out) {
        skipSpaces();
        char* end = nullptr;
        out = std::strtof(m_p, &end);
        // strtof also accepts "inf" and "nan" and returns infinity on overflow; isfinite keeps
        // those out of the geometry.
        if (end == m_p || !std::isfinite(out)) return false;
        m_p = end;
        return true;
    }

    const char* m_p;
};

// Negative coordinates are allowed here, unlike in parseSize. On failure `out` may already hold
// the first number.
bool parsePoint(const std::string& text, Vec2& out) {
    BraceScanner scan(text);
    return scan.pair(out.x, out.y) && scan.end();
}

bool parseSize(const std::string& text, Size& out) {
    BraceScanner scan(text);
    return scan.pair(out.width, out.height) && scan.end() && out.width >= 0.f && out.height >= 0.f;
}

// "{{2,4},{30,16}}" gives origin (2, 4) and size 30 x 16; the outer braces and the middle comma
// are matched here, the inner pairs by pair().
bool parseRect(const std::string& text, Rect& out) {
    BraceScanner scan(text);
    return scan.expect('{') && scan.pair(out.origin.x, out.origin.y) && scan.expect(',') &&
           scan.pair(out.size.width, out.size.height) && scan.expect('}') && scan.end() &&
           out.size.width >= 0.f && out.size.height >= 0.f;
}

// Keeps the slash, so a file name can be appended directly: "ui/menu.plist" gives "ui/", and
// "menu.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// A missing member, one of another type and an empty text all give null, so callers treat them
// alike as absent. The result points into `dict` and lives no longer than it.
const std::string* stringMember(const PlistValue& dict, const char* key) {
    const PlistValue* value = dict.get(key);
    return value && value->type() == PlistValue::Type::STRING && !value->text().empty() ? &value->text()
                                                                                        : nullptr;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Never destroyed: frames hold textures, which must not outlive the texture machinery at exit.
    static auto* s_cache = new SpriteFrameCache();
    return s_cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
    return load(plist, nullptr, nullptr);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return load(plist, nullptr, &textureFile);
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
    // Refused here because load() takes a null texture to mean that it must find the picture
    // itself.
    if (!texture) {
        log(TAG, "atlas %s: no texture given; no frames added", plist.c_str());
        return false;
    }
    return load(plist, texture, nullptr);
}

bool SpriteFrameCache::load(const std::string& plist, Texture2D* texture, const std::string* textureFile) {
    if (plist.empty()) return false;
    const std::string key = TextureCache::keyFor(plist);
    auto known = m_atlases.find(key);
    // A complete atlas returns before the texture arguments are looked at, so a different picture
    // passed the second time has no effect. An incomplete one is parsed again.
    if (known != m_atlases.end() && known->second.complete) return true;

    PlistValue root;
    std::string error;
    if (!PlistParser::parseFile(plist, root, error)) {
        log(TAG, "atlas %s: %s; no frames added", plist.c_str(), error.c_str());
        return false;
    }
    const PlistValue* frames = root.get("frames");
    if (!frames || !frames->isDict()) {
        log(TAG, "atlas %s: no frames dictionary; no frames added", plist.c_str());
        return false;
    }
    std::vector<ParsedFrame> parsed;
    // Parsed before any picture is loaded, so a malformed list costs no texture.
    if (!parseFrames(plist, *frames, parsed)) return false;

    if (!texture && textureFile) {
        texture = TextureCache::getInstance()->addImage(*textureFile);
        if (!texture)
            log(TAG, "atlas %s: cannot load its picture %s; no frames added", plist.c_str(),
                textureFile->c_str());
    } else if (!texture) {
        texture = pictureOf(plist, root);
    }
    if (!texture) return false;

    const Rect bounds(0.f, 0.f, static_cast<float>(texture->getPixelsWide()),
                      static_cast<float>(texture->getPixelsHigh()));
    for (const auto& frame : parsed) {
        // Touching the edge is allowed: in a 64 x 64 picture a frame at x = 40 may be 24 wide
        // (reaching 64) but not 25.
        if (frame.rect.getMinX() < 0.f || frame.rect.getMinY() < 0.f ||
            frame.rect.getMaxX() > bounds.getMaxX() || frame.rect.getMaxY() > bounds.getMaxY()) {
            log(TAG, "atlas %s: frame \"%s\" lies outside the %d x %d picture; no frames added",
                plist.c_str(), frame.name.c_str(), texture->getPixelsWide(), texture->getPixelsHigh());
            return false;
        }
    }

    Atlas& atlas = m_atlases[key];
    atlas.complete = true;
    // An incomplete atlas gets here a second time; without the clear its names would be listed
    // twice.
    atlas.names.clear();
    for (const auto& frame : parsed) {
        atlas.names.push_back(frame.name);
        Entry& entry = m_frames[frame.name];
        // Frames still cached from an earlier load of this atlas stay as they are.
        if (entry.frame && entry.atlas == key) continue;
        // Reached for a new name, and for one held by another atlas or added by hand, whose frame
        // is replaced. The texture is non-null and the sizes are non-negative by now, as
        // initWithTexture requires.
        entry.frame.reset(SpriteFrame::create(texture, frame.rect, frame.offset, frame.originalSize));
        entry.atlas = key;
    }
    return true;
}

bool SpriteFrameCache::parseFrames(const std::string& plist, const PlistValue& frames,
                                   std::vector<ParsedFrame>& out) const {
    int rotated = 0;
    const std::string* firstRotated = nullptr;
    for (const auto& [name, value] : frames.members()) {
        if (!value.isDict()) {
            log(TAG, "atlas %s: frame \"%s\" is not a dictionary; no frames added", plist.c_str(),
                name.c_str());
            return false;
        }
        // Tested before the rectangle is parsed, so a rotated frame is left out without failing
        // the atlas, whatever its other members hold.
        if (const PlistValue* flag = value.get("rotated"); flag && flag->toBool(false)) {
            if (rotated++ == 0) firstRotated = &name;
            continue;
        }
        ParsedFrame frame;
        frame.name = name;
        const std::string* rect = stringMember(value, "frame");
        if (!rect || !parseRect(*rect, frame.rect)) {
            log(TAG, "atlas %s: frame \"%s\" has a bad rectangle \"%s\"; no frames added", plist.c_str(),
                name.c_str(), rect ? rect->c_str() : "");
            return false;
        }
        // The default for an untrimmed frame; a sourceSize member below overwrites it.
        frame.originalSize = frame.rect.size;
        if (const std::string* offset = stringMember(value, "offset");
            offset && !parsePoint(*offset, frame.offset)) {
            log(TAG, "atlas %s: frame \"%s\" has a bad offset \"%s\"; no frames added", plist.c_str(),
                name.c_str(), offset->c_str());
            return false;
        }
        if (const std::string* size = stringMember(value, "sourceSize");
            size && !parseSize(*size, frame.originalSize)) {
            log(TAG, "atlas %s: frame \"%s\" has a bad source size \"%s\"; no frames added", plist.c_str(),
                name.c_str(), size->c_str());
            return false;
        }
        out.push_back(std::move(frame));
    }
    if (rotated > 0)
        log(TAG, "atlas %s: skipped %d rotated frame(s), the first \"%s\"", plist.c_str(), rotated,
            firstRotated->c_str());
    return true;
}

Texture2D* SpriteFrameCache::pictureOf(const std::string& plist, const PlistValue& root) const {
    const PlistValue* metadata = root.get("metadata");
    const std::string* name = nullptr;
    if (metadata && metadata->isDict()) {
        name = stringMember(*metadata, "textureFileName");
        if (!name) name = stringMember(*metadata, "realTextureFileName");
    }
    if (!name) {
        log(TAG, "atlas %s: names no picture; no frames added", plist.c_str());
        return nullptr;
    }
    // "ui/menu.plist" naming "menu.png" gives "ui/menu.png"; a name starting with a slash is used
    // as it stands. front() is valid because stringMember never returns an empty text.
    const std::string path = name->front() == '/' ? *name : folderOf(plist) + *name;
    Texture2D* texture = TextureCache::getInstance()->addImage(path);
    if (!texture)
        log(TAG, "atlas %s: cannot load its picture %s; no frames added", plist.c_str(), path.c_str());
    return texture;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame || name.empty()) return;
    Entry& entry = m_frames[name];
    // The replaced frame belonged to an atlas that now lacks it, so its next load must not return
    // early. That load puts the atlas's own frame back over this one.
    if (!entry.atlas.empty()) {
        auto atlas = m_atlases.find(entry.atlas);
        if (atlas != m_atlases.end()) atlas->second.complete = false;
    }
    entry.frame.reset(frame);
    // With no owner recorded, removeSpriteFramesFromFile leaves this frame alone even if the atlas
    // still lists its name.
    entry.atlas.clear();
}

// Null for an unknown name. The cache keeps its own reference to the frame it returns.
SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = m_frames.find(name);
    return it == m_frames.end() ? nullptr : it->second.frame.get();
}

void SpriteFrameCache::removeSpriteFramesFromFile(const std::string& plist) {
    if (plist.empty()) return;
    auto atlas = m_atlases.find(TextureCache::keyFor(plist));
    if (atlas == m_atlases.end()) return;
    for (const auto& name : atlas->second.names) {
        auto it = m_frames.find(name);
        // A listed name may since have passed to another atlas or to a frame added by hand; only
        // entries this atlas still owns are erased.
        if (it != m_frames.end() && it->second.atlas == atlas->first) m_frames.erase(it);
    }
    // Erased last, because the loop reads the atlas's key and names.
    m_atlases.erase(atlas);
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = m_frames.find(name);
    if (it == m_frames.end()) return;
    // Marks the owner incomplete, so loading its list again restores the frame.
    if (!it->second.atlas.empty()) {
        auto atlas = m_atlases.find(it->second.atlas);
        if (atlas != m_atlases.end()) atlas->second.complete = false;
    }
    m_frames.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    m_frames.clear();
    // Cleared together with the frames: an atlas left marked complete would make load() return
    // true without adding anything.
    m_atlases.clear();
}

bool SpriteFrameCache::isAtlasLoaded(const std::string& plist) const {
    // Also true for an atlas that has lost single frames; only removing the whole atlas or
    // clearing the cache makes it false again.
    return !plist.empty() && m_atlases.count(TextureCache::keyFor(plist)) > 0;
}

}  // namespace engine
