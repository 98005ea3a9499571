// Textures: pictures that the CPU fills, and targets that cameras draw into. Row 0 is the bottom one.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/asset.h"
#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/bitmap.h"
#include "engine/render/gl/object.h"

namespace Engine {

class RenderTexture;

enum class FilterMode { Point, Bilinear };
enum class TextureWrapMode { Repeat, Clamp };
/// `Alpha8` has one byte a pixel, and is sampled as white with that alpha.
enum class TextureFormat { RGBA32, RGB24, Alpha8 };
enum class RenderTextureFormat { RGBA32, R8, Depth };

class Texture : public Asset {
 public:
  static void Describe(Type<Texture>& type);

  virtual int Width() const = 0;
  virtual int Height() const = 0;
  Vector2 Size() const { return {static_cast<float>(Width()), static_cast<float>(Height())}; }

  /// For the painter: binds to the active texture unit, uploading first what has changed.
  virtual void Bind() const = 0;

  FilterMode filterMode = FilterMode::Bilinear;
  TextureWrapMode wrapMode = TextureWrapMode::Repeat;

 protected:
  void ApplySampling(bool smooth, bool mipmaps) const;
};

class Texture2D : public Texture {
 public:
  static void Describe(Type<Texture2D>& type);

  /// All bytes start as zero. Throws for a side outside 1 to `Bitmap::kMaxSide`.
  explicit Texture2D(int width = 1, int height = 1, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);
  /// One pixel of that colour.
  static std::shared_ptr<Texture2D> Plain(Color color);
  static const std::shared_ptr<Texture2D>& White();

  int Width() const override { return m_bitmap.width; }
  int Height() const override { return m_bitmap.height; }
  TextureFormat Format() const;

  /// A pixel off the texture reads as clear, and is not written.
  Color GetPixel(int x, int y) const;
  void SetPixel(int x, int y, Color color);
  void Fill(Color color);
  /// The bytes, to read or change in place: rows from the bottom up, with no padding.
  std::span<uint8_t> Pixels();
  /// Shows the changes so far. The upload waits for the next draw, so several calls in a frame cost one.
  /// After `make_unreadable`, reading, writing and encoding pixels throw.
  void Apply(bool make_unreadable = false);
  bool IsReadable() const { return m_readable; }
  int UploadCount() const { return m_uploadCount; }

  /// Discards the pixels.
  void Resize(int width, int height);
  /// Takes the size and pixels of a PNG or JPG file. Throws when it is damaged, and then changes nothing.
  void LoadImage(std::string_view bytes);
  std::string EncodeToPNG() const;
  std::string EncodeToJPG() const;
  /// Copies `area` of `source` to this texture's lower left corner; what lies outside either is left out.
  void ReadPixels(const RenderTexture& source, Rect area);

  /// As a sprite it is the whole texture, pivot in the centre.
  std::shared_ptr<Asset> Piece(std::string_view name, const TypeInfo& wanted) override;
  void Bind() const override;

 private:
  Bitmap& Readable() const;

  mutable Bitmap m_bitmap;  // An unreadable texture drops its pixels once they are uploaded.
  std::weak_ptr<Asset> m_sprite;
  bool m_mipmaps = false;
  bool m_readable = true;
  mutable bool m_changed = true;
  mutable int m_uploadCount = 0;
  mutable Gl::Object m_texture;
};

/// Keeps its content from frame to frame, and is transparent black at first.
class RenderTexture : public Texture {
 public:
  static void Describe(Type<RenderTexture>& type);

  static constexpr int kDefaultDepthBits = 24;

  /// Any `depth_bits` above 0 gives a depth and stencil buffer. Throws for a side outside 1 to `Bitmap::kMaxSide`.
  explicit RenderTexture(int width = 1, int height = 1, int depth_bits = kDefaultDepthBits,
                         RenderTextureFormat format = RenderTextureFormat::RGBA32, int samples = 1);

  int Width() const override { return m_width; }
  int Height() const override { return m_height; }
  RenderTextureFormat Format() const { return m_format; }
  int Samples() const { return m_samples; }

  /// Frees the GPU's memory and so the content; the next use makes it anew.
  void Release();
  /// Releases it, unless it has that size already.
  void Resize(int width, int height);
  /// The content in four channels; all zero for depth, and with no GL context.
  Bitmap Read() const;

  /// While on, the window's own buffers are this target: what is drawn goes straight to the window, with no copy.
  /// Their alpha is always 1, and their content is undefined once the window has shown it, so the window shows its
  /// waiting frame (`Window::Present`) just before something draws into this, and reading or binding this takes a copy
  /// of what the window holds then; `KeepWindowPicture` takes it at once. For the screen.
  void DrawIntoWindow(bool on);
  bool DrawsIntoWindow() const { return m_window; }
  /// Copies what the window holds into this texture, so that reads after the window has shown it see the picture.
  void KeepWindowPicture() const;

  void OnLoaded() override;

  // For the painter.
  void Bind() const override;
  void BindAsTarget() const;
  /// Call after drawing: merges the samples into the texture.
  void Resolve() const;
  /// Copies the colour of a texture of the same size, or its depth when this one is of the depth format.
  void CopyFrom(const RenderTexture& source) const;

 private:
  void Create() const;
  uint32_t DrawnFramebuffer() const;

  int m_width = 1;
  int m_height = 1;
  int m_depthBits = 0;
  RenderTextureFormat m_format = RenderTextureFormat::RGBA32;
  int m_samples = 1;
  bool m_window = false;
  mutable bool m_kept = false;  // The texture holds what the window shows, and nothing has been drawn since.
  mutable Gl::Object m_texture;
  mutable Gl::Object m_framebuffer;
  mutable Gl::Object m_depthBuffer;
  mutable Gl::Object m_sampleBuffer;
  mutable Gl::Object m_sampleFramebuffer;
};

}  // namespace Engine
