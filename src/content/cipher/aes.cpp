/*
 * Enciphers and deciphers bytes with OpenSSL under a password. The public methods all end in
 * RunCipher, where the two ways differ only in the direction and one message; the text forms add
 * Base64 around it. Each call derives the key afresh from the password and the salt of the
 * settings, so both sides need the same settings.
 */
#include "content/cipher/aes.h"

#include <openssl/evp.h>
#include <openssl/sha.h>

#include <limits>
#include <memory>

#include "content/cipher/base64.h"
#include "content/cipher/encrypt_settings.h"
#include "engine/base/error.h"

namespace Content {
namespace {

constexpr int kHashRounds = 100;
constexpr size_t kKeySize = 32;
constexpr size_t kBlockSize = 16;

// The values 0 and 1 are what EVP_CipherInit_ex expects for deciphering and enciphering, so the
// order matters.
enum Direction { kDecipher, kEncipher };

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::string Sha1(std::string_view bytes) {
  std::string digest(SHA_DIGEST_LENGTH, '\0');
  SHA1(Raw(bytes), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()));
  return digest;
}

/// PBKDF1 yields only 20 bytes. The rest comes from a non-standard extension that existing files rely on.
std::string DeriveKey(std::string_view password, std::string_view salt) {
  std::string hashed = std::string(password).append(salt);
  // The loop hashes 99 times, and Sha1(hashed) below is round 100. The second part hashes the same
  // 99-round value behind the character 1; the 20 + 20 bytes are cut to 32.
  for (int round = 1; round < kHashRounds; ++round) hashed = Sha1(hashed);
  return (Sha1(hashed) + Sha1("1" + hashed)).substr(0, kKeySize);
}

std::string RunCipher(Direction direction, std::string_view input, std::string_view password) {
  if (input.empty()) throw Engine::Error("{}", direction == kEncipher ? "明文不得为空" : "密文不得为空");
  if (password.empty()) throw Engine::Error("密钥不得为空");
  // OpenSSL takes and returns lengths as int, and the output may be one block longer than the
  // input.
  if (input.size() > std::numeric_limits<int>::max() - kBlockSize) throw Engine::Error("The input is too long");

  const EncryptSettings& settings = EncryptSettings::Get();
  const std::string key = DeriveKey(password, FromBase64(settings.salt));
  const std::string vector = FromBase64(settings.iv);
  // OpenSSL gets only a pointer and reads 16 bytes, so a shorter vector would be read past its
  // end.
  if (vector.size() != kBlockSize) throw Engine::Error("The initialisation vector must be {} bytes", kBlockSize);

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                EVP_CIPHER_CTX_free);
  // Padding adds 1 to 16 bytes when enciphering: 5 bytes become 16, and 16 become 32.
  std::string output(input.size() + kBlockSize, '\0');
  auto* out = reinterpret_cast<unsigned char*>(output.data());
  int body = 0;
  int tail = 0;
  if (EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Raw(key), Raw(vector), direction) != 1 ||
      EVP_CipherUpdate(context.get(), out, &body, Raw(input), static_cast<int>(input.size())) != 1 ||
      EVP_CipherFinal_ex(context.get(), out + body, &tail) != 1) {
    throw Engine::Error("AES failed: wrong key or damaged data");
  }
  output.resize(body + tail);
  return output;
}

}  // namespace

std::string AES::Encrypt(std::string_view bytes, std::string_view key) { return RunCipher(kEncipher, bytes, key); }

std::string AES::Decrypt(std::string_view bytes, std::string_view key) { return RunCipher(kDecipher, bytes, key); }

std::string AES::EncryptText(std::string_view text, std::string_view key) { return ToBase64(Encrypt(text, key)); }

std::string AES::DecryptText(std::string_view text, std::string_view key) { return Decrypt(FromBase64(text), key); }

}  // namespace Content
