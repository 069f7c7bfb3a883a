// The Rijndael block cipher: AES with 16-byte blocks, and its wider variants with 24- and 32-byte blocks.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace lumidor {

class CRijndael {
public:
    /// CFB feeds back whole blocks.
    enum Mode { ECB, CBC, CFB };

    /// The key length and the block size are each 16, 24 or 32. The chain block has the block's size.
    void MakeKey(const char* key, const char* chain, int keyLength, int blockSize);

    bool isKeyReady() const { return m_bKeyReady; }
    int rounds() const { return m_nRounds; }

    /// Here and below, in and out may be the same bytes.
    void EncryptBlock(const char* in, char* out) const;
    void DecryptBlock(const char* in, char* out) const;
    /// Deciphers each whole block of the n bytes in place, as ECB does; by the processor's own AES instructions where
    /// it has them and the block is 16 bytes, which is many times faster than the tables.
    void DecryptBlocks(char* bytes, std::size_t n) const;

    /// Works on the whole blocks among the n bytes. The chain carries over to the next call; MakeKey resets it.
    void Encrypt(const char* in, char* out, std::size_t n, Mode mode = ECB);
    void Decrypt(const char* in, char* out, std::size_t n, Mode mode = ECB);

private:
    static constexpr int kMaxColumns = 8;
    static constexpr int kMaxRounds = 14;
    using Block = std::array<char, 4 * kMaxColumns>;
    /// One big-endian word to a column.
    using State = std::array<std::uint32_t, kMaxColumns>;
    using RoundKeys = std::array<State, kMaxRounds + 1>;
    struct Direction;

    int columns() const { return m_nBlockSize / 4; }
    void expandKey(const char* key);
    void deriveDecryptionKeys();
    void runRounds(const Direction& direction, const RoundKeys& keys, const char* in, char* out) const;
    void xorInto(char* target, const char* other) const;

    bool m_bKeyReady = false;
    RoundKeys m_aEncRoundKeys{};
    RoundKeys m_aDecRoundKeys{};
    int m_nKeyLength = 16;
    int m_nBlockSize = 16;
    int m_nRounds = 10;
    Block m_aChain{};
};

} // namespace lumidor
