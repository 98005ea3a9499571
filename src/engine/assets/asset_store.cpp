/*
 * Turns paths into cached assets. Load splits off the piece, Import looks in the cache or reads
 * the file, and Decode picks an importer, the JSON reader or plain text by extension and content.
 * Importers get the store back, so a file that refers to others can re-enter Import before its own
 * import is done; a null cache entry marks that state.
 */
#include "engine/assets/asset_store.h"

#include "engine/assets/json.h"
#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/lasting.h"
#include "engine/base/text.h"

namespace Engine {
namespace {

/// Counts the imports that wait for the one in progress, in whichever stores; each of them takes room on the stack.
class NestedImport {
 public:
  NestedImport() {
    // Throwing before the increment keeps the count right, because a constructor that throws gets
    // no destructor call.
    if (s_depth == kMaxDepth) throw Error("files cannot refer to one another more than {} deep", kMaxDepth);
    ++s_depth;
  }
  ~NestedImport() { --s_depth; }
  NestedImport(const NestedImport&) = delete;

 private:
  static constexpr int kMaxDepth = 32;
  static inline int s_depth = 0;
};

struct Importers {
  std::unordered_map<std::string, Importer> by_extension;
};

std::shared_ptr<Asset> Decode(const std::string& path, std::string bytes, AssetStore& store) {
  const NestedImport nested;
  const std::string extension = ToLowerAscii(Files::Extension(path));
  const auto& importers = Lasting<Importers>().by_extension;
  if (const auto found = importers.find(extension); found != importers.end()) return found->second(path, bytes, store);

  const bool plain = extension == ".bytes" || extension == ".txt" || extension == ".xml";
  const bool must_be_json = extension == ".prefab" || extension == ".scene";
  // Other extensions count as JSON when the first character after trimming is '{'; without a
  // "type" they fall through to text, so bytes is moved from only at the end.
  if (must_be_json || (!plain && Trim(bytes).starts_with('{'))) {
    if (auto asset = ImportJson(path, bytes, store)) return asset;
    if (must_be_json) throw Error("it states no \"type\"");
  }
  return std::make_shared<TextAsset>(std::move(bytes));
}

}  // namespace

std::shared_ptr<Asset> AssetStore::Load(std::string_view path, const TypeInfo& type) {
  const TypeInfo& wanted = &type == &TypeOf<GameObject>() ? TypeOf<Template>() : type;
  // For "a.png#b" mark is 5 and piece is "b"; with no '#' mark is the path's length and piece is
  // empty.
  const size_t mark = std::min(path.find('#'), path.size());
  const std::string_view piece = path.substr(std::min(mark + 1, path.size()));
  std::shared_ptr<Asset> asset = Import(std::string(path.substr(0, mark)));
  if (asset && (!piece.empty() || !wanted.Holds(*asset))) asset = asset->Piece(piece, wanted);
  return asset && wanted.Holds(*asset) ? asset : nullptr;
}

std::shared_ptr<Asset> AssetStore::Resolve(std::string_view path, const TypeInfo& type) {
  auto asset = StoreOf(std::string(path.substr(0, path.find('#')))).Load(path, type);
  if (!asset) throw Error("there is no {} at '{}'", type.Name(), path);
  return asset;
}

std::shared_ptr<Asset> AssetStore::Import(const std::string& path) {
  // This stands outside the try, whose catch would otherwise erase the marker of the import still
  // in progress.
  if (const auto found = m_assets.find(path); found != m_assets.end()) {
    if (!found->second) throw Error("'{}' refers to itself", path);
    return found->second;
  }
  try {
    std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return nullptr;
    m_assets[path] = nullptr;
    const std::shared_ptr<Asset> asset = Decode(path, std::move(*bytes), *this);
    Require(asset, "its content").SetPath(path);
    if (asset->Name().empty()) asset->SetName(std::string(Files::Stem(path)));
    return m_assets[path] = asset;
  } catch (const std::exception& error) {
    // A marker left behind would make the next load report a reference to itself instead of trying
    // again.
    m_assets.erase(path);
    throw Error("{}: {}", path, error.what());
  }
}

bool AssetStore::ForgetUnused() {
  const size_t held = m_assets.size();
  // A sprite holds its texture, so each pass may free what the next one can let go of.
  for (size_t before = 0; before != m_assets.size();) {
    before = m_assets.size();
    // A count of one means that only this map holds the asset; null entries are skipped.
    std::erase_if(m_assets, [](const auto& entry) { return entry.second && entry.second.use_count() == 1; });
  }
  return m_assets.size() != held;
}

std::optional<std::string> FolderStore::ReadFile(const std::string& path) {
  // A path that would leave the folder reads as a missing file.
  return Files::StaysInside(path) ? Files::Read(m_folder + "/" + path) : std::nullopt;
}

void AddImporter(std::string extension, Importer importer) {
  Lasting<Importers>().by_extension[std::move(extension)] = importer;
}

}  // namespace Engine
