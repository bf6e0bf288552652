#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

/// The Rijndael cipher with a 256-bit block and key, which crypto libraries lack because AES fixed the block at 128.
class Rijndael256 {
public:
    static constexpr size_t BlockSize = 32;
    using Block = std::array<uint8_t, BlockSize>;

    explicit Rijndael256(const Block& key);

    Block Encrypt(Block block) const;
    Block Decrypt(Block block) const;

private:
    static constexpr size_t Rounds = 14;

    std::array<Block, Rounds + 1> _roundKeys;
};

/// The bytewise exclusive-or of two blocks.
Rijndael256::Block Xor(Rijndael256::Block left, const Rijndael256::Block& right);
