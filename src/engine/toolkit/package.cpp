/*
 * Loads a package's description, builds its pictures and fonts once, and serves them by address
 * from one table of packages shared by the whole program. The constructor makes picture regions
 * without textures, and `ReloadAssets` then fills in textures and skeletons, which `UnloadAssets`
 * takes out again. Images and fonts share those region objects, so the regions must be changed in
 * place and not replaced. `CreateObject` copies a component from the description, or wraps a
 * picture in an image.
 */
#include "engine/toolkit/package.h"

#include "engine/base/lasting.h"
#include "engine/reflect/type.h"
#include "engine/render/texture.h"
#include "engine/scene/timers.h"
#include "engine/toolkit/pictures.h"
#include "engine/toolkit/skeleton.h"
#include "engine/ui/core/font.h"
#include "engine/ui/core/text_layout.h"

namespace Engine::Toolkit {
namespace {

constexpr std::string_view kScheme = "ui://";

struct Library {
  std::map<std::string, std::shared_ptr<Package>, std::less<>> packages;
  Callback<void(const std::shared_ptr<Texture>&)> destroy_texture;
};

template <class Map>
typename Map::mapped_type ValueOrNull(const Map& map, std::string_view key) {
  const auto found = map.find(key);
  return found != map.end() ? found->second : nullptr;
}

// Without a slash the search gives `npos`, and adding 1 wraps it to 0, so the whole path is the
// name.
std::string NameOf(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

std::shared_ptr<Package> Known(const std::string& name) {
  auto package = Package::Find(name);
  if (!package) throw Error("the UI package \"{}\" has not been added", name);
  return package;
}

// Turns a pixel rectangle measured from the top of the atlas into fractions measured from its
// bottom. In an atlas 100 high, a rectangle at y 10 with height 20 ends at 30, so its v starts at
// 0.7 and spans 0.2.
Rect UvOf(const Rect& pixels, Vector2 atlas) {
  return {pixels.x / atlas.x, 1 - pixels.YMax() / atlas.y, pixels.width / atlas.x, pixels.height / atlas.y};
}

}  // namespace

void Package::Describe(Type<Package>& type) {
  type.Static("Find", &Find)
      .Static("CreateObject", &CreateObject)
      .Static("CreateObjectAsync", &CreateObjectAsync)
      .Property("name", &Package::Name)
      .Method("GetSkeleton", &Package::GetSkeleton);
}

std::shared_ptr<Package> Package::Add(const std::string& path, FileLoader loader) {
  // For a name already taken, the new loader is dropped unused, even when the path leads to
  // another folder.
  if (auto known = Find(NameOf(path))) return known;
  std::shared_ptr<Package> package(new Package(path, std::move(loader)));
  package->ReloadAssets();
  // Registered last, so a package whose loading throws never becomes visible to `Find`.
  return Lasting<Library>().packages[package->Name()] = package;
}

void Package::Remove(const std::string& name) {
  // This reference keeps the package alive after it is erased from the table, until its assets are
  // unloaded.
  const auto package = Known(name);
  Lasting<Library>().packages.erase(name);
  package->UnloadAssets();
}

std::shared_ptr<Package> Package::Find(const std::string& name) {
  return ValueOrNull(Lasting<Library>().packages, name);
}

void Package::SetTextureDestroyHook(Callback<void(const std::shared_ptr<Texture>&)> hook) {
  Lasting<Library>().destroy_texture = std::move(hook);
}

std::shared_ptr<Widget> Package::CreateObject(const std::string& package, const std::string& item) {
  const auto source = Known(package);
  // A component wins over an image of the same name. The original in the description stays
  // untouched as the model for later copies, and `Assemble` then completes the copy with this
  // package.
  if (const auto* original = source->m_description.components.Find(item); original && *original) {
    auto copy = std::static_pointer_cast<Widget>(CloneMap().CopyShared(*original));
    copy->Assemble(*source, item);
    return copy;
  }
  if (auto picture = ValueOrNull(source->m_pictures, item)) return std::make_shared<Image>(std::move(picture));
  throw Error("the UI package \"{}\" has no component or image \"{}\"", package, item);
}

void Package::CreateObjectAsync(std::string package, std::string item, Callback<void(std::shared_ptr<Widget>)> done) {
  // The names and the callback are moved into the closure, as the caller's are gone by the time it
  // runs. The unscaled clock keeps it independent of the speed of game time.
  Timers::After(
      0,
      [package = std::move(package), item = std::move(item), done = std::move(done)] {
        done(CreateObject(package, item));
      },
      Clock::Unscaled);
}

template <class T>
std::shared_ptr<T> Package::LookUp(const std::string& url, ByName<T> Package::*items) {
  const std::string_view address = url.starts_with(kScheme) ? std::string_view(url).substr(kScheme.size()) : "";
  const size_t slash = address.find('/');
  const auto package = ValueOrNull(Lasting<Library>().packages, address.substr(0, slash));
  return package ? ValueOrNull((*package).*items, address.substr(slash + 1)) : nullptr;
}

template <class T>
std::shared_ptr<T> Package::FindItem(const std::string& url, ByName<T> Package::*items) {
  if (url.empty()) return nullptr;
  if (auto item = LookUp(url, items)) return item;
  Log::Warning("no UI package that has been added holds \"{}\"", url);
  return nullptr;
}

bool Package::HasFont(const std::string& url) { return LookUp(url, &Package::m_fonts) != nullptr; }

std::shared_ptr<const TextureRegion> Package::FindPicture(const std::string& url) {
  return FindItem(url, &Package::m_pictures);
}

std::shared_ptr<Font> Package::FindFont(const std::string& url) { return FindItem(url, &Package::m_fonts); }

std::string Package::Address(const std::string& item) const {
  return item.empty() || item.starts_with(kScheme) ? item : fmt::format("{}{}/{}", kScheme, m_name, item);
}

std::shared_ptr<SkeletonData> Package::GetSkeleton(const std::string& name) const {
  return ValueOrNull(m_skeletons, name);
}

void Package::UnloadAssets() {
  // Only the texture is let go. The region stays, because images and font glyphs hold the same
  // object and get their texture back through it.
  for (const auto& [name, picture] : m_pictures) picture->texture.reset();
  m_skeletons.clear();
  // The table is emptied before the hook runs, and a later `Atlas` call then asks the loader again
  // instead of finding an old entry.
  for (const auto& [name, file] : std::exchange(m_atlases, {})) {
    const auto texture = std::dynamic_pointer_cast<Texture>(file.asset);
    if (texture && file.disposal == Disposal::Custom) Lasting<Library>().destroy_texture(texture);
  }
}

void Package::ReloadAssets() {
  for (const auto& [name, entry] : m_description.images) {
    // `MakePictures` has made a region for each image in the description, so `at` finds it.
    // Without a texture the old `uv` stays, as there is no size to divide by.
    TextureRegion& picture = *m_pictures.at(name);
    picture.texture = Atlas(entry.atlas);
    if (picture.texture) picture.uv = UvOf(entry.rect, picture.texture->Size());
  }
  for (const std::string& name : m_description.skeletons) {
    // Calling this again without unloading asks for nothing twice. A skeleton that failed to load
    // is remembered as null as well, and is tried again only after `UnloadAssets`.
    if (m_skeletons.contains(name)) continue;
    const File file = m_loader(m_path + "_" + name, ".asset", TypeOf<SkeletonData>());
    m_skeletons[name] = std::dynamic_pointer_cast<SkeletonData>(file.asset);
  }
}

Package::Package(std::string path, FileLoader loader)
    : m_path(std::move(path)), m_name(NameOf(m_path)), m_loader(std::move(loader)) {
  // Errors from below name only the place inside the description; the path is put in front here,
  // as in "Assets/UI/Shop.bytes: images.coin.rect: it is empty".
  try {
    const auto text = std::dynamic_pointer_cast<TextAsset>(m_loader(m_path, ".bytes", TypeOf<TextAsset>()).asset);
    m_description = PackageDescription::Parse(Require(text, "the file").Text());
    // Pictures come before fonts, whose glyphs look them up by name.
    MakePictures();
    MakeFonts();
  } catch (const Error& error) {
    throw Error("{}.bytes: {}", m_path, error.what());
  }
}

void Package::MakePictures() {
  for (const auto& [name, entry] : m_description.images) {
    // `rect` is the area as it lies in the atlas, so a rotated picture swaps its sides: 30 by 80
    // there is shown as 80 by 30.
    const Vector2 size = entry.rotated ? Vector2{entry.rect.height, entry.rect.width} : entry.rect.Size();
    // Written as a negated test so that a NaN size is refused too.
    if (!(size.x > 0 && size.y > 0)) throw Error("images.{}.rect: it is empty", name);
    m_pictures[name] =
        std::make_shared<TextureRegion>(TextureRegion{.size = size, .grid = entry.grid, .rotated = entry.rotated});
  }
}

void Package::MakeFonts() {
  std::u32string key;
  for (const auto& [name, entry] : m_description.fonts) {
    const auto font = std::make_shared<BitmapFont>(entry.lineHeight);
    for (const auto& [text, character] : entry.glyphs) {
      DecodeUtf8(text, key);
      auto picture = ValueOrNull(m_pictures, character.image);
      // The key must decode to exactly one code point; a letter followed by a combining accent
      // makes two and is refused.
      if (key.size() != 1 || !picture)
        throw Error("fonts.{}.glyphs.{}: one character and a known image expected", name, text);
      font->Add(key.front(), std::move(picture), character.advance);
    }
    m_fonts[name] = font;
  }
}

std::shared_ptr<Texture> Package::Atlas(const std::string& name) {
  // Pictures on the same atlas share one load. A missing atlas is stored too, so it warns once and
  // not for each of its pictures.
  if (!m_atlases.contains(name)) {
    File file = m_loader(m_path + "_" + name, ".png", TypeOf<Texture>());
    if (!file.asset) Log::Warning("the UI package \"{}\" lacks its atlas \"{}\"", m_name, name);
    m_atlases[name] = std::move(file);
  }
  return std::dynamic_pointer_cast<Texture>(m_atlases[name].asset);
}

}  // namespace Engine::Toolkit
