#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/textures/SpriteFrame.h"

namespace engine {

class PlistValue;

// Named sprite frames, most of them from atlases (a picture and a property list naming rectangles
// in it).
//
// The atlas list read is the XML property list that texture packers write (their "format 2"):
//   frames    dict: frame name -> dict with
//               frame       "{{x,y},{w,h}}" the rectangle in the picture, texels, y down (required)
//               offset      "{x,y}"  centre offset of a trimmed frame, y up (default {0,0})
//               sourceSize  "{w,h}"  size before trimming (default: the rectangle's size)
//               rotated     <true/> or <false/> (default false)
//   metadata  dict with textureFileName (or, when that is absent, realTextureFileName): the
//             picture, relative to the folder of the property list
// Other keys are ignored. Rotated frames are skipped with a log line (our packer never rotates).
// Anything else wrong (not XML, no frames dict, a bad rectangle, one outside the picture, no picture
// or one that cannot be loaded) logs one line and adds no frame of that atlas.
//
// Atlases are known by `TextureCache::keyFor` of their name, so two spellings of one file are one
// atlas. Loading an atlas that is loaded already does nothing (after a single frame of it was
// removed, it reads the list again and puts the missing frames back). A frame name that another
// atlas already added is taken over by the atlas loaded last; removing an atlas removes only the
// frames it still owns.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // True when the atlas's frames are in the cache.
    bool addSpriteFramesWithFile(const std::string& plist);
    // With the picture named explicitly (a resource name, not relative to the list).
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    bool addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);

    // Adds or replaces one frame under a name; it belongs to no atlas.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null when there is no frame of that name.
    SpriteFrame* spriteFrameByName(const std::string& name) const;

    // Removes the frames the atlas added; nothing for an atlas that is not loaded.
    void removeSpriteFramesFromFile(const std::string& plist);
    void removeSpriteFrameByName(const std::string& name);
    // Removes every frame and forgets every atlas.
    void removeSpriteFrames();

    bool isAtlasLoaded(const std::string& plist) const;
    std::size_t size() const { return m_frames.size(); }

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string atlas;  // key of the atlas that added it, empty for single frames
    };
    struct Atlas {
        std::vector<std::string> names;
        bool complete = true;
    };
    struct ParsedFrame {
        std::string name;
        Rect rect;
        Vec2 offset;
        Size originalSize;
    };

    SpriteFrameCache() = default;
    bool load(const std::string& plist, Texture2D* texture, const std::string* textureFile);
    bool parseFrames(const std::string& plist, const PlistValue& frames, std::vector<ParsedFrame>& out) const;
    Texture2D* pictureOf(const std::string& plist, const PlistValue& root) const;

    std::map<std::string, Entry> m_frames;
    std::map<std::string, Atlas> m_atlases;
};

}  // namespace engine
