/*
 * Wraps OpenSSL's digests and random source, giving results as hexadecimal or Base64 text;
 * failures of the digest or random calls are thrown as exceptions.
 */
#include "engine/base/digest.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <stdexcept>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes Digest(std::string_view bytes, const EVP_MD* algorithm) {
    // The algorithm sets the size: 32 bytes for SHA-256 and 20 for SHA-1.
    Bytes digest(EVP_MD_get_size(algorithm));
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, algorithm, nullptr))
        throw std::runtime_error("the digest cannot be computed");
    return digest;
}

std::string Hex(const Bytes& bytes) { return fmt::format("{:02x}", fmt::join(bytes, "")); }

}  // namespace

std::string Sha256Hex(std::string_view bytes) { return Hex(Digest(bytes, EVP_sha256())); }

std::string Sha1Base64(std::string_view bytes) {
    const Bytes digest = Digest(bytes, EVP_sha1());
    // Base64 turns 20 bytes into 28 characters, and the encoder adds a terminating zero, so 40
    // bytes are enough. The returned length leaves out that zero.
    Bytes text(digest.size() * 2);
    const int length = EVP_EncodeBlock(text.data(), digest.data(), static_cast<int>(digest.size()));
    return {text.begin(), text.begin() + length};
}

std::string SecureRandomHex(size_t byteCount) {
    Bytes bytes(byteCount);
    if (RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) throw std::runtime_error("no source of randomness");
    return Hex(bytes);
}

std::string GuidFromHex(std::string_view digits) {
    // Expects 32 digits: extra ones are dropped, and fewer than 20 make substr throw.
    return fmt::format("{}-{}-{}-{}-{}", digits.substr(0, 8), digits.substr(8, 4), digits.substr(12, 4),
                       digits.substr(16, 4), digits.substr(20, 12));
}
