/*
 * Creates a template's root with no parent or scene passed in, and a scene asset around a template
 * of the same name.
 */
#include "engine/assets/template.h"

#include "engine/reflect/type.h"
#include "engine/scene/lifecycle.h"

namespace Engine {

void Template::Describe(Type<Template>& type) { type.Property("root", &Template::Root); }

Template::Template(std::string name) : m_root(Lifecycle::NewObject(SharedText(name), nullptr, nullptr)) {
  SetName(std::move(name));
}

// The `Ref` does not keep its object, so the tree is destroyed here unless it is already gone.
Template::~Template() {
  if (GameObject* root = m_root.Get()) Lifecycle::DestroyNow(*root);
}

SceneAsset::SceneAsset(std::string name) : m_objects(std::make_unique<Template>(name)) { SetName(std::move(name)); }

}  // namespace Engine
