/*
 * Reads eight-byte strings as 64-bit numbers, computes on them and packs the results again. For a
 * key exchange, randomkey makes the private value, dhexchange the public one to send, and dhsecret
 * combines the private value with the peer's public one; both sides agree because the order of the
 * two exponents does not matter. hmac64 digests two such values, while hashkey and Hash reduce
 * text to the same eight-byte form.
 */
#include "framework/crypt/crypt.h"

#include <openssl/rand.h>

#include <bit>
#include <numeric>

#include "engine/reflect/type.h"
#include "framework/text/utf16.h"

namespace Tolvane {
namespace {

constexpr size_t kKeySize = 8;
constexpr uint64_t kGenerator = 5;
constexpr uint64_t P = Crypt::P;

// RFC 1321: the sine constants, and each round's four rotations.
constexpr std::array<uint32_t, 64> k = {
    0xD76AA478, 0xE8C7B756, 0x242070DB, 0xC1BDCEEE, 0xF57C0FAF, 0x4787C62A, 0xA8304613, 0xFD469501,
    0x698098D8, 0x8B44F7AF, 0xFFFF5BB1, 0x895CD7BE, 0x6B901122, 0xFD987193, 0xA679438E, 0x49B40821,
    0xF61E2562, 0xC040B340, 0x265E5A51, 0xE9B6C7AA, 0xD62F105D, 0x02441453, 0xD8A1E681, 0xE7D3FBC8,
    0x21E1CDE6, 0xC33707D6, 0xF4D50D87, 0x455A14ED, 0xA9E3E905, 0xFCEFA3F8, 0x676F02D9, 0x8D2A4C8A,
    0xFFFA3942, 0x8771F681, 0x6D9D6122, 0xFDE5380C, 0xA4BEEA44, 0x4BDECFA9, 0xF6BB4B60, 0xBEBFBC70,
    0x289B7EC6, 0xEAA127FA, 0xD4EF3085, 0x04881D05, 0xD9D4D039, 0xE6DB99E5, 0x1FA27CF8, 0xC4AC5665,
    0xF4292244, 0x432AFF97, 0xAB9423A7, 0xFC93A039, 0x655B59C3, 0x8F0CCC92, 0xFFEFF47D, 0x85845DD1,
    0x6FA87E4F, 0xFE2CE6E0, 0xA3014314, 0x4E0811A1, 0xF7537E82, 0xBD3AF235, 0x2AD7D2BB, 0xEB86D391};
constexpr std::array<std::array<int, 4>, 4> r = {{{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}}};

uint32_t LEFTROTATE(uint32_t x, int c) { return std::rotl(x, c); }
uint32_t Low(uint64_t value) { return static_cast<uint32_t>(value); }
uint32_t High(uint64_t value) { return static_cast<uint32_t>(value >> 32); }
uint64_t Join(uint32_t low, uint32_t high) { return uint64_t{high} << 32 | low; }

/// Zero for any other length.
uint64_t read64(std::string_view bytes) {
  if (bytes.size() != kKeySize) return 0;
  // Folds from the last byte back, so the bytes 01 02 followed by zeros give 0x0201. The cast
  // stops a negative char from filling the higher bits with ones.
  return std::accumulate(bytes.rbegin(), bytes.rend(), uint64_t{0},
                         [](uint64_t value, char byte) { return value << 8 | static_cast<uint8_t>(byte); });
}

Crypt::Bytes push64(uint64_t value) {
  Crypt::Bytes bytes;
  for (size_t i = 0; i < kKeySize; ++i) bytes += static_cast<char>(value >> (8 * i));
  return bytes;
}

// Also catches a wrong length, which read64 turns into 0. As an exponent, 0 would make pow_mod_p
// recurse without end.
uint64_t NotZero(uint64_t value) {
  if (value == 0) throw Engine::Error("Can't be 0");
  return value;
}

// Both arguments must be at most P. Comparing with P - b avoids a sum that overflows 64 bits; with
// 13 for P, 9 and 7 give 9 - 6 = 3.
uint64_t add_mod_p(uint64_t a, uint64_t b) { return a < P - b ? a + b : a - (P - b); }

uint64_t mul_mod_p(uint64_t a, uint64_t b) {
  uint64_t product = 0;
  // Doubles a for each bit of b and adds it where the bit is set, so no 128-bit product is needed:
  // 3 times 5 is 3 + 12.
  for (; b != 0; b >>= 1, a = add_mod_p(a, a)) {
    if (b & 1) product = add_mod_p(product, a);
  }
  return product;
}

// Squares the power for half the exponent: for 5 it goes a, a^2, then a^4 times a. The exponent
// must not be 0.
uint64_t pow_mod_p(uint64_t a, uint64_t b) {
  if (b == 1) return a;
  const uint64_t half = pow_mod_p(a, b >> 1);
  const uint64_t square = mul_mod_p(half, half);
  return b & 1 ? mul_mod_p(square, a) : square;
}

// Only the base is reduced: 2^64 - 1 becomes 58. The exponent is used whole.
uint64_t powmodp(uint64_t a, uint64_t b) { return pow_mod_p(a > P ? a % P : a, b); }

/// The mixing function of MD5's step, and the word of the block that it takes.
std::pair<uint32_t, size_t> Mix(size_t step, uint32_t b, uint32_t c, uint32_t d) {
  switch (step / 16) {
    case 0:
      return {(b & c) | (~b & d), step};
    case 1:
      return {(d & b) | (~d & c), 5 * step + 1};
    case 2:
      return {b ^ c ^ d, 3 * step + 5};
    default:
      return {c ^ (b | ~d), 7 * step};
  }
}

Crypt::Bytes HashUnits(std::u16string_view units) {
  uint32_t djb = 5381;
  uint32_t js = 1315423911;
  for (const char16_t unit : units) {
    // Only the low byte counts, so U+0141 hashes like the letter A, 0x41. Both hashes rely on
    // unsigned wraparound.
    const uint32_t ch = unit & 0xFF;
    djb = djb * 33 + ch;
    js ^= (js << 5) + ch + (js >> 2);
  }
  return push64(Join(djb, js));
}

}  // namespace

void Crypt::Describe(Engine::Type<Crypt>& type) {
  type.Static("randomkey", &randomkey)
      .Static("dhexchange", &dhexchange)
      .Static("dhsecret", &dhsecret)
      .Static("hmac64", &hmac64)
      .Static("hashkey", &hashkey)
      .Static("Hash", &Hash);
}

Crypt::Bytes Crypt::randomkey() {
  Bytes key(kKeySize, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(key.data()), kKeySize) != 1) {
    throw Engine::Error("no secure random bytes are available");
  }
  // Flipping one bit makes the XOR 1, which also rules out the zero that dhexchange refuses.
  if (std::accumulate(key.begin(), key.end(), 0, std::bit_xor()) == 0) key[0] ^= 1;
  return key;
}

