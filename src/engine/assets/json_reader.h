// Inside the engine: a JSON node as a `Reader`.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/base/error.h"
#include "engine/reflect/value_io.h"

namespace Engine {

class AssetStore;
class Template;

using Json = nlohmann::ordered_json;

/// Throws for a text that is nested so deeply that a recursive walk might exhaust the stack.
void CheckNesting(std::string_view text);

/// Throws on malformed or absurdly nested text.
Json ParseJson(std::string_view text);

/// What the readers of one document share.
struct JsonDocument {
  /// Runs `read` one key, or one "[index]", further in. A failure leaves the trail where it happened.
  template <class Read>
  void Within(std::string step, const Read& read) {
    trail.push_back(std::move(step));
    read();
    trail.pop_back();
  }

  /// Runs `read`, and puts the trail in front of its failure.
  void Report(FunctionRef<void()> read);
  /// Runs `read`; when the document collects its mistakes, a failure is added to them and the reader goes on.
  void Attempt(FunctionRef<void()> read);

  AssetStore* store = nullptr;
  Template* tree = nullptr;  // What paths to objects start from.
  std::vector<std::string> trail = {};
  std::vector<JsonMistake>* mistakes = nullptr;  // None to throw at the first.
};

class JsonReader final : public Reader {
 public:
  JsonReader(const Json& node, JsonDocument& document) : m_node(node), m_document(document) {}

  ValueKind Kind() const override;
  bool Boolean() const override;
  int64_t Integer() const override;
  double Number() const override;
  std::string_view Text() const override;
  int64_t Enumerator(const TypeInfo& type) const override;
  Object* SceneObject(const TypeInfo& type) const override;
  std::shared_ptr<Shared> SharedObject(const TypeInfo& type) const override;
  void Record(const TypeInfo& type, void* record) const override;
  void Elements(FunctionRef<void(const Reader&)> visit) const override;
  void Entries(FunctionRef<void(const Reader&, const Reader&)> visit) const override;
  std::string Found() const override { return m_node.type_name(); }

  /// Sets a field for each key of an object; "type" names the class unless that has a field of the name.
  void Fields(const TypeInfo& type, void* root) const;
  /// A new object of `type` with the node's fields; an asset is told that it is loaded.
  std::shared_ptr<Shared> Inline(const TypeInfo& type, std::string_view name = {}) const;

 private:
  void FieldsInOrder(const TypeInfo& type, void* record) const;
  AssetStore& Store() const { return Require(m_document.store, "a store for asset paths"); }

  const Json& m_node;
  JsonDocument& m_document;
};

}  // namespace Engine
