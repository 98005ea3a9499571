/*
 * Queues scene loads and advances the front one once per run of the frame loop's event phase. An
 * operation leaves the queue when its progress reaches 1, by success or by failure.
 */
#include "engine/bundles/scene_operation.h"

#include <deque>

#include "engine/assets/template.h"
#include "engine/base/error.h"
#include "engine/base/lasting.h"
#include "engine/bundles/asset_bundle.h"
#include "engine/bundles/builtin_content.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

struct Queue {
  std::deque<std::shared_ptr<SceneOperation>> operations;
  bool in_frame_loop = false;
};

}  // namespace

std::shared_ptr<SceneOperation> SceneOperation::LoadAsync(const std::string& name, LoadSceneMode mode,
                                                          std::shared_ptr<AssetBundle> bundle) {
  if (!bundle) {
    // Opened for its side effect: the built-in bundle must be in the list of open ones before the
    // search by scene name.
    BuiltinContent::Bundle();
    bundle = AssetBundle::WithScene(name);
  }
  auto operation = std::make_shared<SceneOperation>();
  operation->m_path = bundle ? bundle->ScenePath(name) : "";
  if (operation->m_path.empty()) return nullptr;
  operation->m_bundle = std::move(bundle);
  operation->m_mode = mode;

  Queue& queue = Lasting<Queue>();
  if (!std::exchange(queue.in_frame_loop, true)) Frame::On(Frame::Phase::Events).Add(&AdvanceFirst);
  return queue.operations.emplace_back(std::move(operation));
}

void SceneOperation::AdvanceFirst() {
  auto& operations = Lasting<Queue>().operations;
  if (operations.empty()) return;
  SceneOperation& first = *operations.front();
  try {
    first.Advance();
  } catch (const std::exception& failure) {
    // A failure counts as done too; otherwise the operation would stay in front and block those
    // behind it.
    first.m_error = failure.what();
    first.m_progress = 1;
  }
  if (!first.IsDone()) return;
  // Somebody may still hold the operation, which should not keep the bundle open.
  first.m_bundle.reset();
  operations.pop_front();
}

void SceneOperation::Advance() {
  const std::shared_ptr<SceneAsset> asset = m_bundle->Load<SceneAsset>(m_path);
  if (!asset) throw Error("{} is no scene", m_path);
  m_progress = kReadyToActivate;
  // Progress stays at 0.9, so the operation keeps its place and runs again from the top next time.
  if (!allowSceneActivation) return;
  m_scene = Scenes::Load(*asset, m_mode);
  m_progress = 1;
}

}  // namespace Engine
