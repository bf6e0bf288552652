/*
 * Pins down the save format at its three layers: the block cipher, the encrypted file around it
 * and the JSON dialect inside. The cipher tests rebuild the layout independently with OpenSSL, so
 * an encoder and decoder that changed together would still be caught. The JSON tests write small
 * reflected records, read them back and feed the reader damaged text. A change that breaks the
 * exact strings here also makes existing save files unreadable.
 */
#include <openssl/evp.h>

#include "game/core/save/rijndael256.h"
#include "game/core/save/save_cipher.h"
#include "game/core/save/save_json.h"
#include "support/engine_test.h"

namespace SaveFormat {

struct Kit : Record {
    DECLARE_TYPE(Kit, Record);
    int32_t weight = 7;
    std::shared_ptr<Kit> inner;
};
DEFINE_TYPE(Kit) {
    FIELD(weight);
    FIELD(inner);
}

// Adds no fields, so only its type tells it from Kit. Held through a pointer to Kit, it makes the
// writer name the real type.
struct Radio : Kit {
    DECLARE_TYPE(Radio, Kit);
};
DEFINE_TYPE(Radio) {}

struct Diary {
    DECLARE_RECORD(Diary);
    enum class Mood { Calm, Shaken };

    std::string text;
    std::vector<float> numbers;
    Mood mood = Mood::Calm;
    std::optional<DateTime> written;
    Vec2 place;
    Value boxed;
    std::vector<std::shared_ptr<Kit>> kits;
    bool scratch = true;
};
DEFINE_TYPE(Diary) {
    FIELD(text);
    FIELD(numbers);
    FIELD(mood);
    FIELD(written);
    FIELD(place);
    FIELD(boxed);
    FIELD(kits);
    // An unsaved field is left out when writing and also ignored when it turns up in the text.
    FIELD(scratch).Unsaved();
}

namespace {

Diary ReadDiary(std::string_view json) {
    Diary diary;
    // The record starts with its defaults, and fields that the text does not name keep them.
    SaveJson::Read(json, Reflect(diary));
    return diary;
}

TEST(SaveCipherTest, MatchesThePublishedVector) {
    const Rijndael256 cipher({});
    const Rijndael256::Block encrypted = cipher.Encrypt({});
    // A block has 32 bytes, twice the block of AES, hence 64 hex digits.
    EXPECT_EQ(fmt::format("{:02x}", fmt::join(encrypted, "")),
              "c6227e7740b7e53b5cb77865278eab0726f62366d9aabad908936123a1fc8af3");
    EXPECT_EQ(cipher.Decrypt(encrypted), Rijndael256::Block{});
}

TEST(SaveCipherTest, AFileIsSaltVectorAndChainedBlocksOfPaddedBase64) {
    const std::string encoded = SaveCipher::Encode("24 bytes fill one block!", "Ash#44fall");
    // The text decodes to four blocks, 128 bytes. EVP_DecodeBlock also writes a zero byte for the
    // padding sign, 43 groups of 3 or 129 bytes, so a fifth block gives it room.
    std::array<Rijndael256::Block, 5> blocks{};
    ASSERT_EQ(encoded.size(), 172u);
    EVP_DecodeBlock(reinterpret_cast<uint8_t*>(&blocks), reinterpret_cast<const uint8_t*>(encoded.data()), 172);

    Rijndael256::Block key;
    // The first block is the salt. The key comes from 1000 rounds of PBKDF2 with SHA-1, and
    // changing the rounds, salt size or key size would lock out existing files.
    PKCS5_PBKDF2_HMAC_SHA1("Ash#44fall", 10, blocks[0].data(), 32, 1000, 32, key.data());
    const auto plain = [&](size_t index) {
        // Chaining mixes each plain block with the encrypted block before it. Block 1 is the start
        // vector, so the text begins at block 2.
        const Rijndael256::Block block = Xor(Rijndael256(key).Decrypt(blocks[index]), blocks[index - 1]);
        return std::string(block.begin(), block.end());
    };
    EXPECT_EQ(plain(2), "MjQgYnl0ZXMgZmlsbCBvbmUgYmxvY2sh");
    // The 24 bytes become 32 Base64 characters and fill a block exactly. Padding is still added,
    // as a full block of 32 bytes with the value 32, so that the reader can always strip it.
    EXPECT_EQ(plain(3), std::string(32, 32));
}

TEST(SaveCipherTest, EveryWriteDiffersAndOnlyItsPasswordReadsIt) {
    const std::string text(100, 'x');
    const std::string encoded = SaveCipher::Encode(text, "right");
    // Salt and vector are drawn anew for a write, so equal content must not give equal files.
    EXPECT_NE(encoded, SaveCipher::Encode(text, "right"));
    EXPECT_EQ(SaveCipher::Decode(encoded, "right"), text);
    EXPECT_ANY_THROW(SaveCipher::Decode(encoded, "wrong"));
    // The cuts leave nothing, less than one Base64 group, salt and vector with two stray bytes (66
    // in all), and one whole data block whose padding is gone. The last has a valid size, so only
    // the padding check can refuse it.
    for (const size_t length : {0, 3, 88, 128})
        EXPECT_ANY_THROW(SaveCipher::Decode(encoded.substr(0, length), "right"));
}

TEST(SaveJsonTest, WritesTheDialectAndReadsItBack) {
    const auto radio = std::make_shared<Radio>();
    // The explicit length of 12 bytes keeps the final null character, at which a plain literal
    // would end.
    const Diary diary{.text = std::string("\"\\\a\n/é😀\0", 12),
                      .numbers = {0.85f, 3, 1e-7f, 1.23456789f, 2e7f},
                      .mood = Diary::Mood::Shaken,
                      .written = DateTime::FromParts(1944, 6, 6, 6, 30, 0, DateTime::Kind::Utc),
                      .place = {1, -0.1f},
                      .boxed = 2.0,
                      .kits = {radio, std::make_shared<Kit>(), radio}};
    const std::string json = SaveJson::Write(Reflect(diary));
    // Floats keep seven significant digits, so 1.23456789 becomes 1.234568, and whole ones keep a
    // ".0". The boxed value carries its type because its field does not fix one. The shared radio
    // is written once with an id and then as a reference, while the plain kit needs neither id nor
    // type.
    EXPECT_EQ(
        json,
        "\xEF\xBB\xBF"
        R"({"text":"\"\\\a\n/\u00e9\ud83d\ude00\0","numbers":[0.85,3.0,1E-07,1.234568,20000000.0],)"
        R"("mood":"Shaken","written":"1944-06-06T06:30:00.0000000Z","place":{"x":1.0,"y":-0.1},)"
        R"("boxed":{"$content":2.0,"$type":"Float"},"kits":[)"
        R"({"weight":7,"inner":null,"$id":"0","$type":"SaveFormat.Radio"},{"weight":7,"inner":null},{"$ref":"0"}]})");

