/*
 * Runs Rijndael on columns held as 32-bit words, with tables built at compile time that join
 * substitution and mixing. MakeKey has to come first, since it sets the sizes and the number of
 * rounds and expands the key for both directions. Single blocks then go through runRounds, or
 * through the processor's AES instructions when DecryptBlocks can use them. Encrypt and Decrypt
 * add the chaining modes, whose state stays in the object from call to call.
 */
#include "data/cipher/CRijndael.h"

#include <algorithm>
#include <bit>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
// Left undefined on other processors, where #if reads it as 0 and only the table path is compiled.
#define LUMIDOR_AES_INSTRUCTIONS 1
#endif

namespace lumidor {
namespace {

using Byte = std::uint8_t;
using Word = std::uint32_t;
using Box = std::array<Byte, 256>;
using RoundTable = std::array<Word, 256>;

/// The product in GF(2^8), modulo x^8 + x^4 + x^3 + x + 1.
constexpr Byte multiply(Byte a, Byte b) {
    Byte product = 0;
    for (; b != 0; b >>= 1) {
        if (b & 1) product ^= a;
        // Doubles a in the field: 0x80 shifts out of the byte and leaves 0x1b, so multiply(0x80,
        // 2) is 0x1b.
        a = static_cast<Byte>((a << 1) ^ (a & 0x80 ? 0x1b : 0));
    }
    return product;
}

/// Each byte's inverse in the field, under the affine map. The powers of 3 and of its inverse pair them up.
constexpr Box makeSBox() {
    constexpr Byte kAffineOffset = 0x63;
    constexpr Byte kInverseOfThree = 0xf6;
    // Zero has no inverse and the loop never reaches it, so its entry is set here.
    Box box{kAffineOffset};
    Byte value = 1;
    Byte inverse = 1;
    // The powers of 3 pass through all 255 nonzero bytes before coming back to 1, so the test must
    // follow the first pass. That pass fills box[1] with 0x1f ^ 0x63 = 0x7c.
    do {
        box[value] = inverse ^ std::rotl(inverse, 1) ^ std::rotl(inverse, 2) ^ std::rotl(inverse, 3) ^
                     std::rotl(inverse, 4) ^ kAffineOffset;
        value = multiply(value, 3);
        inverse = multiply(inverse, kInverseOfThree);
    } while (value != 1);
    return box;
}

constexpr Box invert(const Box& box) {
    Box inverse{};
    for (int i = 0; i < 256; ++i) inverse[box[i]] = static_cast<Byte>(i);
    return inverse;
}

/// What a byte of row 0 adds to its column after substitution and mixing. Rotations give the other rows.
constexpr RoundTable makeRoundTable(const Box& box, std::array<Byte, 4> mixing) {
    RoundTable table{};
    // The first factor ends in the top byte. For byte 0 the S-box gives 0x63, and the factors 2,
    // 1, 1, 3 make 0xc66363a5.
    for (int i = 0; i < 256; ++i)
        for (const Byte factor : mixing) table[i] = table[i] << 8 | multiply(box[i], factor);
    return table;
}

constexpr Box sm_S = makeSBox();
constexpr Box sm_Si = invert(sm_S);
constexpr RoundTable kEncryptTable = makeRoundTable(sm_S, {2, 1, 1, 3});
constexpr RoundTable kDecryptTable = makeRoundTable(sm_Si, {14, 9, 13, 11});
/// How far each row is shifted in blocks of 4, 6 and 8 columns.
constexpr int sm_shifts[3][4] = {{0, 1, 2, 3}, {0, 1, 2, 3}, {0, 1, 3, 4}};

Byte byteAt(Word column, int row) {
    return static_cast<Byte>(column >> (24 - 8 * row));
}

Word loadColumn(const char* bytes) {
    Word column = 0;
    for (int row = 0; row < 4; ++row) column = column << 8 | static_cast<Byte>(bytes[row]);
    return column;
}

Word substitute(Word column) {
    Word result = 0;
    for (int row = 0; row < 4; ++row) result = result << 8 | sm_S[byteAt(column, row)];
    return result;
}

Word unmix(Word column) {
    Word result = 0;
    // The S-box undoes the inverse substitution that is built into the table.
    for (int row = 0; row < 4; ++row) result ^= std::rotr(kDecryptTable[sm_S[byteAt(column, row)]], 8 * row);
    return result;
}

#if LUMIDOR_AES_INSTRUCTIONS
constexpr std::size_t kAesBlock = 16;

bool hasAesInstructions() {
    // The processor is asked on the first call only; later calls read the stored answer.
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("aes") != 0;
    }();
    return has;
}

/// The equivalent inverse cipher, whose middle round keys are already unmixed: what AESDEC expects.
template <class RoundKeys>
__attribute__((target("aes,sse2"))) void decryptByInstructions(const RoundKeys& keys, int rounds, char* bytes,
                                                               std::size_t blocks) {
    __m128i roundKeys[std::tuple_size_v<RoundKeys>];
    for (int round = 0; round <= rounds; ++round) {
        std::array<Byte, kAesBlock> key{};
        // Row 0 is a word's top byte, while the instructions take the key in memory order: at = 6
        // picks row 2 of column 1.
        for (std::size_t at = 0; at < kAesBlock; ++at) key[at] = byteAt(keys[round][at / 4], static_cast<int>(at % 4));
        roundKeys[round] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(key.data()));
    }
    for (std::size_t block = 0; block < blocks; ++block) {
        auto* at = reinterpret_cast<__m128i*>(bytes + block * kAesBlock);
        __m128i state = _mm_xor_si128(_mm_loadu_si128(at), roundKeys[0]);
        for (int round = 1; round < rounds; ++round) state = _mm_aesdec_si128(state, roundKeys[round]);
        _mm_storeu_si128(at, _mm_aesdeclast_si128(state, roundKeys[rounds]));
    }
}
#endif

} // namespace

