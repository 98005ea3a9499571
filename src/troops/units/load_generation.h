// Asynchronous loads of formation parts, whose owner may be rebuilt, parked or destroyed before they arrive.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/error.h"
#include "engine/scene/transform.h"

namespace Troop {

/// What becomes of an instance when it is recycled.
enum class Afterlife { Pooled, Destroyed };

/// Loads an instance that belongs to nobody, as an effect that gives itself back.
void LoadInstance(const std::string& path, Engine::Callback<void(Engine::GameObject&)> arrive);

/// Whether the content lists `path`, an asset that the troops load by a name of their own. When it does not, the first
/// call for that path logs one warning that names the asset and `what` it must be.
bool RequireFixedAsset(const std::string& path, std::string_view what);

/// Gives the instance that `part` is, or is a component of, back to the resource manager. False when it is gone or
/// was not loaded by itself.
bool RecycleInstance(const Engine::Ref<Engine::GameObject>& instance);
bool RecycleInstance(const Engine::Ref<Engine::Component>& part);

/// Makes `part` a child of `holder`, at its origin and turned as it is.
void PutOn(Engine::Transform& part, Engine::Transform& holder);

/// The loads requested since the last `Renew`. Any other arrival, and one whose owner is gone, is recycled unseen.
class LoadGeneration {
 public:
  void Renew();

  /// Whether a load of this generation is still under way. One that failed is not.
  bool IsLoading() const { return m_superseded.use_count() > 1; }

  /// Calls `arrive(owner, part)`, inside this call if the pool has an instance. `Part` is `GameObject` or a component
  /// of the instance's root; an instance without it is recycled, and reported once for each template.
  template <class Part, class Owner, class Arrive>
  void Load(Owner* owner, const std::string& path, Afterlife afterlife, Arrive arrive) {
    Request(path, afterlife, {owner, [arrive](Owner& self, Engine::GameObject& instance) {
                                if constexpr (std::is_same_v<Part, Engine::GameObject>) {
                                  arrive(self, instance);
                                } else if (const auto part = instance.GetComponent<Part>()) {
                                  arrive(self, *part);
                                } else {
                                  Reject(instance, Engine::TypeOf<Part>());
                                }
                              }});
  }

 private:
  void Request(const std::string& path, Afterlife afterlife, Engine::Callback<void(Engine::GameObject&)> arrive);
  static void Reject(Engine::GameObject& instance, const Engine::TypeInfo& missing);

  std::shared_ptr<bool> m_superseded;  // each load under way holds a share
};

}  // namespace Troop
