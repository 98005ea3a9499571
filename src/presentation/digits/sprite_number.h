// A whole number shown in the world as a row of digit sprites.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/behaviour.h"

namespace Engine {
class Sprite;
class SpriteRenderer;
}  // namespace Engine

namespace Presentation {

/// Where the sprites of the digits come from.
class ISpriteFetcher : public Engine::Shared {
 public:
  using Delivery = Engine::Callback<void(std::shared_ptr<Engine::Sprite>)>;

  static void Describe(Engine::Type<ISpriteFetcher>& type);

  /// A sprite that cannot be had is never delivered.
  virtual void Fetch(int digitNumber, Delivery onComplete) = 0;
  /// Gives back everything fetched so far.
  virtual void Release() = 0;
};

/// Loads "<TexturePath>/<SpritePrefix><digit>.png", with one handle for each fetch.
class TextureSpriteFetcher : public ISpriteFetcher {
 public:
  static void Describe(Engine::Type<TextureSpriteFetcher>& type);

  explicit TextureSpriteFetcher(int loadApplicant) : _loadApplicant(loadApplicant) {}

  void Fetch(int digitNumber, Delivery onComplete) override;
  void Release() override;

  std::string TexturePath;
  std::string SpritePrefix;

 private:
  int _loadApplicant;
  std::vector<int64_t> _resourceItems;
};

class SpriteNumber : public Engine::Behaviour {
 public:
  static void Describe(Engine::Type<SpriteNumber>& type);

  /// (x, y, z) is the step from one digit to the next. Nothing shows for 0 or less. A digit's place is fixed by the
  /// first number that needs it.
  void SetNumber(int number, float x, float y, float z);

  std::vector<Engine::Ref<Engine::SpriteRenderer>> SRS;
  std::shared_ptr<ISpriteFetcher> SpriteFetcher;

 private:
  void OnDestroy() override;

  uint32_t m_request = 0;  // Tells the sprites of the latest number from those of earlier ones.
};

}  // namespace Presentation
