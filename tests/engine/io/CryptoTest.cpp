/*
 * Checks the digest, encoding, cipher and random helpers. Known results from published standards
 * show that the output agrees with other implementations, which a round trip alone could not show.
 * Round trips then cover sizes and byte values outside those tables, and malformed input must come
 * back as an empty optional rather than as wrong data.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/io/Aes.h"
#include "engine/io/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Md5.h"
#include "engine/io/SecureRandom.h"
#include "support/TempFolder.h"

namespace {

using Engine::Bytes;

// Reads two digits per byte, so "2b7e" gives 0x2b and 0x7e. An odd last digit is dropped, and
// std::stoi throws if a pair does not start with a hex digit.
Bytes FromHex(std::string_view hex) {
    Bytes bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

struct Md5Case {
    const char* Text;
    const char* Digest;
};

class Md5Table : public testing::TestWithParam<Md5Case> {};

// The test suite of RFC 1321.
TEST_P(Md5Table, MatchesThePublishedDigest) {
    EXPECT_EQ(Engine::Md5::Hex(GetParam().Text), GetParam().Digest);
}

// The 80-digit text is longer than one 64-byte MD5 block, so the table also covers a digest that
// spans blocks.
INSTANTIATE_TEST_SUITE_P(
    Rfc1321, Md5Table,
    testing::Values(Md5Case{"", "d41d8cd98f00b204e9800998ecf8427e"},
                    Md5Case{"a", "0cc175b9c0f1b6a831c399e269772661"},
                    Md5Case{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                    Md5Case{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                    Md5Case{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                    Md5Case{
                        "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
                        "57edf4a22be3c955ac49da2e2107b67a"}));

TEST(Md5, FileDigestIsStreamedAndMatchesTheBytes) {
    TestSupport::TempFolder folder;
    // Larger than one read, and not a multiple of it.
    std::string contents;
    for (int i = 0; contents.size() < 700 * 1024; ++i)
        contents += std::to_string(i) + ",";
    ASSERT_TRUE(Engine::Files::WriteText(folder / "bundle", contents));
    EXPECT_EQ(Engine::Md5::HexOfFile(folder / "bundle"), Engine::Md5::Hex(contents));

    ASSERT_TRUE(Engine::Files::WriteText(folder / "empty", ""));
    // An empty file is valid input and has the digest of the empty text, unlike a missing file,
    // which has none.
    EXPECT_EQ(Engine::Md5::HexOfFile(folder / "empty"), "d41d8cd98f00b204e9800998ecf8427e");

    // Capturing starts only here, so the single error counted belongs to the missing file.
    Engine::LogCapture log;
    EXPECT_FALSE(Engine::Md5::HexOfFile(folder / "missing").has_value());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1);
}

struct Base64Case {
    const char* Plain;
    const char* Encoded;
};

class Base64Table : public testing::TestWithParam<Base64Case> {};

// The test vectors of RFC 4648.
TEST_P(Base64Table, EncodesAndDecodes) {
    EXPECT_EQ(Engine::Base64::Encode(GetParam().Plain), GetParam().Encoded);
    EXPECT_EQ(Engine::Base64::DecodeText(GetParam().Encoded), GetParam().Plain);
}

// The last text is 12 bytes long, as its one non-ASCII character takes three bytes in UTF-8; it
// therefore encodes to 16 characters without padding.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Table,
                         testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                         Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                         Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
                                         Base64Case{"foobar", "Zm9vYmFy"},
                                         Base64Case{"{\"sk\":\"灯\"}", "eyJzayI6IueBryJ9"}));

TEST(Base64, BinaryBytesRoundTrip) {
    // 769 bytes are 256 groups of three and one byte more, so the encoded text ends in padding. As
    // 7 is odd, i * 7 runs through all 256 byte values before it repeats.
    Bytes all(256 * 3 + 1);
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<uint8_t>(i * 7);
    EXPECT_EQ(Engine::Base64::Decode(Engine::Base64::Encode(all)), all);
}

TEST(Base64, RejectsWhatIsNotBase64) {
    // Covers missing, misplaced and surplus padding, characters outside the standard alphabet,
    // including the "-" and "_" of the URL variant, and a length that leaves a single character
    // over.
    for (const char* text : {"Zg=", "Z===", "====", "Zg=a", "=Zg=", "Zm9v!", "Zm9-", "Zm9_", "Zm9vY"})
        EXPECT_FALSE(Engine::Base64::Decode(text).has_value()) << text;
    // Line breaks inside the text are skipped, not refused.
    EXPECT_EQ(Engine::Base64::DecodeText("Zm9v\r\nYmFy"), "foobar");
}

// NIST SP 800-38A, F.2.1: CBC-AES128 encryption of four blocks.
constexpr const char* NistKey = "2b7e151628aed2a6abf7158809cf4f3c";
constexpr const char* NistIv = "000102030405060708090a0b0c0d0e0f";
constexpr const char* NistPlain = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                  "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";
constexpr const char* NistCipher = "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
                                   "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7";

TEST(Aes, CbcMatchesTheKnownAnswerAndAddsOnePaddingBlock) {
    auto cipher = Engine::Aes::EncryptCbc(FromHex(NistPlain), FromHex(NistKey), FromHex(NistIv));
    ASSERT_TRUE(cipher.has_value());
    // The plain text is 64 bytes, exactly four blocks. Padding is added even then, so a fifth
    // block of 16 bytes follows.
    ASSERT_EQ(cipher->size(), 80u);
    // The published answer has no padding, so only the first 64 bytes can be compared with it.
    EXPECT_EQ(Engine::ToHex(Engine::ByteSpan(*cipher).first(64)), NistCipher);

    auto plain = Engine::Aes::DecryptCbc(*cipher, FromHex(NistKey), FromHex(NistIv));
    EXPECT_EQ(plain, FromHex(NistPlain));
}

TEST(Aes, RoundTripsEveryLengthAndKeySize) {
    const Bytes iv = Engine::SecureRandom::Generate(16);
    for (size_t keySize : {16u, 24u, 32u}) {
        const Bytes key = Engine::SecureRandom::Generate(keySize);
        // The short lengths lie on and around the 16-byte block boundary, where the padding
        // changes size.
        for (size_t length : {0u, 1u, 15u, 16u, 17u, 1000u}) {
            Bytes plain(length, static_cast<uint8_t>(length));
            auto cipher = Engine::Aes::EncryptCbc(plain, key, iv);
            ASSERT_TRUE(cipher.has_value());
            // There is always at least one byte of padding: 15 bytes give 16, 16 give 32, and 1000
            // give 63 blocks, or 1008.
            EXPECT_EQ(cipher->size(), (length / 16 + 1) * 16);
            EXPECT_EQ(Engine::Aes::DecryptCbc(*cipher, key, iv), plain) << keySize << "/" << length;
        }
    }
}

TEST(Aes, RefusesBadKeysAndDamagedData) {
    const Bytes key = FromHex(NistKey), iv = FromHex(NistIv);
    // AES keys have 16, 24 or 32 bytes, and the CBC start vector is one block of 16, so a 15-byte
    // key and an 8-byte vector are both refused.
    EXPECT_FALSE(Engine::Aes::EncryptCbc(Engine::AsBytes("x"), Bytes(15), iv).has_value());
    EXPECT_FALSE(Engine::Aes::EncryptCbc(Engine::AsBytes("x"), key, Bytes(8)).has_value());

    auto cipher = *Engine::Aes::EncryptCbc(Engine::AsBytes("the player's data"), key, iv);
    // The 17-byte text encrypts to 32 bytes; with the last one cut off, 31 is not a whole number
    // of blocks.
    EXPECT_FALSE(
        Engine::Aes::DecryptCbc(Engine::ByteSpan(cipher).first(cipher.size() - 1), key, iv).has_value());
    Bytes otherKey = key;
    otherKey[0] ^= 1;
    // A wrong key yields valid padding about once in 256 tries; this key does not.
    EXPECT_FALSE(Engine::Aes::DecryptCbc(cipher, otherKey, iv).has_value());
}

TEST(SecureRandom, FillsTheRequestedBytes) {
    const Bytes a = Engine::SecureRandom::Generate(32), b = Engine::SecureRandom::Generate(32);
    ASSERT_EQ(a.size(), 32u);
    // Two draws of 32 random bytes are equal with a chance of 1 in 2^256, so this does not fail by
    // bad luck.
    EXPECT_NE(a, b);
    EXPECT_TRUE(Engine::SecureRandom::Generate(0).empty());
}

} // namespace