std::optional<Crypt::Bytes> Crypt::dhexchange(std::string_view x) {
  if (x.size() != kKeySize) return std::nullopt;
  return push64(powmodp(kGenerator, NotZero(read64(x))));
}

Crypt::Bytes Crypt::dhsecret(std::string_view prikey, std::string_view pubkey) {
  return push64(powmodp(NotZero(read64(prikey)), NotZero(read64(pubkey))));
}

Crypt::Bytes Crypt::hmac64(std::string_view src, std::string_view key) {
  const uint64_t x = read64(src);
  const uint64_t y = read64(key);
  const std::array words{High(x), Low(x), High(y), Low(y)};  // the block is these four times over
  auto [a, b, c, d] = std::array<uint32_t, 4>{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};
  for (size_t step = 0; step < k.size(); ++step) {
    const auto [f, g] = Mix(step, b, c, d);
    // Mix leaves the word index unreduced. Since the block repeats every four words, modulo 4
    // picks the same word as modulo 16: step 17 gives 86, which is 6 or 2, both the third word.
    const uint32_t next = b + LEFTROTATE(a + f + k[step] + words[g % 4], r[step / 16][step % 4]);
    std::tie(a, b, c, d) = std::tuple(d, next, b, c);
  }
  // Folds the four state words into two, with c ^ d as the low half.
  return push64(Join(c ^ d, a ^ b));
}

Crypt::Bytes Crypt::hashkey(std::string_view key) { return HashUnits(Framework::ToUtf16(key)); }

void Crypt::Hash(std::string_view str, int sz, Bytes& key) {
  const std::u16string units = Framework::ToUtf16(str);
  // The limit counts UTF-16 units, not bytes. A negative sz passes and hashes no text, leaving the
  // two starting values.
  if (sz > std::ssize(units)) throw Engine::Error("the text has fewer than {} characters", sz);
  // Both checks precede the write, so a throw leaves the key untouched. Bytes after the eighth are
  // kept.
  if (key.size() < kKeySize) throw Engine::Error("the key needs {} bytes", kKeySize);
  key.replace(0, kKeySize, HashUnits(units.substr(0, std::max(sz, 0))));
}

}  // namespace Tolvane
