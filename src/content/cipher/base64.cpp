/*
 * Converts between bytes and Base64 with the block functions of OpenSSL, and corrects the lengths
 * for terminator and padding.
 */
#include "content/cipher/base64.h"

#include <openssl/evp.h>

#include <algorithm>

#include "engine/base/error.h"

namespace Content {

std::string ToBase64(std::string_view bytes) {
  // 4 bytes make (4 + 2) / 3 = 2 groups, so 8 characters and the terminator, which the resize
  // below drops again.
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');  // the library adds a terminator
  text.resize(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                              reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });
  const size_t padding = digits.size() - std::min(digits.find('='), digits.size());

  std::string bytes(digits.size(), '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(digits.data()), static_cast<int>(digits.size()));
  // A failed decode returns -1, which is below any padding. An equals sign followed by other
  // characters fails one of the other two tests.
  if (length < static_cast<int>(padding) || padding > 2 || !digits.ends_with(std::string(padding, '='))) {
    throw Engine::Error("The text is not valid Base64");
  }
  // The decoder counts each equals sign as a zero byte: QQ== gives length 3, and less the padding
  // of 2 one byte is left.
  bytes.resize(length - padding);
  return bytes;
}

}  // namespace Content
