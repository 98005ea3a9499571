/*
 * Holds a group's alpha and, when it really changes, notifies the listeners that a search of
 * active children finds. Setting 1.5 while alpha is 1 clamps to 1 and notifies no one.
 */
#include "engine/ui/canvas_group.h"

#include "engine/reflect/type.h"

namespace Engine {

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
  type.Field("alpha", &CanvasGroup::m_alpha, &CanvasGroup::SetAlpha)
      .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts, kVisibleToLua);
}

void CanvasGroup::SetAlpha(float alpha) {
  alpha = Mathf::Clamp01(alpha);
  if (alpha == m_alpha) return;
  m_alpha = alpha;
  for (const auto& listener : GetComponents<ICanvasGroupListener>(Search::ActiveChildren)) {
    if (listener) Guarded([&] { listener->OnCanvasGroupChanged(); });
  }
}

}  // namespace Engine
