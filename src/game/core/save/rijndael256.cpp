/*
 * Encrypts and decrypts single 32-byte blocks. The substitution tables are computed at compile
 * time from finite-field arithmetic, and the constructor expands the key into fifteen round keys
 * that both directions share. Encrypt mixes in the first key, runs thirteen full rounds and ends
 * with a round that leaves out the column mix; Decrypt undoes the same steps from the last key
 * back to the first. Chaining of blocks and padding are left to the caller.
 */
#include "game/core/save/rijndael256.h"

#include <algorithm>
#include <bit>
#include <functional>

namespace {

// A block is a grid of bytes stored column by column.
using Block = Rijndael256::Block;
using ByteTable = std::array<uint8_t, 256>;
constexpr size_t Rows = 4;
constexpr size_t Columns = Rijndael256::BlockSize / Rows;
// Rows two and three move by 3 and 4 columns because the block is eight columns wide; the 128-bit
// block of AES uses 2 and 3.
constexpr std::array<size_t, Rows> RowShifts = {0, 1, 3, 4};

/// Multiplies by x in the cipher's finite field.
constexpr uint8_t TimesTwo(uint8_t value) {
    // A bit shifted out at the top is folded back in with 0x1b: 0x80 becomes 0x1b, while 0x40
    // simply becomes 0x80.
    return static_cast<uint8_t>((value << 1) ^ ((value & 0x80) != 0 ? 0x1b : 0));
}

/// The field inverse of each byte, followed by the cipher's affine map.
constexpr ByteTable MakeSubstitution() {
    // The powers of 3 visit every non-zero byte, so the inverse of 3^n is 3^(255 - n).
    ByteTable powers{1};
    for (size_t n = 1; n < powers.size(); ++n) {
        powers[n] = powers[n - 1] ^ TimesTwo(powers[n - 1]);
    }
    constexpr uint8_t AffineConstant = 0x63;
    // Zero has no inverse and is not a power of 3, so its entry is set here and the loop below
    // doesn't touch it.
    ByteTable table{AffineConstant};
    // Stops at 254 because 3^255 is 1 again, the same as 3^0. For n = 0 the inverse is 1, and
    // entry 1 becomes 0x1f ^ 0x63 = 0x7c.
    for (size_t n = 0; n < 255; ++n) {
        const uint8_t inverse = powers[255 - n];
        table[powers[n]] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                           std::rotl(inverse, 4) ^ AffineConstant;
    }
    return table;
}

constexpr ByteTable Inverted(const ByteTable& table) {
    ByteTable inverse{};
    for (size_t byte = 0; byte < table.size(); ++byte) {
        // Fills every entry only because the table is a permutation of the 256 byte values.
        inverse[table[byte]] = static_cast<uint8_t>(byte);
    }
    return inverse;
}

constexpr ByteTable Substitution = MakeSubstitution();
constexpr ByteTable InverseSubstitution = Inverted(Substitution);

/// Where the byte that ends up at `index` stood before the rows were shifted.
constexpr size_t ShiftSource(size_t index) { return (index + Rows * RowShifts[index % Rows]) % (Rows * Columns); }

Block SubstituteAndShift(const Block& block) {
    Block result;
    for (size_t index = 0; index < block.size(); ++index) {
        // Substitution works on single bytes, so it can share a pass with the shift. Index 2 lies
        // in row 2 and takes its byte from 2 + 4 * 3 = 14.
        result[index] = Substitution[block[ShiftSource(index)]];
    }
    return result;
}

Block UnshiftAndUnsubstitute(const Block& block) {
    Block result;
    for (size_t index = 0; index < block.size(); ++index) {
        // Writes to the place the forward step read from. ShiftSource hits each index once, so the
        // uninitialised result is filled completely.
        result[ShiftSource(index)] = InverseSubstitution[block[index]];
    }
    return result;
}

Block MixColumns(const Block& block) {
    Block result;
    for (size_t top = 0; top < block.size(); top += Rows) {
        const uint8_t sum = block[top] ^ block[top + 1] ^ block[top + 2] ^ block[top + 3];
        for (size_t row = 0; row < Rows; ++row) {
            const uint8_t byte = block[top + row];
            // Yields 2a ^ 3b ^ c ^ d, where a is this byte and b, c and d follow it down the
            // column, wrapping round.
            result[top + row] = byte ^ sum ^ TimesTwo(byte ^ block[top + (row + 1) % Rows]);
        }
    }
    return result;
}

/// The inverse mix factors into a cheap step followed by the forward mix.
Block UnmixColumns(const Block& block) {
    Block result;
    for (size_t index = 0; index < block.size(); ++index) {
        // Flipping bit 1 swaps rows 0 and 2, and rows 1 and 3, within the same column.
        const size_t twoRowsAway = index ^ 2;
        result[index] = block[index] ^ TimesTwo(TimesTwo(block[index] ^ block[twoRowsAway]));
    }
    return MixColumns(result);
}

Block NextRoundKey(Block key, uint8_t roundConstant) {
    constexpr size_t LastColumn = Rows * (Columns - 1);
    for (size_t row = 0; row < Rows; ++row) {
        // Reads the last column, rotated by one row, before the loop below overwrites it.
        key[row] ^= Substitution[key[LastColumn + (row + 1) % Rows]];
    }
    key[0] ^= roundConstant;
    for (size_t index = Rows; index < key.size(); ++index) {
        const bool isMiddleColumn = index / Rows == Columns / 2;
        // Works in place in ascending order, so each column builds on the already updated one
        // before it. The column at bytes 16 to 19 takes an extra substitution, which belongs to
        // the schedule for 256-bit keys.
        key[index] ^= isMiddleColumn ? Substitution[key[index - Rows]] : key[index - Rows];
    }
    return key;
}

}  // namespace

Block Xor(Block left, const Block& right) {
    std::ranges::transform(left, right, left.begin(), std::bit_xor<uint8_t>());
    return left;
}

Rijndael256::Rijndael256(const Block& key) : _roundKeys{key} {
    uint8_t roundConstant = 1;
    for (size_t round = 1; round <= Rounds; ++round) {
        _roundKeys[round] = NextRoundKey(_roundKeys[round - 1], roundConstant);
        // The constants double in the field: round 8 uses 0x80 and round 9 uses 0x1b.
        roundConstant = TimesTwo(roundConstant);
    }
}

Block Rijndael256::Encrypt(Block block) const {
    block = Xor(block, _roundKeys.front());
    for (size_t round = 1; round < Rounds; ++round) {
        block = Xor(MixColumns(SubstituteAndShift(block)), _roundKeys[round]);
    }
    return Xor(SubstituteAndShift(block), _roundKeys.back());
}

Block Rijndael256::Decrypt(Block block) const {
    block = UnshiftAndUnsubstitute(Xor(block, _roundKeys.back()));
    for (size_t round = Rounds - 1; round > 0; --round) {
        block = UnshiftAndUnsubstitute(UnmixColumns(Xor(block, _roundKeys[round])));
    }
    return Xor(block, _roundKeys.front());
}
