/*
 * Places widgets by a scale and an offset within their parents, and works out drawing, hits and
 * point conversion from that. ToParent builds one widget's placement; ToGlobal multiplies these up
 * to the root, and LocalToGlobal and GlobalToLocal go through it. Draw hands Paint a brush moved
 * into the widget's own space, while HitTest takes a point the other way and passes it to HitSelf,
 * so what is drawn and what is hit share one matrix.
 */
#include "engine/toolkit/widget.h"

#include "engine/reflect/type.h"
#include "engine/toolkit/container.h"
#include "engine/toolkit/tweener.h"
#include "engine/ui/core/brush.h"

namespace Engine::Toolkit {
namespace {

/// Not finite under a scale of zero.
Vector2 Unapply(const Matrix4& placement, Vector2 point) {
  // Undoes the offset, then the scale. This is enough only while a placement has no rotation or
  // skew, which holds for ToParent and for products of its results.
  const Vector2 offset = point - placement.Translation().XY();
  return {offset.x / placement.columns[0].x, offset.y / placement.columns[1].y};
}

}  // namespace

void Widget::Describe(Type<Widget>& type) {
  type.Field("name", &Widget::name, kVisibleToLua)
      .Field("position", &Widget::position, kVisibleToLua)
      .Field("size", &Widget::m_size)
      .Field("scale", &Widget::scale, kVisibleToLua)
      .Field("pivot", &Widget::pivot, kVisibleToLua)
      .Field("pivotAsAnchor", &Widget::pivotAsAnchor, kVisibleToLua)
      .Field("alpha", &Widget::alpha, kVisibleToLua)
      .Field("visible", &Widget::visible, kVisibleToLua)
      .Field("touchable", &Widget::touchable, kVisibleToLua)
      .Field("follow", &Widget::follow, kVisibleToLua)
      .Field("stretch", &Widget::stretch, kVisibleToLua)
      .Property("size", &Widget::Size, &Widget::SetSize)
      .Property(
          "x", [](Widget& self) { return self.position.x; }, [](Widget& self, float x) { self.position.x = x; })
      .Property(
          "y", [](Widget& self) { return self.position.y; }, [](Widget& self, float y) { self.position.y = y; })
      .Property("width", &Widget::Width,
                [](Widget& self, float width) {
                  // Goes through the virtual SetSize, so that the lower bound or an override
                  // applies here too.
                  self.SetSize({width, self.Height()});
                })
      .Property("height", &Widget::Height,
                [](Widget& self, float height) {
                  self.SetSize({self.Width(), height});
                })
      .Property("parent", &Widget::Parent)
      .Property("isDisposed", &Widget::IsDisposed)
      .Property("onTouchBegin", &Widget::onTouchBegin)
      .Property("onTouchMove", &Widget::onTouchMove)
      .Property("onTouchEnd", &Widget::onTouchEnd)
      .Property("onClick", &Widget::onClick)
      .Method("RemoveFromParent", &Widget::RemoveFromParent)
      .Method("Dispose", &Widget::Dispose)
      .Method("LocalToGlobal", &Widget::LocalToGlobal)
      .Method("GlobalToLocal", &Widget::GlobalToLocal);
}

void Widget::RemoveFromParent() {
  if (m_parent) m_parent->RemoveChild(*this);
}

void Widget::Dispose() {
  m_disposed = true;
  onTouchBegin.Clear();
  onTouchMove.Clear();
  onTouchEnd.Clear();
  onClick.Clear();
  Tweener::KillAllOf(*this);
  // Comes last, since the parent's hold may be the one that keeps this widget alive.
  RemoveFromParent();
}

void Widget::SetSize(Vector2 size) { m_size = Max(Vector2(), size); }

Matrix4 Widget::ToParent() const {
  // Scaling leaves the pivot where it is. With size 100 by 40, pivot 0.5, 0.5, scale 2 and
  // position 10, 10, `to_pivot` is 50, 20 and the corner lands at -40, -10; with `pivotAsAnchor`
  // it lands at -90, -30.
  const Vector2 to_pivot = Scale(pivot, Size());
  const Vector2 corner = (pivotAsAnchor ? position : position + to_pivot) - Scale(to_pivot, scale);
  return {{{{scale.x, 0, 0, 0}, {0, scale.y, 0, 0}, {0, 0, 1, 0}, {corner.x, corner.y, 0, 1}}}};
}

Vector2 Widget::LocalToGlobal(Vector2 point) const { return ToGlobal().MultiplyPoint({point.x, point.y, 0}).XY(); }

Vector2 Widget::GlobalToLocal(Vector2 point) const { return Unapply(ToGlobal(), point); }

void Widget::Draw(const Brush& brush) const {
  if (visible && alpha > 0) Paint(brush.Within(ToParent(), alpha));
}

// Alpha plays no part, so a widget that Draw skips for an alpha of zero can still be hit.
Widget* Widget::HitTest(Vector2 point) { return visible && touchable ? HitSelf(Unapply(ToParent(), point)) : nullptr; }

Widget* Widget::HitSelf(Vector2 point) { return Rect::FromMinMax({}, Size()).Contains(point) ? this : nullptr; }

Matrix4 Widget::ToGlobal() const { return m_parent ? m_parent->ToGlobal() * ToParent() : ToParent(); }

}  // namespace Engine::Toolkit
