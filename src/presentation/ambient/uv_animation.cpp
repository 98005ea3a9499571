/*
 * Scrolls textures by changing a material's offset on each update. The first component fetches its
 * material once and adds to the offset found there; the second counts from zero, asks its renderer
 * for the material each time and sets the texture's scale as well. Without a renderer, both leave
 * materials alone.
 */
#include "presentation/ambient/uv_animation.h"

#include "engine/reflect/type.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"

using Engine::PropertyId;

namespace Presentation {

void UVAnimation::Describe(Engine::Type<UVAnimation>& type) {
  type.Field("speed", &UVAnimation::speed, Engine::kVisibleToLua);
}

void UVAnimation::Start() {
  const auto renderer = GetComponent<Engine::MeshRenderer>();
  if (!renderer) return;
  m_material = renderer->GetMaterial();
  textureOffset = m_material->GetTextureOffset(PropertyId::MainTexture());
}

void UVAnimation::Update() {
  if (!m_material) return;
  // A speed of 0.5 moves the texture by 0.125 in a quarter of a second.
  textureOffset += speed * Engine::Time::Delta();
  m_material->SetTextureOffset(PropertyId::MainTexture(), textureOffset);
}

}  // namespace Presentation

namespace Client {

void UVAnimation::Describe(Engine::Type<UVAnimation>& type) {
  type.Field("speedX", &UVAnimation::speedX)
      .Field("speedY", &UVAnimation::speedY)
      .Field("tileX", &UVAnimation::tileX)
      .Field("tileY", &UVAnimation::tileY)
      .Field("UVName", &UVAnimation::UVName);
}

void UVAnimation::Start() { m_renderer = GetComponent<Engine::Renderer>(); }

void UVAnimation::Update() {
  m_timeWentX += Engine::Time::Delta() * speedX;
  m_timeWentY += Engine::Time::Delta() * speedY;
  if (!m_renderer) return;
  const PropertyId texture(UVName);
  m_renderer->GetMaterial()->SetTextureOffset(texture, {m_timeWentX, m_timeWentY});
  // 24 columns give a scale of 1/24, so UVs from 0 to 1 span one column; neither count may be 0.
  m_renderer->GetMaterial()->SetTextureScale(texture, {1 / tileX, 1 / tileY});
}

}  // namespace Client
