/*
 * Builds templates, scenes and other assets from a JSON document. ReadDocument parses the text and
 * hands the top node to Build, which chooses by "type" between a TreeBuilder and a plain described
 * object. A TreeBuilder works in two passes: the first creates or copies objects and lists their
 * components, the second sets component fields, so a field can name an object that comes later in
 * the file. One JsonDocument is shared throughout; its trail says where a mistake is, and its list
 * of mistakes, when present, makes reading go on after one.
 */
#include "engine/assets/json.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/json_reader.h"
#include "engine/assets/template.h"
#include "engine/base/files.h"
#include "engine/reflect/convert.h"
#include "engine/scene/layers.h"
#include "engine/scene/lifecycle.h"

namespace Engine {
namespace {

/// A few small files that each copy the next twice would otherwise fill any memory.
constexpr size_t kMostCopiedObjects = 100'000;

size_t CountObjects(const Transform& root) {
  size_t count = 1;
  for (const Transform& child : root.Children()) count += CountObjects(child);
  return count;
}

/// Builds a template's objects and components first, and sets the components' fields once all of them can be named.
class TreeBuilder {
 public:
  TreeBuilder(Template& tree, JsonDocument& document) : m_tree(tree), m_document(document) { document.tree = &tree; }

  void BuildTemplate(const Json& node) {
    GameObject& root = m_tree.Root();
    const bool copied = node.contains("template");
    // The base is cloned before Fill, so that the file's own keys override what was copied.
    if (copied) Lifecycle::CloneOnto(Base(node), root);
    Fill(root, node, copied);
    m_tree.SetName(root.Name());
    SetFields();
  }

  void BuildScene(const Json& node) {
    ForEachKey(node, [&](const std::string& key, const Json& value) {
      if (key == "objects") return AddChildren(m_tree.Root(), value, false);
      if (key != "type") throw Error("a scene has no such field");
    });
    SetFields();
  }

 private:
  // The node points into the parsed document, which therefore has to outlive SetFields; the trail
  // is a copy because the document's own moves on.
  struct Unset {
    Ref<Component> component;
    const Json* node;
    std::vector<std::string> trail;
  };

  template <class T>
  T Read(const Json& node) {
    return ReadValue<T>(JsonReader(node, m_document));
  }

  void ForEachKey(const Json& node, FunctionRef<void(const std::string&, const Json&)> visit) {
    if (!node.is_object()) JsonReader(node, m_document).Mismatch("object");
    for (auto entry = node.begin(); entry != node.end(); ++entry) {
      // Attempt sits inside Within so that the key is still on the trail when a mistake is listed.
      m_document.Within(entry.key(), [&] { m_document.Attempt([&] { visit(entry.key(), *entry); }); });
    }
  }

  void ForEachElement(const Json& list, FunctionRef<void(const Json&)> visit) {
    size_t index = 0;
    // The index advances before visit runs, so an element that fails does not shift the ones after
    // it.
    JsonReader(list, m_document).Elements([&](const Reader&) { m_document.Attempt([&] { visit(list[index++]); }); });
  }

  const GameObject& Base(const Json& node) {
    const auto base = std::static_pointer_cast<Template>(
        m_document.store->Resolve(Read<std::string_view>(node["template"]), TypeOf<Template>()));
    // Adds up over the whole file and runs before the clone. When each file copies the next twice
    // as children and the last holds one object, the counts are 2, 6, 14 and so on, and the
    // sixteenth copying file, at 131070, is refused.
    m_copiedObjects += CountObjects(base->Root().GetTransform());
    if (m_copiedObjects > kMostCopiedObjects) throw Error("it copies more than {} objects", kMostCopiedObjects);
    m_tree.Retain(base);
    return base->Root();
  }

  int ReadLayer(const Json& value) {
    if (!value.is_string()) return Read<int>(value);
    const int layer = Layers::Find(Read<std::string_view>(value));
    if (layer < 0) throw Error("there is no layer {}", value.dump());
    return layer;
  }

  /// In a `copied` object, a listed component or child that is there already is changed instead of added.
  void Fill(GameObject& object, const Json& node, bool copied) {
    ForEachKey(node, [&](const std::string& key, const Json& value) {
      if (key == "name") return object.SetName(Read<std::string>(value));
      if (key == "active") return object.SetActive(Read<bool>(value));
      if (key == "tag") return object.SetTag(Read<std::string>(value));
      if (key == "layer") return object.SetLayer(ReadLayer(value));
      if (key == "position") return object.GetTransform().SetLocalPosition(Read<Vector3>(value));
      if (key == "rotation") return object.GetTransform().SetLocalEulerAngles(Read<Vector3>(value));
      if (key == "scale") return object.GetTransform().SetLocalScale(Read<Vector3>(value));
      if (key == "components") return AddComponents(object, value, copied);
      if (key == "children") return AddChildren(object, value, copied);
      if (key != "type" && key != "template") throw Error("an object has no such field");
    });
  }

