// Enciphers and deciphers data files under the build's data key, which hides the stages and protects nothing.
#pragma once

#include "data/cipher/CRijndael.h"

#include <filesystem>
#include <string>

namespace lumidor {

class CHMXMLEncryptHelper {
public:
    enum class Mode : std::uint8_t { Aes, Xor };

    /// The game's own: AES-128 in ECB mode.
    static const CHMXMLEncryptHelper _instance;

    explicit CHMXMLEncryptHelper(Mode mode);

    /// In place. The size stays, so a text ends at its first zero byte: that is where the padding begins.
    void decodeBuffer(std::string& bytes) const;
    /// In place. AES pads with zero bytes to whole blocks.
    void encodeBuffer(std::string& bytes) const;

    /// The bytes of a last partial block, which no enciphered file has, become zeros.
    void decodeAES(std::string& bytes) const;
    static void decodeXOR(std::string& bytes);

    /// These replace a file's content. They answer false, and leave it alone, when it cannot be read or written.
    [[nodiscard]] bool encode(const std::filesystem::path& path) const;
    [[nodiscard]] bool encodeAES(const std::filesystem::path& path) const;
    [[nodiscard]] static bool encodeXOR(const std::filesystem::path& path);
    [[nodiscard]] bool decodeFile(const std::filesystem::path& path) const;

private:
    void padAndEncrypt(std::string& bytes) const;

    Mode m_nMode;
    CRijndael m_cipher;
};

} // namespace lumidor
