/*
 * Turns text into a password-protected save string and back. Encode wraps the text in Base64, pads
 * it, encrypts it block by block with each block chained to the one before, and puts the salt and
 * initialisation vector in front before a second Base64 pass. Decode runs the steps in reverse,
 * taking the salt from the front to derive the same key. Failures on either path are thrown as
 * runtime errors.
 */
#include "game/core/save/save_cipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include "engine/base/maths.h"
#include "engine/base/text.h"
#include "game/core/save/rijndael256.h"

namespace SaveCipher {
namespace {

using Block = Rijndael256::Block;
constexpr size_t BlockSize = Rijndael256::BlockSize;
constexpr int32_t KeyIterations = 1000;
/// The salt and the initialisation vector.
constexpr size_t HeaderSize = 2 * BlockSize;

Block RandomBlock() {
    Block block;
    if (RAND_bytes(block.data(), Count(block)) != 1) throw std::runtime_error("there is no source of random bytes");
    return block;
}

Rijndael256 CipherFor(std::string_view password, const Block& salt) {
    Block key;
    // The hash, the iteration count and the key length all shape the key, so changing one makes
    // existing saves undecodable.
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), Count(password), salt.data(), Count(salt), KeyIterations, Count(key),
                               key.data()) != 1) {
        throw std::runtime_error("the key cannot be derived");
    }
    return Rijndael256(key);
}

Block BlockAt(std::string_view bytes, size_t offset) {
    Block block;
    // The caller must have a full block at the offset; a shorter rest would leave the end of the
    // block uninitialised.
    std::ranges::copy(bytes.substr(offset, BlockSize), block.begin());
    return block;
}

void Append(std::string& bytes, const Block& block) { bytes.append(block.begin(), block.end()); }

std::string Padded(std::string bytes) {
    // Between 1 and 32, never 0: 16 bytes gain 16, and a full 32 gain another 32. The last byte
    // can therefore always be read as the padding length.
    const size_t padding = BlockSize - bytes.size() % BlockSize;
    return bytes.append(padding, static_cast<char>(padding));
}

std::string_view Unpadded(std::string_view bytes) {
    const auto padding = static_cast<uint8_t>(bytes.back());
    // The length is checked before it is used, and all the padding bytes must repeat it. The text
    // must not be empty, which the size check in Decode ensures.
    if (padding == 0 || padding > BlockSize || !bytes.ends_with(std::string(padding, bytes.back()))) {
        throw std::runtime_error("the file is damaged, or was written with another password");
    }
    return bytes.substr(0, bytes.size() - padding);
}

std::string FromBase64(std::string_view text) {
    std::string bytes(text.size(), '\0');
    const int32_t size = EVP_DecodeBlock(reinterpret_cast<uint8_t*>(bytes.data()),
                                         reinterpret_cast<const uint8_t*>(text.data()), Count(text));
    // The library counts the padding as bytes.
    const int32_t padding = text.ends_with("=") + text.ends_with("==");
    // The decoder returns -1 for bad input, which also fails this test. "TQ==" gives 3 bytes less
    // 2 for the padding, so 1 remains.
    if (size < padding) throw std::runtime_error("the file is not Base64 text");
    bytes.resize(static_cast<size_t>(size - padding));
    return bytes;
}

std::string ToBase64(std::string_view bytes) {
    // Four characters for every started group of three bytes: 4 bytes need 8. The library also
    // writes a closing zero, which lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(reinterpret_cast<uint8_t*>(text.data()), reinterpret_cast<const uint8_t*>(bytes.data()),
                    Count(bytes));
    return text;
}

}  // namespace

std::string Encode(std::string_view text, std::string_view password) {
    const Block salt = RandomBlock();
    Block chain = RandomBlock();
    std::string bytes;
    Append(bytes, salt);
    Append(bytes, chain);

    const Rijndael256 cipher = CipherFor(password, salt);
    const std::string plain = Padded(ToBase64(text));
    for (size_t offset = 0; offset < plain.size(); offset += BlockSize) {
        // The chain starts as the initialisation vector and then holds the latest encrypted block,
        // so equal blocks of text come out different.
        chain = cipher.Encrypt(Xor(BlockAt(plain, offset), chain));
        Append(bytes, chain);
    }
    return ToBase64(bytes);
}

std::string Decode(std::string_view encoded, std::string_view password) {
    const std::string bytes = FromBase64(Trim(encoded));
    // Padding adds at least one block after the 64-byte header, so the shortest valid input is 96
    // bytes.
    if (bytes.size() <= HeaderSize || bytes.size() % BlockSize != 0) throw std::runtime_error("the file is cut off");

    const Rijndael256 cipher = CipherFor(password, BlockAt(bytes, 0));
    std::string plain;
    for (size_t offset = HeaderSize; offset < bytes.size(); offset += BlockSize) {
        // Undoes the chaining with the encrypted block just before this one. For the first block
        // that is the initialisation vector, which is why it must directly precede the data.
        Append(plain, Xor(cipher.Decrypt(BlockAt(bytes, offset)), BlockAt(bytes, offset - BlockSize)));
    }
    return FromBase64(Unpadded(plain));
}

}  // namespace SaveCipher
