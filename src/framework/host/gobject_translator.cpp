/*
 * Gives scripts, by name, two typed views of a widget and a way to fill popup menus.
 */
#include "framework/host/gobject_translator.h"

#include "engine/reflect/type.h"

namespace Framework {

void GObjectTranslator::Describe(Engine::Type<GObjectTranslator>& type) {
  type.Static("ToGObject", &ToGObject).Static("ToGButton", &ToGButton).Static("PopupMenuAddItem", &PopupMenuAddItem);
}

}  // namespace Framework
