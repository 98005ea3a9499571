/*
 * Parses a glTF file through tinygltf and hands out its binary data as bounds-checked views and
 * vectors. The constructor routes the parser's file access to the asset store and keeps images in
 * their encoded form. After that, Elements and ImageFile go through View, which checks a range
 * against its buffer before any byte in it is read.
 */
#include "engine/animation/gltf_file.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/animation/gltf_document.h"
#include "engine/assets/asset_store.h"
#include "engine/assets/json_reader.h"
#include "engine/base/error.h"

namespace Engine {
namespace {

/// The parser lets a binary chunk claim the bytes of its own header too, and so read that far beyond the file.
constexpr size_t kChunkHeaderSize = 8;

/// The parser sees the store, never the disk.
tinygltf::FsCallbacks FilesOf(AssetStore& store) {
  // Both file callbacks share this lookup. It is static so that the lambdas below need no capture
  // and still convert to plain function pointers; the store reaches them through `user_data`. A
  // path with ".." anywhere in it counts as a missing file.
  static constexpr auto read = [](const std::string& path, void* store) {
    const bool climbs = path.find("..") != std::string::npos;
    return climbs ? std::nullopt : static_cast<AssetStore*>(store)->ReadFile(path);
  };
  return {.FileExists = [](const std::string& path, void* store) { return read(path, store).has_value(); },
          .ExpandFilePath = [](const std::string& path, void*) { return path; },
          .ReadWholeFile =
              [](std::vector<unsigned char>* bytes, std::string*, const std::string& path, void* store) {
                const auto file = read(path, store);
                if (file) bytes->assign(file->begin(), file->end());
                return file.has_value();
              },
          .WriteWholeFile = [](std::string*, const std::string&, const std::vector<unsigned char>&,
                               void*) { return false; },
          .user_data = &store};
}

/// Leaves the image undecoded. The parser has not checked the range of one inside a buffer, so that is read later.
bool KeepImageFile(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                   int size, void*) {
  // An image in a file of its own is copied here, still encoded. One in a buffer view stays empty,
  // and ImageFile finds its bytes through View.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

std::string_view AsText(const std::vector<unsigned char>& bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

template <class T>
float ReadAs(const char* bytes, bool normalized) {
  T value;
  // Copied rather than cast, because the data need not be aligned for T.
  std::memcpy(&value, bytes, sizeof(T));
  const auto number = static_cast<float>(value);
  if (std::is_floating_point_v<T> || !normalized) return number;
  // Signed types have one more negative step than positive ones: the int8_t -128 gives -128 / 127,
  // about -1.008, which is raised to -1. The uint8_t 255 gives 1.
  return std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f);
}

struct ComponentReader {
  size_t size = 0;
  float (*read)(const char* bytes, bool normalized) = nullptr;
};

template <class T>
constexpr ComponentReader kReaderOf{sizeof(T), &ReadAs<T>};

ComponentReader ReaderFor(int component_type) {
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return kReaderOf<int8_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return kReaderOf<uint8_t>;
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return kReaderOf<int16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return kReaderOf<uint16_t>;
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return kReaderOf<uint32_t>;
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return kReaderOf<float>;
    default:
      throw Error("the component type {} is not supported", component_type);
  }
}

}  // namespace

GltfFile::GltfFile(const std::string& path, const std::string& bytes, AssetStore& store) {
  tinygltf::TinyGLTF parser;
  parser.SetFsCallbacks(FilesOf(store));
  parser.SetImageLoader(&KeepImageFile, nullptr);
  const std::string folder = path.substr(0, path.rfind('/') + 1);
  // The padding gives the parser's overrun readable zeros to land on. `size` still counts the real
  // bytes alone, so the padding is not parsed as content.
  const std::string padded = bytes + std::string(kChunkHeaderSize, '\0');
  const auto size = static_cast<unsigned>(bytes.size());
  std::string error;
  std::string warning;
  bool parsed = false;
  try {
    // Nesting is checked before the parser sees the JSON. It stands inside the try, so a failure
    // here is reported in the same way as a parse error.
    CheckNesting(GltfDocument(bytes));
    parsed = IsBinaryGltf(bytes)
                 ? parser.LoadBinaryFromMemory(&m_document, &error, &warning,
                                               reinterpret_cast<const unsigned char*>(padded.data()), size, folder)
                 : parser.LoadASCIIFromString(&m_document, &error, &warning, padded.data(), size, folder);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  if (!parsed) throw Error("not a glTF model: {}", error);
  if (!m_document.extensionsRequired.empty()) {
    throw Error("the glTF extension {} is not supported", m_document.extensionsRequired.front());
  }
}

std::string_view GltfFile::View(int buffer_view) const {
  const tinygltf::BufferView& view = At(m_document.bufferViews, buffer_view);
  const std::string_view buffer = AsText(At(m_document.buffers, view.buffer).data);
  // Comparing the length with what is left after the offset avoids a sum that could overflow. In a
  // buffer of 100 bytes, offset 90 leaves 10, so a length of 20 throws.
  if (view.byteOffset > buffer.size() || view.byteLength > buffer.size() - view.byteOffset) {
    throw Error("buffer view {} leaves its buffer", buffer_view);
  }
  return buffer.substr(view.byteOffset, view.byteLength);
}

std::vector<Vector4> GltfFile::Elements(int accessor, Vector4 fill) const {
  const tinygltf::Accessor& layout = At(m_document.accessors, accessor);
  if (layout.sparse.isSparse) throw Error("accessor {} is sparse, which is not supported", accessor);
  const std::string_view view = View(layout.bufferView);
  const ComponentReader component = ReaderFor(layout.componentType);
  const auto components = static_cast<size_t>(tinygltf::GetNumComponentsInType(layout.type));
  const size_t size = components * component.size;
  const size_t stride = std::max(m_document.bufferViews[layout.bufferView].byteStride, size);
  const size_t room = view.size() - std::min(layout.byteOffset, view.size());
  // The last element needs its own size but not a full stride. With 32 bytes of room, a size of 12
  // and a stride of 16, (32 - 12) / 16 + 1 allows 2 elements. Testing the size first keeps the
  // subtraction from wrapping. An unknown type, for which tinygltf gives -1 components, becomes a
  // huge size and fails here too.
  if (size > room || layout.count > (room - size) / stride + 1) throw Error("accessor {} leaves its view", accessor);

  std::vector<Vector4> elements;
  for (size_t index = 0; index < layout.count; ++index) {
    const char* bytes = view.data() + layout.byteOffset + index * stride;
    auto element = std::bit_cast<std::array<float, 4>>(fill);
    for (size_t i = 0; i < components; ++i) {
      // The slot wraps after four components, so a 4x4 matrix of 16 yields four vectors in a row.
      // A three-component element is pushed at its last component and keeps `w` from `fill`.
      const size_t slot = i % element.size();
      element[slot] = component.read(bytes + i * component.size, layout.normalized);
      if (slot + 1 == element.size() || i + 1 == components) elements.push_back(std::bit_cast<Vector4>(element));
    }
  }
  return elements;
}

// The result points into `m_document`, so it must not outlive this object.
std::string_view GltfFile::ImageFile(int image) const {
  const tinygltf::Image& source = At(m_document.images, image);
  return source.bufferView < 0 ? AsText(source.image) : View(source.bufferView);
}

}  // namespace Engine
