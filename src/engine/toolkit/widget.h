// The base of everything that the UI toolkit shows.
#pragma once

#include <memory>
#include <string>

#include "engine/base/event.h"
#include "engine/base/shared.h"
#include "engine/math/matrix.h"

namespace Engine {
class Brush;
template <class T>
class Type;
}  // namespace Engine

namespace Engine::Toolkit {

class Container;
class Package;

/// A rectangle in its parent. Its own space has the origin at its top left and y downward. It lives for as long as its
/// parent or anyone else holds it.
class Widget : public Shared {
 public:
  static void Describe(Type<Widget>& type);

  Container* Parent() const { return m_parent; }
  void RemoveFromParent();
  /// Leaves its parent and drops its listeners and tweens, which may be all that keeps a script's widget alive.
  virtual void Dispose();
  bool IsDisposed() const { return m_disposed; }

  virtual Vector2 Size() const { return m_size; }
  /// Never below zero.
  virtual void SetSize(Vector2 size);
  float Width() const { return Size().x; }
  float Height() const { return Size().y; }

  Matrix4 ToParent() const;
  /// Global points are the screen's pixels from its top left.
  Vector2 LocalToGlobal(Vector2 point) const;
  Vector2 GlobalToLocal(Vector2 point) const;

  /// `brush` is the parent's.
  void Draw(const Brush& brush) const;
  /// The topmost touchable widget, this or one below it, at a point of the parent's space.
  Widget* HitTest(Vector2 point);

  /// For a package, on a fresh copy of a component: looks up what its fields name. `path` is "component/child".
  virtual void Assemble(const Package& /*package*/, const std::string& /*path*/) {}
  /// For the stage, around the listeners' events.
  virtual void OnPressed(bool /*pressed*/) {}
  virtual void Click() { onClick.FireGuarded(); }

  std::string name;
  /// Of its top left corner, or of its pivot with `pivotAsAnchor`.
  Vector2 position;
  /// About the pivot, which is a fraction of the size.
  Vector2 scale = Vector2::One();
  Vector2 pivot;
  bool pivotAsAnchor = false;
  float alpha = 1;
  bool visible = true;
  bool touchable = true;
  /// When the parent grows, these shares of its growth are added to the position and to the size.
  Vector2 follow;
  Vector2 stretch;

  /// A press reaches the widget under it and then each of its parents, with the pointer in the listening widget's
  /// space, until it ends, wherever it moves.
  Event<void(Vector2)> onTouchBegin;
  Event<void(Vector2)> onTouchMove;
  Event<void(Vector2)> onTouchEnd;
  /// After `onTouchEnd`, when the pointer is still on the widget.
  Event<void()> onClick;

 protected:
  /// Both in its own space.
  virtual void Paint(const Brush& /*brush*/) const {}
  virtual Widget* HitSelf(Vector2 point);

 private:
  friend class Container;

  Matrix4 ToGlobal() const;

  Container* m_parent = nullptr;
  Vector2 m_size;
  bool m_disposed = false;
};

}  // namespace Engine::Toolkit