/// Deciphering runs the same rounds as enciphering, with the inverse tables and the rows shifted the other way.
struct CRijndael::Direction {
    const RoundTable& table;
    const Box& box;
    bool shiftsLeft;
};

void CRijndael::MakeKey(const char* key, const char* chain, int keyLength, int blockSize) {
    m_nKeyLength = keyLength;
    m_nBlockSize = blockSize;
    // The longer of key and block decides: 16 and 16 bytes give 10 rounds, a 24-byte block raises
    // that to 12, and 32 bytes in either give 14.
    m_nRounds = 6 + std::max(keyLength, blockSize) / 4;
    std::copy_n(chain, blockSize, m_aChain.begin());
    // Expansion reads the sizes and rounds set above, and the decryption keys are made from its
    // result, so this order must stay.
    expandKey(key);
    deriveDecryptionKeys();
    m_bKeyReady = true;
}

void CRijndael::expandKey(const char* key) {
    // Treats all round keys as one run of words. With 4 columns word 5 is column 1 of round 1;
    // with 6 columns it is column 5 of round 0.
    const auto word = [this](int i) -> Word& { return m_aEncRoundKeys[i / columns()][i % columns()]; };
    const int keyWords = m_nKeyLength / 4;
    for (int i = 0; i < keyWords; ++i) word(i) = loadColumn(key + 4 * i);

    Byte roundConstant = 1;
    // With a 16-byte key and block this fills words 4 to 43, which makes 11 round keys of 4 words.
    for (int i = keyWords; i < (m_nRounds + 1) * columns(); ++i) {
        Word previous = word(i - 1);
        if (i % keyWords == 0) {
            previous = substitute(std::rotl(previous, 8)) ^ (Word{roundConstant} << 24);
            // Doubling in the field keeps the constant within a byte: after 0x80 come 0x1b and
            // 0x36.
            roundConstant = multiply(roundConstant, 2);
        } else if (keyWords == kMaxColumns && i % keyWords == 4) {
            // Only a 32-byte key gets this extra substitution, halfway through each group of 8
            // words: at words 12, 20, 28 and so on.
            previous = substitute(previous);
        }
        word(i) = word(i - keyWords) ^ previous;
    }
}

void CRijndael::deriveDecryptionKeys() {
    for (int round = 0; round <= m_nRounds; ++round) {
        State& key = m_aDecRoundKeys[round] = m_aEncRoundKeys[m_nRounds - round];
        // The decryption table unmixes the state before the round key is added, so the middle keys
        // must be unmixed too. The first key is added before any table lookup and the last round
        // does no mixing, so those two stay as they are.
        if (round > 0 && round < m_nRounds) std::ranges::transform(key, key.begin(), unmix);
    }
}

