/*
 * Rewrites whole files between plain and tagged form. Each file operation goes through WithFile,
 * which reads the file, tells its cipher from the first bytes and runs the operation only if the
 * file is in the wanted state. The tag thus keeps a file from being enciphered twice and tells
 * Decipher which cipher to undo.
 */
#include "content/cipher/encrypt_util.h"

#include "content/cipher/aes.h"
#include "content/cipher/encrypt_settings.h"
#include "content/cipher/rc4.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace Content {
namespace {

namespace Files = Engine::Files;

// Also used to cut Head_R off, so both heads must keep the same length, now 11 characters.
constexpr size_t kTagSize = EncryptUtil::Head_A.size();

struct SourceFile {
  explicit SourceFile(const std::string& path)
      : content(Engine::Require(Files::Read(path), path)),
        cipher(EncryptUtil::GetTypeByTag(content.substr(0, kTagSize))) {}

  // Must stay declared before cipher, whose initialiser reads it.
  std::string content;
  EMEncryp cipher;
};

// RC4 undoes itself, so this serves both ways. The result is always present because both arguments
// are.
std::string ApplyRc4(const std::string& bytes) { return RC4::Encrypt(bytes, EncryptUtil::Key()).value_or(""); }

std::string Decipher(const SourceFile& file) {
  const std::string body = file.content.substr(kTagSize);
  return file.cipher == EMEncryp::AES ? AES::Decrypt(body, EncryptUtil::Key()) : ApplyRc4(body);
}

/// Runs `work` on the file if it exists and is tagged or plain as asked; answers whether it ran to its end.
template <class Work>
bool WithFile(const std::string& path, bool tagged, Work work) {
  if (!Files::Exists(path)) return false;
  try {
    const SourceFile file(path);
    if ((file.cipher != EMEncryp::None) != tagged) return false;
    work(file);
    return true;
  } catch (const std::exception& failure) {
    Engine::Log::Error("{}", failure.what());
    return false;
  }
}

}  // namespace

const std::string& EncryptUtil::Key() { return EncryptSettings::Get().key; }

EMEncryp EncryptUtil::GetTypeByTag(std::string_view headTag) {
  if (headTag.find(Head_A) != std::string_view::npos) return EMEncryp::AES;
  return headTag.find(Head_R) != std::string_view::npos ? EMEncryp::RC4 : EMEncryp::None;
}

bool EncryptUtil::FileEncrypt(const std::string& path, EMEncryp encryp) {
  return WithFile(path, false, [&](const SourceFile& file) {
    // The new content is complete before Write is called, so a cipher that throws leaves the file
    // alone.
    Files::Write(path, encryp == EMEncryp::AES ? std::string(Head_A) + AES::Encrypt(file.content, Key())
                                               : std::string(Head_R) + ApplyRc4(file.content));
  });
}

bool EncryptUtil::FileDecrypt(const std::string& path) {
  return WithFile(path, true, [&](const SourceFile& file) { Files::Write(path, Decipher(file)); });
}

std::optional<std::string> EncryptUtil::FileDecryptToBytes(const std::string& path) {
  // Stays none when WithFile refuses the file or deciphering throws.
  std::optional<std::string> plain;
  WithFile(path, true, [&](const SourceFile& file) {
    plain = Decipher(file);
    Engine::Log::Info("解密:{}:{}", path, file.cipher == EMEncryp::AES ? "AES" : "RC4");
  });
  return plain;
}

}  // namespace Content
