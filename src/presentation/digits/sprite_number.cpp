/*
 * Splits a number into digits, keeps one child object with a sprite renderer for each place, and
 * asks the fetcher for the digits' sprites. They arrive through a callback, which checks a request
 * counter before it shows one. Child objects are reused between numbers, and fetched handles are
 * held until the fetcher is released, at the latest in `OnDestroy`.
 */
#include "presentation/digits/sprite_number.h"

#include "content/resources/assets_util.h"
#include "engine/reflect/type.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace Presentation {
namespace {

using Tolvane::AssetsUtil;

// Takes the last digit off and puts it in front: 305 gives {5}, then {0, 5}, then {3, 0, 5}.
std::vector<int> SplitDigits(int number) {
  std::vector<int> digits;
  for (; number > 0; number /= 10) digits.insert(digits.begin(), number % 10);
  return digits;
}

}  // namespace

void ISpriteFetcher::Describe(Engine::Type<ISpriteFetcher>& type) {
  type.Method("Fetch", &ISpriteFetcher::Fetch).Method("Release", &ISpriteFetcher::Release);
}

void TextureSpriteFetcher::Describe(Engine::Type<TextureSpriteFetcher>& type) {
  type.Constructor<int>()
      .Property("TexturePath", &TextureSpriteFetcher::TexturePath)
      .Property("SpritePrefix", &TextureSpriteFetcher::SpritePrefix);
}

void TextureSpriteFetcher::Fetch(int digitNumber, Delivery onComplete) {
  if (TexturePath.empty()) return;
  const std::string path = fmt::format("{0}/{1}{2}.png", TexturePath, SpritePrefix, digitNumber);
  const auto deliver = [onComplete](Tolvane::ResourceItem& item) { onComplete(item.GetSprite()); };
  _resourceItems.push_back(AssetsUtil::LoadSpriteAsync(_loadApplicant, path, deliver));
}

void TextureSpriteFetcher::Release() {
  // The list is emptied before the handles go back, so a second call recycles none of them twice.
  for (const int64_t guid : std::exchange(_resourceItems, {})) AssetsUtil::Recycle(guid);
}

void SpriteNumber::Describe(Engine::Type<SpriteNumber>& type) {
  type.Field("SRS", &SpriteNumber::SRS, Engine::kReadOnlyInLua)
      .Property("SpriteFetcher", &SpriteNumber::SpriteFetcher)
      .Method("SetNumber", &SpriteNumber::SetNumber);
}

void SpriteNumber::SetNumber(int number, float x, float y, float z) {
  const std::vector<int> digits = SplitDigits(number);
  const size_t half = digits.size() / 2;
  while (SRS.size() < digits.size()) {
    const auto digit = Engine::GameObject::Create("Digit", GetTransform());
    const float place = static_cast<float>(SRS.size()) - 0.5f * static_cast<float>(half);
    digit->GetTransform().SetLocalPosition(Engine::Vector3{x, y, z} * place);
    SRS.push_back(digit->AddComponent<Engine::SpriteRenderer>());
  }
  // Places beyond the number are hidden, not destroyed: 42 after 305 leaves the third one inactive
  // for later use.
  for (size_t i = 0; i < SRS.size(); ++i) SRS[i]->GetGameObject().SetActive(i < digits.size());

  // Must rise before the first fetch, since the callbacks below capture its new value.
  ++m_request;
  for (size_t i = 0; SpriteFetcher && i < digits.size(); ++i) {
    const auto show = [renderer = Engine::At(SRS, static_cast<int64_t>(i)), request = m_request](
                          SpriteNumber& self, std::shared_ptr<Engine::Sprite> sprite) {
      // Drops a sprite that was loaded for an earlier number, or whose renderer is gone.
      if (renderer && request == self.m_request) renderer->sprite = std::move(sprite);
    };
    SpriteFetcher->Fetch(digits[i], {this, show});
  }
}

void SpriteNumber::OnDestroy() {
  if (SpriteFetcher) SpriteFetcher->Release();
}

}  // namespace Presentation
