// The arithmetic of the login handshake. The server computes the same, so every bit here is part of the protocol.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/object.h"

namespace Tolvane {

/// Keys and results are 64-bit values as eight bytes, least significant first.
struct Crypt {
  using Bytes = std::string;

  static void Describe(Engine::Type<Crypt>& type);

  /// The prime 2^64 - 59.
  static constexpr uint64_t P = 0xFFFFFFFFFFFFFFC5;

  /// From the system's secure source; its bytes never XOR to zero.
  static Bytes randomkey();
  /// The public value 5^x. None for a key of another length; a key of zero throws.
  static std::optional<Bytes> dhexchange(std::string_view x);
  /// The first raised to the second: in spite of their names, the peer's public value comes first. Zero, or another
  /// length, throws.
  static Bytes dhsecret(std::string_view prikey, std::string_view pubkey);
  /// MD5's rounds over both, with no padding and no final addition. An argument of another length counts as zero.
  static Bytes hmac64(std::string_view src, std::string_view key);

  static Bytes hashkey(std::string_view key);
  /// Two 32-bit hashes over the low bytes of the first `sz` UTF-16 units, into the first eight bytes of `key`.
  static void Hash(std::string_view str, int sz, Bytes& key);
};

}  // namespace Tolvane
