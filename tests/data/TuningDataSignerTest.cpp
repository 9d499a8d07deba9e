/*
 * Pins the format of a signed text: the text, one separator byte, then the 32 lower-case hex
 * digits of the MD5 over salt plus text. The cases sign with one salt, alter or shorten the
 * result, and read the outcome from the ok and json that verify returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "data/TuningDataSigner.h"

namespace {

const std::string SALT = "s4ltS4lt9";
const std::string JSON = R"({"data_version": 15})";

TEST(TuningDataSignerTest, Md5IsTheRfcDigestInLowerCase) {
    EXPECT_EQ(TuningDataSigner::md5(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(TuningDataSigner::md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(TuningDataSigner::md5("The quick brown fox jumps over the lazy dog"),
              "9e107d9d372bb6826bd81d3542a419d6");
}

TEST(TuningDataSignerTest, ASignedFileIsTheTextASeparatorAndTheSaltedDigest) {
    const std::string file = TuningDataSigner::sign(JSON, SALT);
    // 33 is one separator byte plus 32 digits: the 20-byte JSON gives 53 bytes, with the digest
    // from index 21.
    ASSERT_EQ(file.size(), JSON.size() + 33);
    EXPECT_EQ(file.substr(0, JSON.size()), JSON);
    EXPECT_EQ(file.substr(JSON.size() + 1), TuningDataSigner::md5(SALT + JSON));

    const auto check = TuningDataSigner::verify(file, SALT);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.json, JSON);
}

TEST(TuningDataSignerTest, OnlyTheSeparatorByteMayChange) {
    const std::string good = TuningDataSigner::sign(JSON, SALT);
    std::string upper = good;
    std::transform(upper.end() - 32, upper.end(), upper.end() - 32,
                   [](unsigned char c) { return std::toupper(c); });
    ASSERT_NE(upper, good);  // the digest holds letters
    std::string separator = good;
    separator[JSON.size()] = 'x';
    std::string text = good;
    // Index 2 is the "d" of data_version, so the text stays valid JSON and the digest alone
    // exposes the change.
    text[2] = 'D';

    EXPECT_FALSE(TuningDataSigner::verify(upper, SALT).ok) << "the digest is compared as lowercase text";
    EXPECT_TRUE(TuningDataSigner::verify(separator, SALT).ok);
    EXPECT_FALSE(TuningDataSigner::verify(text, SALT).ok);
    EXPECT_FALSE(TuningDataSigner::verify(good, "s4ltS4ltX").ok);
}

TEST(TuningDataSignerTest, FilesWithoutRoomForSeparatorAndDigestFail) {
    for (std::size_t size : {0u, 1u, 32u}) {
        const auto check = TuningDataSigner::verify(std::string(size, 'a'), SALT);
        EXPECT_FALSE(check.ok) << size;
        EXPECT_TRUE(check.json.empty());
    }
    // 33 bytes: an empty text, the separator and the digest of the salt alone.
    const std::string empty = TuningDataSigner::sign("", SALT);
    ASSERT_EQ(empty.size(), 33u);
    const auto check = TuningDataSigner::verify(empty, SALT);
    EXPECT_TRUE(check.ok);
    EXPECT_EQ(check.json, "");
    // The length fits and "a" is a hex digit, yet 32 of them are not the digest of the salt.
    EXPECT_FALSE(TuningDataSigner::verify(std::string(33, 'a'), SALT).ok);
}

}  // namespace
