/*
 * Keeps pictures in memory and in OpenGL, and puts off the GL work until it is needed. Texture2D
 * edits a Bitmap and notes that it changed; the next Bind uploads it. RenderTexture creates its GL
 * objects when first drawn to, and is drawn directly, through a multisampled buffer that Resolve
 * copies into the texture, or straight into the window, whose picture is copied when someone wants
 * to read it. A change of size or of window mode releases the objects, and the next use makes them
 * again.
 */
#include "engine/render/texture.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/reflect/content_field.h"
#include "engine/render/gl/device.h"
#include "engine/render/sprite.h"
#include "engine/render/window.h"

namespace Engine {
namespace {

using Kind = Gl::Object::Kind;

void CheckSize(int width, int height) {
  if (std::min(width, height) < 1 || std::max(width, height) > Bitmap::kMaxSide) {
    throw Error("a texture cannot be {} x {}", width, height);
  }
}

// Format does the reverse from the channel count, so a format that is neither Alpha8 nor RGB24
// comes back as RGBA32.
int ChannelsOf(TextureFormat format) {
  if (format == TextureFormat::Alpha8) return 1;
  return format == TextureFormat::RGB24 ? 3 : 4;
}

// Works on the texture now bound to GL_TEXTURE_2D, so the caller binds first.
void Upload(const Bitmap& bitmap, bool mipmaps) {
  const GLenum format = bitmap.channels == 1 ? GL_RED : bitmap.channels == 3 ? GL_RGB : GL_RGBA;
  const GLint storage = bitmap.channels == 1 ? GL_R8 : bitmap.channels == 3 ? GL_RGB8 : GL_RGBA8;
  glTexImage2D(GL_TEXTURE_2D, 0, storage, bitmap.width, bitmap.height, 0, format, GL_UNSIGNED_BYTE,
               bitmap.pixels.data());
  // A single channel is meant as alpha, but is stored as red. The swizzle makes shaders read white
  // with that alpha: a byte of 255 reads as 1, 1, 1, 1 and a byte of 0 as 1, 1, 1, 0.
  if (bitmap.channels == 1) {
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
      glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  if (mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

struct PlainTextures {
  std::shared_ptr<Texture2D> white = Texture2D::Plain(Color::White());
  std::shared_ptr<Texture2D> clear = Texture2D::Plain(Color::Clear());
};

GLenum StorageOf(RenderTextureFormat format) {
  // Depth comes packed with stencil, which is why Create attaches it as both and CopyFrom copies
  // both.
  if (format == RenderTextureFormat::Depth) return GL_DEPTH24_STENCIL8;
  return format == RenderTextureFormat::R8 ? GL_R8 : GL_RGBA8;
}

// Leaves both framebuffer bindings changed; a caller in the middle of drawing has to put them
// back. The clip is lifted first, since it would cut the copy as well. GL allows no filter but
// nearest for depth and stencil.
void Blit(GLuint from, const Texture& source, GLuint to, int width, int height, GLbitfield what) {
  Gl::ApplyClip({});
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  glBlitFramebuffer(0, 0, source.Width(), source.Height(), 0, 0, width, height, what, GL_NEAREST);
}

}  // namespace

// Acts on the bound texture, and is called at each Bind because the filter and wrap fields may
// have changed since the last.
void Texture::ApplySampling(bool smooth, bool mipmaps) const {
  const GLint near = smooth ? GL_LINEAR : GL_NEAREST;
  // One level at a time: blending two would double the cost where there is no GPU.
  const GLint far = smooth ? GL_LINEAR_MIPMAP_NEAREST : GL_NEAREST_MIPMAP_NEAREST;
  const GLint wrap = wrapMode == TextureWrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, near);
  // A mipmap filter on a texture without mip levels would leave it incomplete, so the plain filter
  // serves there.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmaps ? far : near);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps) : m_mipmaps(mipmaps) {
  // Must come before Resize, which reckons the size of the buffer from the channels.
  m_bitmap.channels = ChannelsOf(format);
  Resize(width, height);
}

std::shared_ptr<Texture2D> Texture2D::Plain(Color color) {
  auto texture = std::make_shared<Texture2D>();
  texture->Fill(color);
  return texture;
}

const std::shared_ptr<Texture2D>& Texture2D::White() { return Lasting<PlainTextures>().white; }

TextureFormat Texture2D::Format() const {
  if (m_bitmap.channels == 1) return TextureFormat::Alpha8;
  return m_bitmap.channels == 3 ? TextureFormat::RGB24 : TextureFormat::RGBA32;
}

// Guards the pixels, which Bind discards after uploading a texture that is no longer readable.
Bitmap& Texture2D::Readable() const {
  if (!m_readable) throw Error("the texture '{}' is not readable", Name());
  return m_bitmap;
}

Color Texture2D::GetPixel(int x, int y) const { return Readable().Get(x, y).ToColor(); }

// Changes memory only. Apply marks the picture for upload.
void Texture2D::SetPixel(int x, int y, Color color) { Readable().Set(x, y, Color32::From(color)); }

void Texture2D::Fill(Color color) {
  SetPixel(0, 0, color);
  const std::span<uint8_t> bytes = Pixels();
  // Doubles the filled part each time. For 3 pixels of 4 bytes, 4 bytes are copied to offset 4,
  // then the min cuts the next 8 to the 4 that are left. Source and target never overlap.
  for (size_t filled = m_bitmap.channels; filled < bytes.size(); filled *= 2) {
    std::copy_n(bytes.data(), std::min(filled, bytes.size() - filled), bytes.data() + filled);
  }
}

std::span<uint8_t> Texture2D::Pixels() { return Readable().pixels; }

void Texture2D::Apply(bool make_unreadable) {
  // Called for its check alone: a texture already made unreadable may have no pixels left to
  // upload.
  Readable();
  m_changed = true;
  m_readable = !make_unreadable;
}

// The size is checked before anything is touched. The old picture is not kept: all bytes become 0.
void Texture2D::Resize(int width, int height) {
  CheckSize(width, height);
  // The cast comes first so that the whole product is worked out in size_t and not in int.
  Readable().pixels.assign(static_cast<size_t>(width) * height * m_bitmap.channels, 0);
  m_bitmap.width = width;
  m_bitmap.height = height;
  m_changed = true;
}

// Works on an unreadable texture too, as the whole bitmap is replaced, and makes it readable
// again.
void Texture2D::LoadImage(std::string_view bytes) {
  m_bitmap = Bitmap::Decode(bytes);
  m_readable = true;
  m_changed = true;
  // Upload sets the swizzle for one channel but never sets it back, so only a new GL texture is
  // rid of it.
  m_texture.Reset();  // It may have been set up for another format.
}

std::string Texture2D::EncodeToPNG() const { return Readable().EncodePng(); }

std::string Texture2D::EncodeToJPG() const { return Readable().EncodeJpg(); }

void Texture2D::ReadPixels(const RenderTexture& source, Rect area) {
  Bitmap& bitmap = Readable();
  const Bitmap content = source.Read();
  // Holds the numbers to the largest side a bitmap may have, so the sums below cannot overflow.
  const auto whole = [](float value) { return std::clamp(Mathf::ToInt(value), -Bitmap::kMaxSide, Bitmap::kMaxSide); };
  const int left = whole(area.x);
  const int bottom = whole(area.y);
  // The least of what is asked for, what fits here and what the source still has: 50 asked at x =
  // 80 of a source 100 wide gives 20.
  const int width = std::min({whole(area.width), bitmap.width, content.width - left});
  const int height = std::min({whole(area.height), bitmap.height, content.height - bottom});
  // An area that begins outside the source skips that part: with left at -10, column 10 here takes
  // column 0 of the source.
  for (int y = std::max(-bottom, 0); y < height; ++y) {
    for (int x = std::max(-left, 0); x < width; ++x) bitmap.Set(x, y, content.Get(left + x, bottom + y));
  }
}

std::shared_ptr<Asset> Texture2D::Piece(std::string_view name, const TypeInfo& wanted) {
  // A plain texture has just one piece, the nameless sprite that covers all of it.
  if (!name.empty() || &wanted != &TypeOf<Sprite>()) return nullptr;
  // Held weakly, because the sprite owns the texture: a strong pointer back would keep both alive
  // for ever. While anyone holds the sprite, all get the same one.
  std::shared_ptr<Asset> sprite = m_sprite.lock();
  if (!sprite) {
    wrapMode = TextureWrapMode::Clamp;
    m_sprite = sprite = Sprite::Create(Share(*this), Rect::FromMinMax({}, Size()));
    sprite->SetName(Name());
    sprite->SetPath(Path());
  }
  return sprite;
}

void Texture2D::Bind() const {
  if (!m_texture) m_texture.Create(Kind::Texture);
  glBindTexture(GL_TEXTURE_2D, m_texture.Name());
  // Clears the mark as it is read, so an unchanged texture is uploaded only once.
  if (std::exchange(m_changed, false)) {
    Upload(m_bitmap, m_mipmaps);
    ++m_uploadCount;
    // An empty vector is assigned because clear() would keep the memory. It has to wait until the
    // upload has read the pixels.
    if (!m_readable) m_bitmap.pixels = std::vector<uint8_t>();
  }
  ApplySampling(filterMode != FilterMode::Point, m_mipmaps);
}

RenderTexture::RenderTexture(int width, int height, int depth_bits, RenderTextureFormat format, int samples)
    : m_depthBits(depth_bits), m_format(format), m_samples(std::max(samples, 1)) {
  wrapMode = TextureWrapMode::Clamp;
  Resize(width, height);
}

// The size and settings stay, so the next use can create the objects anew, but the picture is
// lost.
void RenderTexture::Release() {
  for (Gl::Object* object : {&m_framebuffer, &m_sampleFramebuffer, &m_texture, &m_depthBuffer, &m_sampleBuffer}) {
    object->Reset();
  }
}

void RenderTexture::Resize(int width, int height) {
  // With the same size the picture and objects are kept, so this can be called before every
  // drawing at no cost.
  if (width == m_width && height == m_height) return;
  CheckSize(width, height);
  Release();
  m_width = width;
  m_height = height;
}

// Content writes the two fields directly, past the check in Resize.
void RenderTexture::OnLoaded() { CheckSize(m_width, m_height); }

void RenderTexture::Create() const {
  const bool depth_only = m_format == RenderTextureFormat::Depth;
  glBindTexture(GL_TEXTURE_2D, m_texture.Create(Kind::Texture));
  // Storage made this way cannot change its size, hence the Release in Resize.
  glTexStorage2D(GL_TEXTURE_2D, 1, StorageOf(m_format), m_width, m_height);
  glBindFramebuffer(GL_FRAMEBUFFER, m_framebuffer.Create(Kind::Framebuffer));
  glFramebufferTexture2D(GL_FRAMEBUFFER, depth_only ? GL_DEPTH_STENCIL_ATTACHMENT : GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                         m_texture.Name(), 0);

  GLint most_samples = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most_samples);
  // A copy of the window's picture needs only the colour.
  const int samples = m_samples > 1 && !depth_only && !m_window ? std::min(m_samples, most_samples) : 0;
  // Attaches to whichever framebuffer is bound at the time. Zero samples make an ordinary buffer.
  const auto attach = [&](Gl::Object& buffer, GLenum storage, GLenum attachment) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Create(Kind::Renderbuffer));
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, storage, m_width, m_height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
  };
  if (samples > 0) {
    // Stays bound for the rest of the method, so the depth buffer below joins the framebuffer that
    // is drawn into, and the texture's own gets none.
    glBindFramebuffer(GL_FRAMEBUFFER, m_sampleFramebuffer.Create(Kind::Framebuffer));
    attach(m_sampleBuffer, StorageOf(m_format), GL_COLOR_ATTACHMENT0);
  }
  // Any depth above 0 gives the same 24 bits with stencil. A depth picture needs no second buffer,
  // and the window has its own.
  if (m_depthBits > 0 && !depth_only && !m_window)
    attach(m_depthBuffer, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
  // New storage holds undefined contents. Resolve then carries the cleared colour on to the
  // texture when there are samples.
  Gl::Clear(Color::Clear(), true);
  Resolve();
}

// Creates the objects on first use. Framebuffer 0 is the window's; with multisampling it is the
// sampled one, and the texture lags behind until Resolve.
uint32_t RenderTexture::DrawnFramebuffer() const {
  if (m_window) return 0;
  if (!m_framebuffer) Create();
  return m_sampleFramebuffer ? m_sampleFramebuffer.Name() : m_framebuffer.Name();
}

void RenderTexture::Bind() const {
  const bool depth_only = m_format == RenderTextureFormat::Depth;
  if (m_window && !m_kept) KeepWindowPicture();
  // Nothing has been drawn yet, so a plain texture stands in: white for depth, which reads as 1,
  // the farthest, and transparent for colour.
  if (!m_texture) return (depth_only ? Texture2D::White() : Lasting<PlainTextures>().clear)->Bind();
  glBindTexture(GL_TEXTURE_2D, m_texture.Name());
  // Depth is read without blending, whatever the filter, and there are no mip levels to use.
  ApplySampling(filterMode != FilterMode::Point && !depth_only, false);
}

void RenderTexture::BindAsTarget() const {
  // The window holds the last frame until it has shown it.
  if (m_window) Window::Present();
  // The drawing that follows makes the copy of the window's picture out of date, so the next Bind
  // or Read takes a new one.
  m_kept = false;
  glBindFramebuffer(GL_FRAMEBUFFER, DrawnFramebuffer());
  glViewport(0, 0, m_width, m_height);
}

// Needed after drawing with samples, before the texture is read. It leaves this target's
// framebuffers bound for reading and drawing.
void RenderTexture::Resolve() const {
  if (!m_sampleFramebuffer || m_window) return;
  Blit(m_sampleFramebuffer.Name(), *this, m_framebuffer.Name(), m_width, m_height, GL_COLOR_BUFFER_BIT);
}

void RenderTexture::CopyFrom(const RenderTexture& source) const {
  if (m_window) Window::Present();
  const GLbitfield what =
      m_format == RenderTextureFormat::Depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : GL_COLOR_BUFFER_BIT;
  // Reads from what the source draws into, so its latest picture is copied even before a Resolve,
  // stretched if the sizes differ.
  Blit(source.DrawnFramebuffer(), source, DrawnFramebuffer(), m_width, m_height, what);
}

void RenderTexture::DrawIntoWindow(bool on) {
  if (on == m_window) return;
  // The window mode uses neither samples nor a depth buffer of its own, so objects made for one
  // mode do not suit the other.
  Release();
  m_window = on;
  m_kept = false;
}

void RenderTexture::KeepWindowPicture() const {
  if (!m_window || !Gl::HasContext()) return;
  // It may be bound as a texture in the middle of drawing, so the targets are left as they were.
  GLint drawn = 0;
  GLint read = 0;
  // Both bindings are noted before Create, which changes them as well.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawn);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
  if (!m_framebuffer) Create();
  Blit(0, *this, m_framebuffer.Name(), m_width, m_height, GL_COLOR_BUFFER_BIT);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, drawn);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
  m_kept = true;
}

