/*
 * Checks the property list parser on small documents, most of them built by plist(), which puts
 * the XML header and the root element around a body. One test reads a nested dictionary and checks
 * member order, conversions and lookups. The other feeds in faulty texts and expects false, a
 * fitting reason and an untouched root.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/files/PropertyList.h"

using namespace engine;

namespace {

// Adds no dictionary of its own, so a test can also pass an empty body or one that starts with the
// wrong element.
std::string plist(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">" + body + "</plist>";
}

TEST(PropertyListTest, ReadsNestedValuesInDocumentOrder) {
    PlistValue root;
    std::string error;
    ASSERT_TRUE(PlistParser::parse(plist("<dict>"
                                         "<key>zeta</key><string>{{1,2},{3,4}}</string>"
                                         "<key>alpha</key><integer>-7</integer>"
                                         "<key>ratio</key><real>0.25</real>"
                                         "<key>on</key><true/>"
                                         "<key>off</key><false/>"
                                         "<key>text number</key><string> 3.5 </string>"
                                         "<key>list</key><array><integer>1</integer><dict/></array>"
                                         "<key>empty</key><string></string>"
                                         "</dict>"),
                                   root, error))
        << error;
    ASSERT_TRUE(root.isDict());
    std::vector<std::string> keys;
    // zeta coming before alpha shows that members keep the order of the document and are not
    // sorted by key.
    for (const auto& member : root.members())
        keys.push_back(member.first);
    EXPECT_EQ(keys, (std::vector<std::string>{"zeta", "alpha", "ratio", "on", "off", "text number", "list",
                                              "empty"}));

    EXPECT_EQ(root.get("zeta")->text(), "{{1,2},{3,4}}");
    EXPECT_EQ(root.get("alpha")->toNumber(), -7.0);
    EXPECT_EQ(root.get("ratio")->toNumber(), 0.25);
    // Spaces around the number are tolerated, and a string element converts just as a real one
    // does.
    EXPECT_EQ(root.get("text number")->toNumber(), 3.5);
    EXPECT_EQ(root.get("zeta")->toNumber(99.0), 99.0);  // not a whole number
    // Text without a number gives the caller's fallback, here 99, and not 0.
    EXPECT_EQ(root.get("empty")->toNumber(99.0), 99.0);
    EXPECT_TRUE(root.get("on")->toBool());
    // The fallback is true, so a false result can only come from the element itself.
    EXPECT_FALSE(root.get("off")->toBool(true));
    // A non-zero integer counts as true, a negative one such as -7 included.
    EXPECT_TRUE(root.get("alpha")->toBool());
    // A lookup that finds nothing gives null, whether the key is absent or the value is not a
    // dictionary, so callers have to check the pointer before using it.
    EXPECT_EQ(root.get("absent"), nullptr);
    EXPECT_EQ(root.get("alpha")->get("anything"), nullptr);  // not a dict

    const auto& list = root.get("list")->items();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].type(), PlistValue::Type::INTEGER);
    EXPECT_TRUE(list[1].isDict());
    EXPECT_TRUE(list[1].members().empty());
}

TEST(PropertyListTest, RejectsWhatIsNotAPropertyListOfTheSubset) {
    struct Case {
        const char* what;
        std::string text;
        const char* reason;
    };
    // Each reason is a fragment to be found somewhere in the error, so the wording around it is
    // free to change.
    const std::vector<Case> cases = {
        {"not XML", "frames = {}", "not XML"},
        {"unclosed element", plist("<dict><key>a</key><string>b</dict>"), "not XML"},
        {"another root", "<?xml version=\"1.0\"?><dict/>", "no <plist> root"},
        {"empty plist", plist(""), "empty <plist>"},
        {"value without key", plist("<dict><string>a</string></dict>"), "expected <key>"},
        {"key without value", plist("<dict><key>a</key></dict>"), "has no value"},
        {"bad integer", plist("<dict><key>a</key><integer>12x</integer></dict>"), "bad number"},
        {"unknown element", plist("<dict><key>a</key><colour>red</colour></dict>"),
         "unexpected element <colour>"},
    };
    for (const auto& c : cases) {
        PlistValue root;
        std::string error;
        EXPECT_FALSE(PlistParser::parse(c.text, root, error)) << c.what;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
        // A failed parse must not hand over a half-read tree: even when the fault lies inside a
        // dictionary, as with the bad integer, root stays NONE.
        EXPECT_EQ(root.type(), PlistValue::Type::NONE) << c.what;
    }
}

}  // namespace
