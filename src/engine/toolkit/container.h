// The toolkit's component: a widget that is made of other widgets.
#pragma once

#include <string_view>
#include <vector>

#include "engine/toolkit/widget.h"

namespace Engine::Toolkit {

/// Later children lie over earlier ones, and none is clipped.
class Container : public Widget {
 public:
  static void Describe(Type<Container>& type);

  ~Container() override;

  /// Takes the child from where it was. Throws on a cycle, on more than 256 levels, and for a disposed child.
  void AddChild(Widget& child) { AddChildAt(child, ChildCount()); }
  /// Also throws for an index outside 0 to the count.
  void AddChildAt(Widget& child, int index);
  /// Does nothing for another's child.
  void RemoveChild(Widget& child);

  int ChildCount() const { return static_cast<int>(m_children.size()); }
  /// Throws for an index out of range.
  std::shared_ptr<Widget> GetChildAt(int index) const;
  /// By name, or by "a/b" further down. Null when there is none.
  std::shared_ptr<Widget> GetChild(std::string_view path) const;

  void SetSize(Vector2 size) override;
  void Dispose() override;
  void Assemble(const Package& package, const std::string& path) override;

  /// Whether it takes the presses that miss its children.
  bool opaque = false;
  /// Saves draw calls by drawing what is below it out of order, where that cannot change the picture.
  bool batching = false;

 protected:
  void Paint(const Brush& brush) const override;
  Widget* HitSelf(Vector2 point) override;

 private:
  /// Counts the widget itself.
  static int LevelsOf(const Widget& widget);

  std::vector<std::shared_ptr<Widget>> m_children;
};

}  // namespace Engine::Toolkit
