// Tweens one shader value of its object's renderer.
#pragma once

#include <string>

#include "engine/render/property_block.h"
#include "presentation/tween/tween_base.h"

namespace Yelk {

class MaterialObject;

/// Whatever their type, values pass as four floats: a colour's channels, or a float in x.
class TweenMaterial : public TweenBase {
 public:
  static void Describe(Engine::Type<TweenMaterial>& type);

  /// `TexParam` is a texture's tiling (x, y) and offset (z, w).
  enum class PropertyTypes { None, Color, Vector, Float, TexParam };
  enum class ColorLerpTypes { Curve, Gradient };

  /// Shows the start value from the first frame on, through any delay.
  void OnEnable() override { SetCurrentValue(); }

  PropertyTypes PropertyType() const { return mPropertyType; }
  Engine::Vector4 from() const { return ByType(fromColor, fromVector, fromFloat); }
  Engine::Vector4 to() const { return ByType(toColor, toVector, toFloat); }
  Engine::Vector4 origin() const { return ByType(originColor, originVector, originFloat); }
  void SetFrom(Engine::Vector4 value) { Store(value, fromColor, fromVector, fromFloat); }
  void SetTo(Engine::Vector4 value) { Store(value, toColor, toVector, toFloat); }
  /// What the renderer shows; zero, and never written, with none.
  Engine::Vector4 value();
  void SetValue(Engine::Vector4 value);
  void SetCurrentValue();

  /// Puts the old property back first. A gradient keeps its colours.
  void ChangeProperty(std::string propName, PropertyTypes propType, Engine::Vector4 from, Engine::Vector4 to);
  void ChangePropId(bool restoreMode);
  void Cache();

  // For an editing tool.
  void SetStartToCurrentValue() { SetFrom(value()); }
  void SetEndToCurrentValue() { SetTo(value()); }
  void SetCurrentValueToStart() { SetValue(from()); }
  void SetCurrentValueToEnd() { SetValue(to()); }

 protected:
  void RecordOrigin() override;
  void RestoreOrigin() override;
  void TweenUpdate() override { SetCurrentValue(); }

 private:
  bool UsesGradient() const;
  /// Null with no renderer, and for the type `None`.
  MaterialObject* Accessor();
  Engine::Vector4 ByType(Engine::Color color, Engine::Vector4 vector, float number) const;
  void Store(Engine::Vector4 value, Engine::Color& color, Engine::Vector4& vector, float& number) const;

  std::string propertyName;
  PropertyTypes mPropertyType = PropertyTypes::None;
  ColorLerpTypes colorLerpType = ColorLerpTypes::Curve;
  Engine::Gradient colorGradient;
  Engine::Color fromColor = Engine::Color::White(), toColor = Engine::Color::White(), originColor;
  Engine::Vector4 fromVector, toVector, originVector;
  float fromFloat = 0, toFloat = 0, originFloat = 0;

  bool _cached = false;
  Engine::PropertyId _propID;
  Engine::Ref<MaterialObject> _matObj;
};

}  // namespace Yelk
