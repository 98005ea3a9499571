/*
 * Reads reflected values out of parsed JSON. Each JsonReader wraps one node, and the readers of a
 * document share its JsonDocument, with the store, the tree, the trail and the list of mistakes.
 * Reading recurses: a record looks up its fields, each field's read operation gets a reader for
 * the child node, and that can come back here for nested records, lists, maps and shared objects.
 * The trail grows a step on the way down and stays grown when something throws, so that the
 * catching code can still tell where.
 */
#include "engine/assets/json_reader.h"

#include "engine/assets/asset_store.h"
#include "engine/assets/template.h"
#include "engine/base/text.h"
#include "engine/reflect/member.h"

namespace Engine {
namespace {

// Reading recurses with the document's nesting, so this bounds its stack use: 200 open brackets
// pass, the next one throws.
constexpr int kMaxNesting = 200;

/// A key is text in JSON, also where the map's keys are numbers or enumerations.
class KeyReader final : public Reader {
 public:
  KeyReader(const std::string& key, JsonDocument& document) : m_key(key), m_document(document) {}

  ValueKind Kind() const override { return ValueKind::Text; }
  int64_t Integer() const override { return Parse<int64_t>(m_key); }
  std::string_view Text() const override { return m_key; }
  int64_t Enumerator(const TypeInfo& type) const override {
    // Wrapping the key as a JSON string reuses the lookup by name.
    return JsonReader(Json(m_key), m_document).Enumerator(type);
  }

 private:
  const std::string& m_key;
  JsonDocument& m_document;
};

}  // namespace

void CheckNesting(std::string_view text) {
  int depth = 0;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    // Skips the character after a backslash, so that in "a\"[" the escaped quote does not end the
    // string and the bracket is not counted.
    if (c == '\\') ++i;
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == ']' || c == '}') --depth;
    if ((c == '[' || c == '{') && ++depth > kMaxNesting) throw Error("nested more than {} deep", kMaxNesting);
  }
}

Json ParseJson(std::string_view text) {
  CheckNesting(text);
  return Json::parse(text);
}

