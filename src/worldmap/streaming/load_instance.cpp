/*
 * Wraps the asynchronous load so that a failure also reaches the caller. The load callback shares
 * ownership of a Request, and whichever path answers first empties it.
 */
#include "worldmap/streaming/load_instance.h"

#include <utility>

#include "content/resources/assets_util.h"
#include "engine/scene/timers.h"
#include "worldmap/coords/map_frames.h"

namespace WorldMap {
namespace {

using Answer = Engine::Callback<void(Engine::Ref<Engine::GameObject>)>;

/// Lives as long as the handle keeps its callback, so one that ends unanswered has failed.
struct Request {
  explicit Request(Answer answer) : answer(std::move(answer)) {}
  // A copy would hold the answer too, and its destructor would give it a second time.
  Request(const Request&) = delete;
  Request& operator=(const Request&) = delete;
  ~Request() {
    // Still holding the answer means that the load ended without a result. The timer keeps the
    // caller's code out of this destructor.
    if (answer)
      Engine::Timers::After(
          0, [answer = answer] { answer(nullptr); }, Engine::Clock::Unscaled);
  }

  Answer answer;
};

}  // namespace

void LoadInstanceOrNone(const std::string& path, Answer answer) {
  const auto request = std::make_shared<Request>(std::move(answer));
  const int64_t guid =
      Tolvane::AssetsUtil::LoadGameObjectAsync(kMapApplicant, path, [request](Tolvane::ResourceItem& item) {
        // Emptied before the call, so that the destructor finds nothing left to answer.
        const Answer waiting = std::exchange(request->answer, nullptr);
        if (waiting && !waiting.IsAlive()) {
          Tolvane::AssetsUtil::Recycle(item.guid);
        } else {
          waiting(item.GetGameObject());
        }
      });
  // No load was started. The local share has kept the request alive, and the answer is given
  // before this function returns.
  if (guid == 0) std::exchange(request->answer, nullptr)(nullptr);
}

}  // namespace WorldMap
