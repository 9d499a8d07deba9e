/*
 * Checks the SAX parser by writing documents to a file, parsing them and comparing the events its
 * delegator received. RecordingDelegator turns each callback into one string, and the fixture's
 * helpers return that list, or the single entry "failed". A parser needs a successful init() and a
 * delegator before parse(), and a broken document has to fail before the first callback. The
 * failure cases also expect a log line that names the file.
 */
#include "engine/files/SAXParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/files/SAXDelegator.h"
#include "support/MediaTest.h"

using engine::SAXAttribute;
using engine::SAXParser;

namespace {

// Writes every event as one line: "<name a=1 b=2", "text:...", ">name".
class RecordingDelegator : public engine::SAXDelegator {
public:
    // The views are copied into strings at once, because a string_view does not keep its
    // characters alive after the callback.
    void startElement(std::string_view name, const std::vector<SAXAttribute>& attributes) override {
        std::string line = "<" + std::string(name);
        for (const auto& [key, value] : attributes)
            line += " " + std::string(key) + "=" + std::string(value);
        events.push_back(line);
    }
    void endElement(std::string_view name) override { events.push_back(">" + std::string(name)); }
    void textHandler(std::string_view text) override { events.push_back("text:" + std::string(text)); }

    std::vector<std::string> events;
};

class SAXParserTest : public media_test::MediaTest {
protected:
    // Parses `text` from a file; the events, or "failed" alone.
    std::vector<std::string> parseText(const std::string& text) {
        // Each text goes to the same file name, which the failure test then looks for in the log.
        const std::string path = m_dir.file("document.xml");
        EXPECT_TRUE(media_test::writeText(path, text));
        return parseFile(path);
    }
    std::vector<std::string> parseFile(const std::string& path) {
        // A new parser and delegator for each call keep the events of one document out of the
        // next.
        SAXParser parser;
        EXPECT_TRUE(parser.init("UTF-8"));
        RecordingDelegator delegator;
        parser.setDelegator(&delegator);
        if (!parser.parse(path)) {
            // The whole document has to be checked ahead of the callbacks, so that even a fault at
            // its very end, such as a second root, leaves the delegator without events.
            EXPECT_TRUE(delegator.events.empty()) << "callbacks before the failure";
            return {"failed"};
        }
        return delegator.events;
    }
};

TEST_F(SAXParserTest, WalksTheDocumentInOrder) {
    // Text pieces are not merged: a CDATA section gives an event of its own even right after other
    // text, with its angle brackets kept as they are. An escaped ampersand in an attribute arrives
    // as a plain one, and a self-closing element still gives both a start and an end.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> events;
    } cases[] = {
        {"attributes in document order, not sorted",
         "<a zeta=\"1\" alpha=\"2\" mid=\"&amp;3\"/>",
         {"<a zeta=1 alpha=2 mid=&3", ">a"}},
        {"nested elements and their ends",
         "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b><c/></b><d x=\"y\"/></a>",
         {"<a", "<b", "<c", ">c", ">b", "<d x=y", ">d", ">a"}},
        {"text between elements, CDATA included, comments skipped",
         "<a>one<b/>two<!-- no --><![CDATA[<three>]]></a>",
         {"<a", "text:one", "<b", ">b", "text:two", "text:<three>", ">a"}},
        {"UTF-8 values as they are",
         "<a name=\"caf\xc3\xa9\">\xe2\x82\xac</a>",
         {"<a name=caf\xc3\xa9", "text:\xe2\x82\xac", ">a"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parseText(c.text), c.events);
    }
}

TEST_F(SAXParserTest, ABrokenOrMissingFileFailsBeforeAnyCallback) {
    // The empty file, the lone comment and the two roots fail for the same reason: XML calls for
    // exactly one root element.
    const struct {
        const char* name;
        const char* text;
    } cases[] = {
        {"an element left open", "<a><b></a>"},
        {"an unquoted attribute", "<a x=1/>"},
        {"a twice given attribute", "<a x=\"1\" x=\"2\"/>"},
        {"an empty file", ""},
        {"two roots", "<a/><b/>"},
        {"text beside the root", "<a/>tail"},
        {"only a comment", "<!-- nothing -->"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so the single line expected below belongs to this document alone.
        clearLog();
        EXPECT_EQ(parseText(c.text), std::vector<std::string>{"failed"});
        ASSERT_EQ(logLines().size(), 1u);
        EXPECT_NE(logLines()[0].find("document.xml"), std::string::npos) << logLines()[0];
    }
    clearLog();
    EXPECT_EQ(parseFile(m_dir.file("absent.xml")), std::vector<std::string>{"failed"});
    ASSERT_EQ(logLines().size(), 1u);
    EXPECT_NE(logLines()[0].find("absent.xml"), std::string::npos);
    // A path that exists but is no regular file fails as well. It comes after the log checks, so
    // whatever it logs is not counted there.
    EXPECT_EQ(parseFile(m_dir.path()), std::vector<std::string>{"failed"}) << "a folder";
}

TEST_F(SAXParserTest, ReadsOnlyUtf8AndNeedsADelegator) {
    SAXParser parser;
    // The encoding name must match exactly: lower-case letters are refused too, and null returns
    // false.
    EXPECT_FALSE(parser.init("ISO-8859-1"));
    EXPECT_FALSE(parser.init("utf-8"));
    EXPECT_FALSE(parser.init(nullptr));
    ASSERT_TRUE(media_test::writeText(m_dir.file("a.xml"), "<a/>"));
    RecordingDelegator delegator;
    parser.setDelegator(&delegator);
    // File and delegator are both fine here. The parse fails because none of the init() calls
    // above succeeded.
    EXPECT_FALSE(parser.parse(m_dir.file("a.xml"))) << "not initialised";

    EXPECT_TRUE(parser.init("UTF-8"));
    parser.setDelegator(nullptr);
    EXPECT_FALSE(parser.parse(m_dir.file("a.xml")));
    // Setting a delegator is enough after the refused parse, and init() need not be repeated.
    parser.setDelegator(&delegator);
    EXPECT_TRUE(parser.parse(m_dir.file("a.xml")));
    EXPECT_EQ(delegator.events, (std::vector<std::string>{"<a", ">a"}));
}

}  // namespace