  void AddComponents(GameObject& object, const Json& list, bool copied) {
    ForEachElement(list, [&](const Json& node) {
      if (!node.contains("type")) throw Error("a component states its \"type\"");
      const TypeInfo& type = JsonReader(node["type"], m_document).TypeObject();
      // In a new object two entries of one class ask for two components; in a copied one, an entry
      // changes the component of that class if GetComponent finds one.
      const Ref<Component> existing = copied ? object.GetComponent(type) : nullptr;
      m_unset.push_back({existing ? existing : object.AddComponent(type), &node, m_document.trail});
    });
  }

  void AddChildren(GameObject& parent, const Json& list, bool copied) {
    ForEachElement(list, [&](const Json& node) {
      Transform& under = parent.GetTransform();
      // A child with a "template" is always a new clone, even if its name matches one already
      // there.
      if (node.contains("template")) return Fill(Lifecycle::Clone(Base(node), &under, nullptr), node, true);
      const Ref<Transform> existing =
          copied && node.contains("name") ? under.Find(Read<std::string>(node["name"])) : nullptr;
      // Passing bool(existing) on ends the matching at a new object: its own components and plain
      // children are added.
      Fill(existing ? existing->GetGameObject() : *GameObject::Create("GameObject", under), node, bool(existing));
    });
  }

  void SetFields() {
    for (const Unset& unset : m_unset) {
      // Restoring the saved trail makes a mistake here read like
      // "children[0].components[1].speed", as if it were found in the first pass.
      m_document.trail = unset.trail;
      Object& component = *unset.component;
      JsonReader(*unset.node, m_document).Fields(component.GetType(), &component);
    }
  }

  Template& m_tree;
  JsonDocument& m_document;
  std::vector<Unset> m_unset;
  size_t m_copiedObjects = 0;
};

std::shared_ptr<Asset> Build(const Json& node, const std::string& name, JsonDocument& document) {
  if (node["type"] == "Template") {
    auto tree = std::make_shared<Template>(name);
    TreeBuilder(*tree, document).BuildTemplate(node);
    return tree;
  }
  if (node["type"] == "Scene") {
    auto scene = std::make_shared<SceneAsset>(name);
    TreeBuilder(scene->Objects(), document).BuildScene(node);
    return scene;
  }
  const TypeInfo& type = JsonReader(node["type"], document).TypeObject();
  // Inline checks only that the class can be made, so whether it is an asset is settled after it
  // is built.
  auto asset = std::dynamic_pointer_cast<Asset>(JsonReader(node, document).Inline(type, name));
  if (!asset) throw Error("{} is not an asset", type.FullName());
  return asset;
}

// When mistakes are listed, Report returns normally after a failed parse and the result stays
// null; a mistake caught deeper down leaves an incomplete asset instead.
std::shared_ptr<Asset> ReadDocument(const std::string& path, std::string_view text, JsonDocument& document) {
  std::shared_ptr<Asset> asset;
  document.Report([&] {
    const Json node = ParseJson(text);
    if (node.contains("type")) asset = Build(node, std::string(Files::Stem(path)), document);
  });
  return asset;
}

}  // namespace

void ReadJson(std::string_view text, AssetStore* store, FunctionRef<void(const Reader&)> read) {
  JsonDocument document{store};
  // The parsed document lives only until read returns, so views of its text must not be kept.
  document.Report([&] { read(JsonReader(ParseJson(text), document)); });
}

std::shared_ptr<Asset> ImportJson(const std::string& path, std::string_view text, AssetStore& store) {
  JsonDocument document{&store};
  return ReadDocument(path, text, document);
}

std::vector<JsonMistake> CheckJson(const std::string& path, std::string_view text, AssetStore& store,
                                   std::shared_ptr<Asset>* asset) {
  std::vector<JsonMistake> mistakes;
  JsonDocument document{&store, nullptr, {}, &mistakes};
  std::shared_ptr<Asset> read = ReadDocument(path, text, document);
  if (asset) *asset = std::move(read);
  return mistakes;
}

}  // namespace Engine