    const Diary read = ReadDiary(json);
    // Writing the copy again compares all saved fields at once, without an equality operator on
    // the records.
    EXPECT_EQ(SaveJson::Write(Reflect(read)), json);
    EXPECT_EQ(read.text, diary.text);
    // Both entries must be the same object again, not two equal ones.
    EXPECT_EQ(read.kits.at(0), read.kits.at(2));
}

TEST(SaveJsonTest, ExtremeFloatsSurvive) {
    using Limits = std::numeric_limits<float>;
    const Diary diary{.numbers = {Limits::max(), Limits::lowest(), Limits::infinity(), Limits::quiet_NaN()}};
    // The matcher accepts a difference of a few units in the last place, which rounding to decimal
    // text can cause, and lets NaN equal NaN, which a plain comparison never does.
    EXPECT_THAT(ReadDiary(SaveJson::Write(Reflect(diary))).numbers,
                testing::Pointwise(testing::NanSensitiveFloatEq(), diary.numbers));
}

TEST(SaveJsonTest, ReadingKeepsWhatTheTextLacksAndIgnoresWhatTheRecordLacks) {
    // The reference comes before its id, and the id sits in a field the record does not have, so
    // skipped parts must still be searched for ids. The null entry is dropped from the list, which
    // leaves two kits. "Weight" does not match the lower-case name, so that kit keeps 7.
    const Diary diary =
        ReadDiary(R"({"kits":[{"$ref":"4"},null,{"Weight":1}],"gone":{"$id":"4","weight":2},"scratch":false})");
    ASSERT_EQ(diary.kits.size(), 2u);
    EXPECT_EQ(diary.kits[0]->weight, 2);
    EXPECT_EQ(diary.kits[1]->weight, 7);
    EXPECT_TRUE(diary.scratch);
}

TEST(SaveJsonTest, RefusesHostileAndBrokenText) {
    // Besides broken syntax, the rows cover a number above the int32 limit of 2147483647, an
    // unknown type, a known type that is no Kit, a reference to a missing id and a kit that
    // contains itself. The last row nests 100000 brackets in an ignored field, where unlimited
    // recursion would exhaust the stack.
    for (const std::string& text : std::initializer_list<std::string>{
             "", "[]", R"({"text":"cut)", R"({"text":"x"} x)", R"({"text":"\q"})", R"({"mood":"Giddy"})",
             R"({"numbers":{}})", R"({"kits":[{"weight":4000000000}]})", R"({"kits":[{"$type":"Nothing"}]})",
             R"({"kits":[{"$type":"SaveFormat.Diary"}]})", R"({"boxed":{"$content":1,"$type":"SaveFormat.Kit"}})",
             R"({"kits":[{"$ref":"9"}]})", R"({"kits":[{"$id":"0","inner":{"$ref":"0"}}]})",
             R"({"gone":)" + std::string(100000, '[')}) {
        EXPECT_THROW(ReadDiary(text), std::runtime_error) << text.substr(0, 80);
    }
}

}  // namespace
}  // namespace SaveFormat