void CRijndael::runRounds(const Direction& direction, const RoundKeys& keys, const char* in, char* out) const {
    const int count = columns();
    // Blocks of 4, 6 and 8 columns select entries 0, 1 and 2.
    const auto& shifts = sm_shifts[(count - 4) / 2];
    int source[kMaxColumns][4];
    State state{};
    for (int column = 0; column < count; ++column) {
        state[column] = loadColumn(in + 4 * column) ^ keys[0][column];
        // Works out once which column each shifted byte comes from. With 4 columns, row 1 of
        // column 3 reads column 0 when enciphering and column 2 when deciphering; adding count
        // keeps the remainder from going negative.
        for (int row = 0; row < 4; ++row)
            source[column][row] = (column + (direction.shiftsLeft ? shifts[row] : count - shifts[row])) % count;
    }
    const auto shifted = [&](int column, int row) { return byteAt(state[source[column][row]], row); };

    for (int round = 1; round < m_nRounds; ++round) {
        // Built apart from state, because each new column still needs bytes from several old ones.
        State next = keys[round];
        for (int column = 0; column < count; ++column)
            for (int row = 0; row < 4; ++row) next[column] ^= std::rotr(direction.table[shifted(column, row)], 8 * row);
        state = next;
    }
    // The last round substitutes and shifts without mixing, hence the plain box. Output starts
    // only here, after the whole input has been loaded, which lets in and out be the same bytes.
    for (int column = 0; column < count; ++column)
        for (int row = 0; row < 4; ++row)
            *out++ = static_cast<char>(direction.box[shifted(column, row)] ^ byteAt(keys[m_nRounds][column], row));
}

void CRijndael::EncryptBlock(const char* in, char* out) const {
    runRounds({kEncryptTable, sm_S, true}, m_aEncRoundKeys, in, out);
}

void CRijndael::DecryptBlock(const char* in, char* out) const {
    runRounds({kDecryptTable, sm_Si, false}, m_aDecRoundKeys, in, out);
}

void CRijndael::DecryptBlocks(char* bytes, std::size_t n) const {
    const std::size_t size = m_nBlockSize;
#if LUMIDOR_AES_INSTRUCTIONS
    // The instructions handle 16-byte blocks only, though any of the key lengths will do, as the
    // number of rounds is passed along.
    if (size == kAesBlock && hasAesInstructions()) {
        return decryptByInstructions(m_aDecRoundKeys, m_nRounds, bytes, n / size);
    }
#endif
    // A tail shorter than one block is left as it was.
    for (; n >= size; n -= size, bytes += size) DecryptBlock(bytes, bytes);
}

void CRijndael::xorInto(char* target, const char* other) const {
    for (int i = 0; i < m_nBlockSize; ++i) target[i] = static_cast<char>(target[i] ^ other[i]);
}

void CRijndael::Encrypt(const char* in, char* out, std::size_t n, Mode mode) {
    const std::size_t size = m_nBlockSize;
    char* chain = m_aChain.data();
    for (; n >= size; n -= size, in += size, out += size) {
        switch (mode) {
        // The continue goes on to the next block and skips the copy below, so ECB neither reads
        // nor changes the chain.
        case ECB: EncryptBlock(in, out); continue;
        case CBC:
            xorInto(chain, in);
            EncryptBlock(chain, chain);
            break;
        case CFB:
            // CFB enciphers the previous cipher block and adds the plain text to the result,
            // whereas CBC adds the plain text first.
            EncryptBlock(chain, chain);
            xorInto(chain, in);
            break;
        }
        // In both chaining modes the chain now holds the new cipher block, which is the output and
        // also feeds the next block.
        std::copy_n(chain, size, out);
    }
}

void CRijndael::Decrypt(const char* in, char* out, std::size_t n, Mode mode) {
    const std::size_t size = m_nBlockSize;
    for (; n >= size; n -= size, in += size, out += size) {
        // Kept aside because writing out may overwrite in, and the chain needs the cipher text
        // afterwards.
        Block cipherText{};
        std::copy_n(in, size, cipherText.begin());
        switch (mode) {
        case ECB: DecryptBlock(in, out); continue;
        case CBC:
            DecryptBlock(in, out);
            xorInto(out, m_aChain.data());
            break;
        case CFB:
            // CFB enciphers here as well: the same bytes that were added to the plain text have to
            // be made again to remove them.
            EncryptBlock(m_aChain.data(), out);
            xorInto(out, cipherText.data());
            break;
        }
        m_aChain = cipherText;
    }
}

} // namespace lumidor
