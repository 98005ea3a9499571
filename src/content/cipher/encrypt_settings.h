// The settings asset "EncryptSettings". Files are read only with the values that enciphered them.
#pragma once

#include <string>

#include "content/runtime/settings.h"

namespace Content {

/// Without the asset all three are empty, which the ciphers refuse.
struct EncryptSettings : Engine::Asset {
  static const EncryptSettings& Get() { return Ostrel::SettingsOrDefault<EncryptSettings>("EncryptSettings"); }

  std::string key;
  std::string salt;  // Base64
  std::string iv;    // Base64 of 16 bytes
};

}  // namespace Content
