// Fades a part of the interface as one.
#pragma once

#include "engine/scene/behaviour.h"

namespace Engine {

/// For components that are no graphics but fade with a group.
class ICanvasGroupListener {
 public:
  virtual ~ICanvasGroupListener() = default;
  /// The alpha of a group on its active object, or above that, has changed.
  virtual void OnCanvasGroupChanged() = 0;
};

/// Applies to its object and all below it; groups within groups multiply.
class CanvasGroup : public Behaviour {
 public:
  static void Describe(Type<CanvasGroup>& type);

  float Alpha() const { return m_alpha; }
  /// Held within 0 to 1.
  void SetAlpha(float alpha);

  /// False lets pointers through.
  bool blocksRaycasts = true;

 private:
  float m_alpha = 1;
};

}  // namespace Engine
