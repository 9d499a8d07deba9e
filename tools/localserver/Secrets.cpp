/*
 * Makes, digests and compares secret texts with OpenSSL. randomHex and digest both finish in hex,
 * so their texts are twice as long as the bytes behind them, and a failing library call ends in an
 * exception, not in a partial text.
 */
#include "tools/localserver/Secrets.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace localserver {

namespace {
std::string hex(const unsigned char* data, std::size_t size) {
    static const char* DIGITS = "0123456789abcdef";
    std::string out;
    out.reserve(size * 2);
    for (std::size_t i = 0; i < size; ++i) {
        // The high half goes first: byte 0x3f becomes "3f".
        out += DIGITS[data[i] >> 4];
        out += DIGITS[data[i] & 15];
    }
    return out;
}
}  // namespace

std::string Secrets::randomHex(std::size_t bytes) {
    std::vector<unsigned char> buffer(bytes);
    if (RAND_bytes(buffer.data(), static_cast<int>(buffer.size())) != 1)
        throw std::runtime_error("the random source failed");
    return hex(buffer.data(), buffer.size());
}

std::string Secrets::digest(const std::string& salt, const std::string& text) {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    EVP_MD_CTX* context = EVP_MD_CTX_new();
    const bool ok = context && EVP_DigestInit_ex(context, EVP_sha256(), nullptr) == 1 &&
                    EVP_DigestUpdate(context, salt.data(), salt.size()) == 1 &&
                    EVP_DigestUpdate(context, text.data(), text.size()) == 1 &&
                    EVP_DigestFinal_ex(context, out, &size) == 1;
    // Freed before the throw so that a failure leaks nothing; a null context is accepted.
    EVP_MD_CTX_free(context);
    if (!ok) throw std::runtime_error("the digest failed");
    return hex(out, size);
}

bool Secrets::sameText(const std::string& a, const std::string& b) {
    // CRYPTO_memcmp reads the same length from both texts, so unequal sizes must be turned away
    // first.
    if (a.size() != b.size()) return false;
    return CRYPTO_memcmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace localserver
