// Ownership of one GL object, for headers that must not include GL's own.
#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine::Gl {

/// Empty until `Create`. A copy is empty too, so that a copied asset uploads its own data.
class Object {
 public:
  enum class Kind { Buffer, Texture, Renderbuffer, Framebuffer, Sampler, Program };

  Object() = default;
  Object(const Object& /*other*/) {}
  Object& operator=(const Object& other);
  ~Object() { Reset(); }

  /// Replaces what it held, and answers the new name. Needs a context.
  uint32_t Create(Kind kind);
  void Reset();

  uint32_t Name() const { return m_name; }
  explicit operator bool() const { return m_name != 0; }

  static size_t LiveCount();

 private:
  uint32_t m_name = 0;
  Kind m_kind = Kind::Buffer;
};

}  // namespace Engine::Gl
