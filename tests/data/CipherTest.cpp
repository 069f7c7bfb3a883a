/*
 * Compares CRijndael with fixed vectors, with the openssl command and with its own single-block
 * calls, then checks the file and buffer cipher of CHMXMLEncryptHelper. The input generator gives
 * the same bytes for the same size, so a test can rebuild a key or plain text instead of keeping
 * it. A CRijndael carries its chain from one call to the next, so both directions must begin from
 * the same chain and split their data at block ends.
 */
#include "data/cipher/CHMXMLEncryptHelper.h"
#include "engine/storage/Files.h"
#include "support/TempFolder.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

#include <random>

namespace lumidor {
namespace {

const std::string kCountingKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";

std::string fromHex(const std::string& hex) {
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// The size is also the seed, so noise(16) gives the same 16 bytes on each call. They are not the
// start of noise(32), which has another seed.
std::string noise(std::size_t size) {
    std::mt19937 random(size);
    std::string bytes(size, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

CRijndael keyed(const std::string& key, int keyLength, int blockSize, const std::string& chain = std::string(32, 0)) {
    CRijndael cipher;
    cipher.MakeKey(key.data(), chain.data(), keyLength, blockSize);
    return cipher;
}

// Passes the data through files, so its bytes never meet the shell. With -nopad, ECB and CBC need
// whole blocks. An unreadable output gives an empty string, which fails the comparison with any
// non-empty text.
std::string opensslEncrypt(const std::string& options, const std::string& plain) {
    const TempFolder folder;
    const auto out = folder.path() / "out";
    const auto command = fmt::format("openssl enc -nopad {} -in '{}' -out '{}'", options,
                                     folder.write("in", plain).string(), out.string());
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return readFile(out).value_or("");
}

TEST(Rijndael, MatchesThePublishedVectorsOfEveryKeyAndBlockSize) {
    // FIPS-197 appendix C, then the Rijndael authors' vectors for the wide blocks.
    const std::string aesPlain = "00112233445566778899aabbccddeeff";
    const std::string wideKey = "2b7e151628aed2a6abf7158809cf4f3c762e7160f38b4da56a784d9045190cfe";
    const std::string widePlain = "3243f6a8885a308d313198a2e03707344a4093822299f31d0082efa98ec4e6c8";
    // The rounds follow the longer of key and block in 4-byte words, plus 6: a 16-byte key with a
    // 24-byte block gives 24 / 4 + 6 = 12.
    const struct {
        int keyLength, blockSize, rounds;
        std::string expected;
    } cases[] = {
        {16, 16, 10, "69c4e0d86a7b0430d8cdb78070b4c55a"},
        {24, 16, 12, "dda97ca4864cdfe06eaf70a0ec0d7191"},
        {32, 16, 14, "8ea2b7ca516745bfeafc49904b496089"},
        {16, 24, 12, "b24d275489e82bb8f7375e0d5fcdb1f481757c538b65148a"},
        {24, 24, 12, "725ae43b5f3161de806a7c93e0bca93c967ec1ae1b71e1cf"},
        {32, 24, 14, "0ebacf199e3315c2e34b24fcc7c46ef4388aa475d66c194c"},
        {16, 32, 14, "7d15479076b69a46ffb3b3beae97ad8313f622f67fedb487de9f06b9ed9c8f19"},
        {24, 32, 14, "5d7101727bb25781bf6715b0e6955282b9610e23a43c2eb062699f0ebf5887b2"},
        {32, 32, 14, "a49406115dfb30a40418aafa4869b7c6a886ff31602a7dd19c889dc64f7e4e7a"},
    };
    for (const auto& [keyLength, blockSize, rounds, expected] : cases) {
        SCOPED_TRACE(fmt::format("key {}, block {}", keyLength, blockSize));
        const auto cipher = keyed(fromHex(blockSize == 16 ? kCountingKey : wideKey), keyLength, blockSize);
        const auto plain = fromHex(blockSize == 16 ? aesPlain : widePlain).substr(0, blockSize);
        EXPECT_EQ(cipher.rounds(), rounds);

        auto block = plain;
        cipher.EncryptBlock(block.data(), block.data());
        EXPECT_EQ(block, fromHex(expected));
        cipher.DecryptBlock(block.data(), block.data());
        EXPECT_EQ(block, plain);
    }
}

TEST(Rijndael, MatchesOpensslInEveryModeAndChainsAcrossCalls) {
    const std::string chain = "f0e1d2c3b4a5968778695a4b3c2d1e0f";
    const std::string plain = noise(4096);
    const std::pair<CRijndael::Mode, std::string> modes[] = {
        {CRijndael::ECB, "ecb"}, {CRijndael::CBC, "cbc -iv " + chain}, {CRijndael::CFB, "cfb -iv " + chain}};

    for (const int keyLength : {16, 24, 32}) {
        for (const auto& [mode, name] : modes) {
            const auto key = kCountingKey.substr(0, 2 * keyLength);
            const auto options = fmt::format("-aes-{}-{} -K {}", 8 * keyLength, name, key);
            SCOPED_TRACE(options);
            auto encrypter = keyed(fromHex(key), keyLength, 16, fromHex(chain));
            // Copied before the first Encrypt, which moves the chain on in CBC and CFB; a later
            // copy would start deciphering from the wrong chain.
            auto decrypter = encrypter;

            std::string bytes(plain.size(), '\0');
            encrypter.Encrypt(plain.data(), bytes.data(), 48, mode);
            // The cut at 48 falls after three blocks. As openssl enciphers the text in one run,
            // this call must go on from the chain the first one left.
            encrypter.Encrypt(&plain[48], &bytes[48], plain.size() - 48, mode);
            EXPECT_EQ(bytes, opensslEncrypt(options, plain));

            // Works in place, cut after five blocks: the chained modes still need a block's cipher
            // text for the next block once its place has been overwritten.
            decrypter.Decrypt(bytes.data(), bytes.data(), 80, mode);
            decrypter.Decrypt(&bytes[80], &bytes[80], bytes.size() - 80, mode);
            EXPECT_EQ(bytes, plain);
        }
    }
}

TEST(Rijndael, DeciphersManyBlocksInPlaceAsOneBlockAtATimeDoes) {
    // Where the processor has AES instructions, the 16-byte blocks take them and every other size the tables.
    for (const int keyLength : {16, 24, 32})
        for (const int blockSize : {16, 24, 32}) {
            SCOPED_TRACE(fmt::format("key {}, block {}", keyLength, blockSize));
            const auto cipher = keyed(noise(32), keyLength, blockSize);
            // Holds 37 whole blocks and 7 spare bytes, 599 bytes in all for a block of 16. The
            // loop below stops before the spare bytes.
            const std::string cipherText = noise(37 * static_cast<std::size_t>(blockSize) + 7);
            std::string expected = cipherText;
            for (std::size_t at = 0; at + blockSize <= expected.size(); at += blockSize)
                cipher.DecryptBlock(&expected[at], &expected[at]);
            std::string bytes = cipherText;
            cipher.DecryptBlocks(bytes.data(), bytes.size());
            EXPECT_EQ(bytes, expected);
            EXPECT_EQ(bytes.substr(bytes.size() - 7), cipherText.substr(cipherText.size() - 7));
        }
}

TEST(Rijndael, ChainsWideBlocksAndLeavesAPartialBlockAlone) {
    for (const int blockSize : {24, 32}) {
        for (const auto mode : {CRijndael::CBC, CRijndael::CFB}) {
            // Both whole blocks are equal, so without chaining their cipher text would be equal
            // too. The last 5 bytes are less than a block and must stay as they are.
            const std::string plain(2 * blockSize + 5, 'a');
            auto bytes = plain;
            keyed(noise(16), 16, blockSize, noise(32)).Encrypt(bytes.data(), bytes.data(), bytes.size(), mode);
            EXPECT_NE(bytes.substr(0, blockSize), bytes.substr(blockSize, blockSize));
            EXPECT_EQ(bytes.substr(2 * blockSize), "aaaaa");
            keyed(noise(16), 16, blockSize, noise(32)).Decrypt(bytes.data(), bytes.data(), bytes.size(), mode);
            EXPECT_EQ(bytes, plain);
        }
    }
}

TEST(DataCipher, FilesAreZeroPaddedAes128UnderTheBuildsKey) {
    const TempFolder folder;
    for (const auto& [size, paddedSize] : {std::pair{0, 0}, {16, 16}, {17, 32}}) {
        // A 17-byte file grows to 32 bytes with 15 zeros. Its old length is not recorded, so
        // decodeFile gives the zeros back too.
        const auto padded = noise(size) + std::string(paddedSize - size, '\0');
        const auto file = folder.write("table.csv", noise(size));
        ASSERT_TRUE(CHMXMLEncryptHelper::_instance.encode(file));
        EXPECT_EQ(readFile(file), opensslEncrypt("-aes-128-ecb -K " LUMIDOR_DATA_KEY_HEX, padded));
        ASSERT_TRUE(CHMXMLEncryptHelper::_instance.decodeFile(file));
        EXPECT_EQ(readFile(file), padded);
    }
}

TEST(DataCipher, ATruncatedFileEndsAfterItsLastWholeBlock) {
    const std::string plain = "0123456789abcdefFEDCBA9876543210";
    // The cut length is kept: of 31 bytes the first 16 decipher and the other 15 become zeros,
    // while 15 bytes hold no whole block and become zeros throughout.
    for (const auto& [size, expected] : {std::pair<std::size_t, std::string>{32, plain},
                                         {31, plain.substr(0, 16) + std::string(15, '\0')},
                                         {15, std::string(15, '\0')}}) {
        std::string bytes = plain;
        CHMXMLEncryptHelper::_instance.encodeBuffer(bytes);
        bytes.resize(size);
        CHMXMLEncryptHelper::_instance.decodeBuffer(bytes);
        EXPECT_EQ(bytes, expected) << size;
    }
}

TEST(DataCipher, XorModeReversesTheBytesAndRepeatsItsTable) {
    const CHMXMLEncryptHelper helper(CHMXMLEncryptHelper::Mode::Xor);
    std::string table(23, '\0');
    // Zeros come out as the table itself, because 0 ^ x is x. Comparing bytes 0 to 12 with 10 to
    // 22 shows that it repeats every 10 bytes.
    helper.encodeBuffer(table);
    EXPECT_EQ(table.substr(0, 13), table.substr(10));

    const auto plain = noise(23);
    auto bytes = plain;
    helper.encodeBuffer(bytes);
    EXPECT_NE(bytes, std::string(plain.rbegin(), plain.rend()));
    // The first output byte is the last plain byte, at 22, xored with the first table byte.
    for (std::size_t i = 0; i < plain.size(); ++i) EXPECT_EQ(bytes[i] ^ table[i], plain[22 - i]);
    helper.decodeBuffer(bytes);
    EXPECT_EQ(bytes, plain);
}

TEST(DataCipher, ReportsAFileItCannotRead) {
    const TempFolder folder;
    const auto missing = folder.path() / "missing.csv";
    EXPECT_FALSE(CHMXMLEncryptHelper::_instance.encode(missing));
    EXPECT_FALSE(CHMXMLEncryptHelper::_instance.decodeFile(missing));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

} // namespace
} // namespace lumidor