// Rows come from the bottom up, as GL gives them. Without a GL context, before the first drawing,
// or for a depth picture, all pixels are 0.
Bitmap RenderTexture::Read() const {
  if (m_window && !m_kept) KeepWindowPicture();
  Bitmap bitmap{.width = m_width, .height = m_height, .pixels = {}};
  bitmap.pixels.resize(static_cast<size_t>(m_width) * m_height * bitmap.channels);
  if (Gl::HasContext() && m_framebuffer && m_format != RenderTextureFormat::Depth) {
    // Reads the texture's framebuffer and not the sampled one, from which glReadPixels cannot
    // read; the last Resolve decides what is seen.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_framebuffer.Name());
    glReadPixels(0, 0, m_width, m_height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  }
  return bitmap;
}

void Texture::Describe(Type<Texture>& type) {
  type.Field("filterMode", &Texture::filterMode, kVisibleToLua)
      .Field("wrapMode", &Texture::wrapMode, kVisibleToLua)
      .Property("width", &Texture::Width)
      .Property("height", &Texture::Height);
}

void Texture2D::Describe(Type<Texture2D>& type) {
  // In content, as for an image file, mip maps are the default.
  TypeOf<Texture2D>().make_shared = []() -> std::shared_ptr<Shared> {
    // One pixel serves as a start until the "image" field replaces the bitmap.
    return std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
  };
  ContentField(type, "image", [](Texture2D& self, const Reader& value) {
    // Copies the bitmap of another texture, which must still be readable. The constructor has
    // already marked this one as changed, so its first Bind uploads the copy.
    self.m_bitmap = Require(ReadValue<std::shared_ptr<Texture2D>>(value), "the image").Readable();
  });
  type.Field("mipmaps", &Texture2D::m_mipmaps)
      .Constructor<int, int, TextureFormat, bool>({TextureFormat::RGBA32, false})
      .Property("format", &Texture2D::Format)
      .Property("isReadable", &Texture2D::IsReadable)
      .Method("GetPixel", &Texture2D::GetPixel)
      .Method("SetPixel", &Texture2D::SetPixel)
      .Method("Apply", &Texture2D::Apply, {false})
      .Method("ReadPixels", &Texture2D::ReadPixels)
      .Method("LoadImage", &Texture2D::LoadImage)
      .Method("EncodeToPNG", &Texture2D::EncodeToPNG)
      .Method("EncodeToJPG", &Texture2D::EncodeToJPG);
}

void RenderTexture::Describe(Type<RenderTexture>& type) {
  type.Field("width", &RenderTexture::m_width)
      .Field("height", &RenderTexture::m_height)
      .Field("depth", &RenderTexture::m_depthBits, kReadOnlyInLua)
      .Field("format", &RenderTexture::m_format, kReadOnlyInLua)
      .Field("antiAliasing", &RenderTexture::m_samples, kReadOnlyInLua)
      .Constructor<int, int, int, RenderTextureFormat>({kDefaultDepthBits, RenderTextureFormat::RGBA32})
      .Method("Release", &RenderTexture::Release);
}

}  // namespace Engine
