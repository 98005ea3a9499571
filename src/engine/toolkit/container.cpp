/*
 * Keeps an ordered list of child widgets and passes sizing, drawing, hit tests, assembly and
 * disposal down to them. The list shares ownership of the children, while a child points back with
 * a plain pointer, so code that changes the list must keep `m_parent` in step. List order is
 * depth: drawing runs forward and hit testing backward.
 */
#include "engine/toolkit/container.h"

#include <algorithm>

#include "engine/reflect/type.h"
#include "engine/ui/core/brush.h"

namespace Engine::Toolkit {
namespace {

constexpr int kMaxLevels = 256;

}  // namespace

void Container::Describe(Type<Container>& type) {
  type.Field("children", &Container::m_children)
      .Field("opaque", &Container::opaque, kVisibleToLua)
      .Field("batching", &Container::batching, kVisibleToLua)
      .Property("childCount", &Container::ChildCount)
      .Method("AddChild", &Container::AddChild)
      .Method("AddChildAt", &Container::AddChildAt)
      .Method("RemoveChild", &Container::RemoveChild)
      .Method("GetChildAt", &Container::GetChildAt)
      .Method("GetChild", &Container::GetChild);
}

Container::~Container() {
  // A child that is also held elsewhere outlives this container, and its back pointer must not
  // dangle.
  for (const auto& child : m_children) {
    if (child) child->m_parent = nullptr;
  }
}

void Container::AddChildAt(Widget& child, int index) {
  if (index < 0 || index > ChildCount()) ThrowOutOfRange(index, m_children.size());
  if (child.IsDisposed()) throw Error("the widget \"{}\" is disposed", child.name);
  // All checks come before the first change, so a throw leaves both trees as they were. A
  // childless widget counts 1 and the loop adds one per container above it: put straight into a
  // root, it makes 2.
  int levels = LevelsOf(child);
  for (const Widget* above = this; above; above = above->m_parent, ++levels) {
    if (above == &child) throw Error("a widget cannot be put inside itself");
  }
  if (levels > kMaxLevels) throw Error("widgets are nested more than {} deep", kMaxLevels);

  // Held before it leaves its old parent, whose reference may be the last one.
  auto held = Share(child);
  child.RemoveFromParent();
  child.m_parent = this;
  // If the child was already here, its removal has shortened the list: with three children, moving
  // the first to index 3 passes the check and then goes in at 2, the new end.
  m_children.insert(m_children.begin() + std::min(index, ChildCount()), std::move(held));
}

void Container::RemoveChild(Widget& child) {
  if (child.m_parent != this) return;
  child.m_parent = nullptr;
  std::erase(m_children, Share(child));
}

std::shared_ptr<Widget> Container::GetChildAt(int index) const { return At(m_children, index); }

std::shared_ptr<Widget> Container::GetChild(std::string_view path) const {
  const size_t slash = path.find('/');
  const auto found = std::ranges::find(m_children, path.substr(0, slash), &Widget::name);
  if (found == m_children.end()) return nullptr;
  if (slash == std::string_view::npos) return *found;
  const auto* inner = dynamic_cast<const Container*>(found->get());
  return inner ? inner->GetChild(path.substr(slash + 1)) : nullptr;
}

void Container::SetSize(Vector2 size) {
  const Vector2 before = Size();
  Widget::SetSize(size);
  const Vector2 growth = Size() - before;
  for (const auto& child : m_children) {
    // When the width grows from 100 to 140, a `follow.x` of 0.5 moves the child by 20.
    if (child->follow != Vector2()) child->position += Scale(growth, child->follow);
    if (child->stretch != Vector2()) child->SetSize(child->Size() + Scale(growth, child->stretch));
  }
}

void Container::Dispose() {
  // The list is emptied first, so that nothing a child does while it is disposed of can alter the
  // list being walked.
  for (const auto& child : std::exchange(m_children, {})) {
    child->m_parent = nullptr;
    child->Dispose();
  }
  Widget::Dispose();
}

void Container::Assemble(const Package& package, const std::string& path) {
  std::erase(m_children, nullptr);
  for (const auto& child : m_children) {
    child->m_parent = this;
    child->Assemble(package, path + "/" + child->name);
  }
}

void Container::Paint(const Brush& brush) const {
  const Brush own = batching ? brush.Batching() : brush;
  for (const auto& child : m_children) child->Draw(own);
}

Widget* Container::HitSelf(Vector2 point) {
  for (auto child = m_children.rbegin(); child != m_children.rend(); ++child) {
    if (Widget* hit = (*child)->HitTest(point)) return hit;
  }
  return opaque ? Widget::HitSelf(point) : nullptr;
}

int Container::LevelsOf(const Widget& widget) {
  int below = 0;
  if (const auto* container = dynamic_cast<const Container*>(&widget)) {
    for (const auto& child : container->m_children) below = std::max(below, LevelsOf(*child));
  }
  return below + 1;
}

}  // namespace Engine::Toolkit
