/*
 * Holds back work that is asked for during a draw and runs it in order once the draw's scope
 * closes; outside a draw it runs at once.
 */
#include "engine/render/drawing_scope.h"

#include <vector>

#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/base/log.h"

namespace Engine {
namespace {

struct Drawing {
  bool open = false;
  std::vector<Callback<void()>> waiting;
};

}  // namespace

DrawingScope::DrawingScope() {
  // When this throws, the destructor does not run, so the flag stays with the outer scope.
  if (std::exchange(Lasting<Drawing>().open, true)) throw Error("cannot draw from inside another draw");
}

DrawingScope::~DrawingScope() {
  Drawing& drawing = Lasting<Drawing>();
  // Cleared before the loop, so that the work may open a scope itself.
  drawing.open = false;
  for (const Callback<void()>& work : std::exchange(drawing.waiting, {})) Guarded(work);
}

void AfterDrawing(Callback<void()> work) {
  Drawing& drawing = Lasting<Drawing>();
  if (drawing.open) {
    drawing.waiting.push_back(std::move(work));
  } else {
    work();
  }
}

void LogErrorAfterDrawing(std::string message) {
  AfterDrawing([message = std::move(message)] { Log::Error("{}", message); });
}

}  // namespace Engine