std::string JsonMessage(const std::exception& failure) {
  const std::string_view message = failure.what();
  const size_t end = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
  return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

std::string FieldPath(const std::vector<std::string>& trail) {
  std::string place;
  // The steps "components", "[0]" and "speed" give "components[0].speed".
  for (const std::string& step : trail) place += place.empty() || step.starts_with('[') ? step : "." + step;
  return place;
}

void JsonDocument::Report(FunctionRef<void()> read) {
  // With a list, Attempt files the mistake and nothing is thrown; without one, the catch below
  // puts the place in front, once per document.
  if (mistakes) return Attempt(read);
  try {
    read();
  } catch (const std::exception& error) {
    const std::string place = FieldPath(trail);
    throw Error("{}{}{}", place, place.empty() ? "" : ": ", error.what());
  }
}

void JsonDocument::Attempt(FunctionRef<void()> read) {
  if (!mistakes) return read();
  const size_t depth = trail.size();
  try {
    read();
  } catch (const std::exception& error) {
    mistakes->push_back({FieldPath(trail), error.what()});
    // Drops the steps that the throw left behind, or the next mistake would be reported under the
    // wrong place.
    trail.resize(depth);
  }
}

ValueKind JsonReader::Kind() const {
  if (m_node.is_null()) return ValueKind::Nil;
  if (m_node.is_boolean()) return ValueKind::Boolean;
  if (m_node.is_number()) return m_node.is_number_integer() ? ValueKind::Integer : ValueKind::Number;
  return m_node.is_string() ? ValueKind::Text : ValueKind::Table;
}

bool JsonReader::Boolean() const { return m_node.is_boolean() ? m_node.get<bool>() : Reader::Boolean(); }
int64_t JsonReader::Integer() const { return m_node.is_number_integer() ? m_node.get<int64_t>() : Reader::Integer(); }
double JsonReader::Number() const { return m_node.is_number() ? m_node.get<double>() : Reader::Number(); }

std::string_view JsonReader::Text() const {
  return m_node.is_string() ? m_node.get_ref<const std::string&>() : Reader::Text();
}

int64_t JsonReader::Enumerator(const TypeInfo& type) const {
  // A number is taken as it is, without a check that some enumerator has that value.
  if (!m_node.is_string()) return Integer();
  for (const Constant& enumerator : type.Members().constants) {
    if (enumerator.name == Text()) return enumerator.value.Integer();
  }
  throw Error("{} has no value '{}'", type.FullName(), Text());
}

Object* JsonReader::SceneObject(const TypeInfo& type) const {
  if (!m_node.is_string()) return Reader::SceneObject(type);
  // "path:Class" picks among several components that would do.
  const size_t colon = Text().rfind(':');
  // Only a known class name after the last colon counts: "Door:Light" means the Light of Door if
  // there is a class Light, and otherwise an object with that whole name.
  const TypeInfo* picked = colon == std::string_view::npos ? nullptr : TypeInfo::Find(Text().substr(colon + 1));
  const std::string_view path = picked ? Text().substr(0, colon) : Text();
  const TypeInfo& wanted = picked ? *picked : type;
  Ref<Transform> found;
  if (path.starts_with("Assets/")) {
    const auto other = std::static_pointer_cast<Template>(Store().Resolve(path, TypeOf<Template>()));
    if (m_document.tree) m_document.tree->Retain(other);
    found = other->Root().GetTransform();
  } else if (m_document.tree) {
    found = m_document.tree->Root().GetTransform().Find(path == "." ? "" : path);
  }
  if (!found) throw Error("there is no object '{}'", path);

  GameObject& object = found->GetGameObject();
  if (!picked && type.Holds(object)) return &object;
  const Ref<Component> component = object.GetComponent(wanted);
  // The picked class may not fit the field, so the component is tested against the field's own
  // type too.
  if (!component || !type.Holds(*component)) throw Error("'{}' has no {}", Text(), type.FullName());
  return component.Get();
}

std::shared_ptr<Shared> JsonReader::SharedObject(const TypeInfo& type) const {
  if (m_node.is_string()) return Store().Resolve(Text(), type);
  if (!m_node.is_object()) return Reader::SharedObject(type);
  // A class with a field called "type" keeps that key as data.
  const bool names_class = m_node.contains("type") && !FindField(type, "type");
  auto object = Inline(names_class ? JsonReader(m_node["type"], m_document).TypeObject() : type);
  if (!type.Holds(*object)) throw Error("{} is not a {}", m_node["type"].dump(), type.FullName());
  return object;
}

std::shared_ptr<Shared> JsonReader::Inline(const TypeInfo& type, std::string_view name) const {
  if (!type.make_shared) throw Error("a {} cannot be made from JSON", type.FullName());
  std::shared_ptr<Shared> object = type.make_shared();
  auto* asset = dynamic_cast<Asset*>(object.get());
  // The name goes in before the fields, so a "name" in the document wins. OnLoaded has to come
  // last, and when mistakes are listed it can run on incomplete fields.
  if (asset) asset->SetName(std::string(name));
  Fields(type, object.get());
  if (asset) asset->OnLoaded();
  return object;
}

void JsonReader::Record(const TypeInfo& type, void* record) const {
  if (m_node.is_array()) return FieldsInOrder(type, record);
  if (m_node.is_string() && type.Members().from_text) return type.Members().from_text(Text(), record);
  Fields(type, record);
}

// Fields that the document leaves out keep their value, which is how a copied component retains
// what its template gave it.
void JsonReader::Fields(const TypeInfo& type, void* root) const {
  if (!m_node.is_object()) Mismatch(type.FullName());
  for (auto entry = m_node.begin(); entry != m_node.end(); ++entry) {
    const Field* field = FindField(type, entry.key());
    if (!field && entry.key() == "type") continue;
    m_document.Within(entry.key(), [&] {
      m_document.Attempt([&] {
        if (!field) throw Error("{} has no such field", type.FullName());
        field->variable.ops->read(JsonReader(*entry, m_document), field->variable.In(root));
      });
    });
  }
}

void JsonReader::FieldsInOrder(const TypeInfo& type, void* record) const {
  const std::vector<Field>& fields = type.Members().fields;
  // A record that is only a list, as a curve is, is written as that list.
  if (fields.size() == 1 && fields[0].variable.ops->shape.kind == Shape::Collection) {
    return fields[0].variable.ops->read(*this, fields[0].variable.In(record));
  }
  // Fewer elements are accepted: [1, 2] sets the first two of three fields and leaves the third.
  // This check keeps index in range.
  if (m_node.size() > fields.size()) throw Error("{} has only {} fields", type.FullName(), fields.size());
  size_t index = 0;
  Elements([&](const Reader& element) {
    const Variable& variable = fields[index++].variable;
    variable.ops->read(element, variable.In(record));
  });
}

// There is no Attempt here, so a bad element ends the whole list unless visit makes its own, as
// TreeBuilder does.
void JsonReader::Elements(FunctionRef<void(const Reader&)> visit) const {
  if (!m_node.is_array()) Mismatch("array");
  for (size_t i = 0; i < m_node.size(); ++i) {
    m_document.Within(fmt::format("[{}]", i), [&] { visit(JsonReader(m_node[i], m_document)); });
  }
}

void JsonReader::Entries(FunctionRef<void(const Reader&, const Reader&)> visit) const {
  if (!m_node.is_object()) Mismatch("object");
  for (auto entry = m_node.begin(); entry != m_node.end(); ++entry) {
    m_document.Within(entry.key(), [&] { visit(KeyReader(entry.key(), m_document), JsonReader(*entry, m_document)); });
  }
}

}  // namespace Engine
