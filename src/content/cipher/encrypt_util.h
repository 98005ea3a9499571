// Enciphers and deciphers whole files in place. An enciphered file starts with a tag that names its cipher.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Content {

enum class EMEncryp : int32_t { None, AES, RC4 };

/// A failure is logged and leaves the file as it was.
class EncryptUtil {
 public:
  static constexpr std::string_view Head_A = "chqpggdfeoe";
  static constexpr std::string_view Head_R = "djdkvjzrysh";

  /// The key of `EncryptSettings`.
  static const std::string& Key();

  static EMEncryp GetTypeByTag(std::string_view headTag);

  /// With RC4 unless AES is asked for. False also for a missing or tagged file.
  static bool FileEncrypt(const std::string& path, EMEncryp encryp);
  /// False also for a missing or plain file.
  static bool FileDecrypt(const std::string& path);
  /// Leaves the file enciphered.
  static std::optional<std::string> FileDecryptToBytes(const std::string& path);
};

}  // namespace Content
