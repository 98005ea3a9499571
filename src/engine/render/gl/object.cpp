/*
 * Creates and deletes GL objects by kind and counts those alive. Create releases the old object
 * before it makes a new one, and Reset, which the destructor also calls, picks the delete function
 * by the remembered kind.
 */
#include "engine/render/gl/object.h"

#include <utility>

#include "engine/render/gl/device.h"

namespace Engine::Gl {
namespace {

size_t g_liveCount = 0;

}  // namespace

Object& Object::operator=(const Object& other) {
  // Drops its own object and takes nothing, since two owners of one name would delete it twice.
  if (this != &other) Reset();
  return *this;
}

uint32_t Object::Create(Kind kind) {
  Reset();
  m_kind = kind;
  switch (kind) {
    case Kind::Buffer:
      glGenBuffers(1, &m_name);
      break;
    case Kind::Texture:
      glGenTextures(1, &m_name);
      break;
    case Kind::Renderbuffer:
      glGenRenderbuffers(1, &m_name);
      break;
    case Kind::Framebuffer:
      glGenFramebuffers(1, &m_name);
      break;
    case Kind::Sampler:
      glGenSamplers(1, &m_name);
      break;
    case Kind::Program:
      m_name = glCreateProgram();
      break;
  }
  if (m_name != 0) ++g_liveCount;
  return m_name;
}

void Object::Reset() {
  if (m_name == 0) return;
  const GLuint name = std::exchange(m_name, 0);
  --g_liveCount;
  // A lost context took its objects with it, so by then only the name and the count had to be
  // given up.
  if (!HasContext()) return;
  switch (m_kind) {
    case Kind::Buffer:
      glDeleteBuffers(1, &name);
      break;
    case Kind::Texture:
      glDeleteTextures(1, &name);
      break;
    case Kind::Renderbuffer:
      glDeleteRenderbuffers(1, &name);
      break;
    case Kind::Framebuffer:
      glDeleteFramebuffers(1, &name);
      break;
    case Kind::Sampler:
      glDeleteSamplers(1, &name);
      break;
    case Kind::Program:
      glDeleteProgram(name);
      break;
  }
}

size_t Object::LiveCount() { return g_liveCount; }

}  // namespace Engine::Gl
