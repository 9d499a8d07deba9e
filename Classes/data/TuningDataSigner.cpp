/*
 * Builds and takes apart the signed text; sign and verify both hash the salt followed by the JSON,
 * so the order must stay the same in the two.
 */
#include "data/TuningDataSigner.h"

#include <openssl/evp.h>

std::string TuningDataSigner::md5(const std::string& bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_md5(), nullptr);
    static const char HEX[] = "0123456789abcdef";
    std::string text;
    text.reserve(2 * length);
    for (unsigned int i = 0; i < length; ++i) {
        // The high half goes first, so the byte 0x3F becomes "3f".
        text.push_back(HEX[digest[i] >> 4]);
        text.push_back(HEX[digest[i] & 0xF]);
    }
    return text;
}

std::string TuningDataSigner::sign(const std::string& json, const std::string& salt) {
    return json + SEPARATOR + md5(salt + json);
}

TuningDataSigner::Check TuningDataSigner::verify(const std::string& file, const std::string& salt) {
    Check check;
    if (file.size() <= DIGEST_LENGTH) return check;
    // The extra 1 drops the separator. At the smallest accepted size, 33 bytes, the JSON text
    // comes out empty.
    check.json = file.substr(0, file.size() - DIGEST_LENGTH - 1);
    check.stored = file.substr(file.size() - DIGEST_LENGTH);
    check.computed = md5(salt + check.json);
    check.ok = check.computed == check.stored;
    return check;
}
