/*
 * Turns buffers and whole files between plain and enciphered form, either by AES blocks or by a
 * repeating XOR key over reversed bytes. The mode given at construction picks the path for the
 * buffer calls, encode and decodeFile; the calls that name a cipher ignore it. File calls read the
 * content into memory, change it there and write it back to the same path. The constructor expands
 * the AES key once, and the later calls only read it.
 */
#include "data/cipher/CHMXMLEncryptHelper.h"

#include "engine/storage/Files.h"

#include <algorithm>

namespace lumidor {
namespace {

constexpr int kBlockSize = 16;
constexpr std::array<char, 16> kDataKey{LUMIDOR_DATA_KEY_BYTES};
constexpr std::array<char, 10> kXorKey{0x4c, 0x17, 0x6d, 0x3a, 0x59, 0x02, 0x71, 0x2e, 0x63, 0x35};

void applyXorKey(std::string& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ kXorKey[i % kXorKey.size()]);
}

void reverseAndXor(std::string& bytes) {
    // The bytes are reversed first, so the last plain byte meets kXorKey[0]. decodeXOR has to undo
    // the two steps in the opposite order.
    std::ranges::reverse(bytes);
    applyXorKey(bytes);
}

template <class Change>
bool rewrite(const std::filesystem::path& path, Change change) {
    auto bytes = readFile(path);
    if (!bytes) return false;
    change(*bytes);
    return writeFile(path, *bytes);
}

} // namespace

const CHMXMLEncryptHelper CHMXMLEncryptHelper::_instance{Mode::Aes};

CHMXMLEncryptHelper::CHMXMLEncryptHelper(Mode mode) : m_nMode(mode) {
    // Block-by-block work never reads the chain, so zeros do here.
    constexpr std::array<char, kBlockSize> kZeroChain{};
    m_cipher.MakeKey(kDataKey.data(), kZeroChain.data(), kDataKey.size(), kBlockSize);
}

void CHMXMLEncryptHelper::decodeBuffer(std::string& bytes) const {
    m_nMode == Mode::Aes ? decodeAES(bytes) : decodeXOR(bytes);
}

void CHMXMLEncryptHelper::encodeBuffer(std::string& bytes) const {
    m_nMode == Mode::Aes ? padAndEncrypt(bytes) : reverseAndXor(bytes);
}

void CHMXMLEncryptHelper::decodeAES(std::string& bytes) const {
    // Of 37 bytes, 32 are deciphered and the last 5 become zeros.
    const std::size_t whole = bytes.size() - bytes.size() % kBlockSize;
    m_cipher.DecryptBlocks(bytes.data(), whole);
    std::fill(bytes.data() + whole, bytes.data() + bytes.size(), '\0');
}

void CHMXMLEncryptHelper::decodeXOR(std::string& bytes) {
    applyXorKey(bytes);
    std::ranges::reverse(bytes);
}

void CHMXMLEncryptHelper::padAndEncrypt(std::string& bytes) const {
    // Rounds up to whole blocks: 20 bytes grow to 32, 16 stay 16 and an empty buffer stays empty.
    bytes.resize((bytes.size() + kBlockSize - 1) / kBlockSize * kBlockSize);
    for (std::size_t at = 0; at < bytes.size(); at += kBlockSize) m_cipher.EncryptBlock(&bytes[at], &bytes[at]);
}

bool CHMXMLEncryptHelper::encode(const std::filesystem::path& path) const {
    return m_nMode == Mode::Aes ? encodeAES(path) : encodeXOR(path);
}

bool CHMXMLEncryptHelper::encodeAES(const std::filesystem::path& path) const {
    return rewrite(path, [this](std::string& bytes) { padAndEncrypt(bytes); });
}

bool CHMXMLEncryptHelper::encodeXOR(const std::filesystem::path& path) {
    return rewrite(path, reverseAndXor);
}

bool CHMXMLEncryptHelper::decodeFile(const std::filesystem::path& path) const {
    return rewrite(path, [this](std::string& bytes) { decodeBuffer(bytes); });
}

} // namespace lumidor
