// The base of all that the content runtime loads: a status, a reference count, and a place in the driver's passes.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/shared.h"

namespace Ostrel {

enum class LoadableStatus : int32_t {
  Wait,
  Loading,
  DependentLoading,
  SuccessToLoad,
  FailedToLoad,
  Unloaded,
  CheckVersion,
  Downloading
};

/// Counts the requests that hold a loadable. It decides when to unload, not when memory is freed.
struct Reference {
  void Retain() { ++count; }
  void Release() { --count; }
  bool unused() const { return count <= 0; }

  int32_t count = 0;
};

/// Fails by carrying an error text; its requesters are called back as after a success, and then it gives back their
/// references by itself.
class Loadable : public Engine::Shared {
 public:
  /// One entry for each request that has not been answered.
  static std::deque<std::shared_ptr<Loadable>> Loading;

  static void Add(std::shared_ptr<Loadable> loadable) { Loading.push_back(std::move(loadable)); }
  /// The driver's loading pass and, if the budget lasts, the unload passes.
  static void UpdateLoadables();

  /// One request, which holds one reference. With `immediately` it is done when this returns.
  void Load(bool immediately = false);
  void Release();
  /// For a holder that does not know how the load ended.
  void ReleaseUnlessFailed();
  void Unload();

  /// An empty text is success.
  void Finish(std::string errorCode = {});
  void Complete();
  void Update() { OnUpdate(); }
  /// Completes the load within the call. Throws for a class that cannot.
  virtual void LoadImmediate();

  bool isDone() const;
  int32_t referenceCount() const { return reference.count; }

  Reference reference;
  LoadableStatus status = LoadableStatus::Wait;
  std::string pathOrURL;
  std::string error;
  float progress = 0;  // may pass 1 on the way: clamp it before drawing
  bool mustCompleteOnNextFrame = false;
  bool keepAliveOnLoad = false;

 protected:
  // What these two throw fails the load.
  virtual void OnLoad() {}
  virtual void OnUpdate() {}

  virtual void OnUnload() {}
  virtual void OnComplete() {}
  virtual void OnUnused() {}

 private:
  void Begin();
  void Trace(std::string_view step) const;
};

}  // namespace Ostrel
