/*
 * Builds the property list as one string, top to bottom, and leaves saving it to the caller. Each
 * frame becomes a dictionary keyed by its name, in the order given, and the metadata about the
 * page follows. escaped handles free text, while size and rect form the brace notation in which
 * coordinates are stored as strings.
 */
#include "tools/respack/PlistWriter.h"

#include <sstream>

namespace respack {

namespace {

// One pass over the input, so the '&' of an entity just added is not escaped again. The bytes of
// multi-byte UTF-8 characters fall to the default and pass unchanged.
std::string escaped(const std::string& text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
                break;
        }
    }
    return out;
}

std::string size(int w, int h) {
    return "{" + std::to_string(w) + "," + std::to_string(h) + "}";
}

// size serves for the corner as well: rect(3, 4, 10, 20) gives {{3,4},{10,20}}.
std::string rect(int x, int y, int w, int h) {
    return "{" + size(x, y) + "," + size(w, h) + "}";
}

}  // namespace

std::string PlistWriter::write(const std::vector<PlistFrame>& frames, const std::string& textureFileName,
                               int pageWidth, int pageHeight) {
    std::ostringstream out;
    // Escapes the value but not the key, so a key passed here must be free of markup characters.
    // The frame name below is itself a key and is therefore escaped where it is written.
    auto entry = [&out](const char* indent, const std::string& key, const std::string& value) {
        out << indent << "<key>" << key << "</key>\n"
            << indent << "<string>" << escaped(value) << "</string>\n";
    };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n"
        << "    <dict>\n"
        << "        <key>frames</key>\n"
        << "        <dict>\n";
    for (const PlistFrame& frame : frames) {
        const PackRect& r = frame.rect;
        const char* indent = "                ";
        out << "            <key>" << escaped(frame.name) << "</key>\n"
            << "            <dict>\n";
        entry(indent, "frame", rect(r.x, r.y, r.width, r.height));
        // Nothing is trimmed, so the offset is zero, and the colour rectangle and source size
        // repeat the frame's own size.
        entry(indent, "offset", "{0,0}");
        out << indent << "<key>rotated</key>\n" << indent << "<false/>\n";
        entry(indent, "sourceColorRect", rect(0, 0, r.width, r.height));
        entry(indent, "sourceSize", size(r.width, r.height));
        out << "            </dict>\n";
    }
    const char* indent = "            ";
    out << "        </dict>\n"
        << "        <key>metadata</key>\n"
        << "        <dict>\n"
        << indent << "<key>format</key>\n"
        << indent << "<integer>2</integer>\n";
    entry(indent, "realTextureFileName", textureFileName);
    entry(indent, "textureFileName", textureFileName);
    entry(indent, "size", size(pageWidth, pageHeight));
    out << "        </dict>\n"
        << "    </dict>\n"
        << "</plist>\n";
    return out.str();
}

}  // namespace respack
