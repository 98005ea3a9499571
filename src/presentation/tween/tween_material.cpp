/*
 * Blends between two values, or reads a gradient, and writes the result to one shader property
 * through a `MaterialObject`. `mPropertyType` decides which of the colour, vector and float fields
 * counts, and `ByType` and `Store` convert between these and the common four floats. Reads and
 * writes go through `Accessor`, which sets things up on first use, so no caller has to call
 * `Cache` beforehand. The type and `_propID` must change together, as `ChangeProperty` does it.
 */
#include "presentation/tween/tween_material.h"

#include <bit>

#include "engine/reflect/type.h"
#include "engine/render/renderer.h"
#include "presentation/tween/material_object.h"

namespace Yelk {

using Engine::Color;
using Engine::Vector4;

Vector4 TweenMaterial::ByType(Color color, Vector4 vector, float number) const {
  switch (mPropertyType) {
    case PropertyTypes::Color:
      // The cast copies the four channels bit for bit, so it compiles only while both types have
      // the same size.
      return std::bit_cast<Vector4>(color);
    case PropertyTypes::Vector:
    case PropertyTypes::TexParam:
      return vector;
    case PropertyTypes::Float:
      return {number, 0, 0, 0};
    default:
      return {};
  }
}

// The reverse of `ByType`: it writes just the one argument that the type selects, and nothing for
// `None`. The caller chooses the set of fields, start, end or origin, by what it passes in.
void TweenMaterial::Store(Vector4 value, Color& color, Vector4& vector, float& number) const {
  if (mPropertyType == PropertyTypes::Color) {
    color = std::bit_cast<Color>(value);
  } else if (mPropertyType == PropertyTypes::Float) {
    number = value.x;
  } else if (mPropertyType != PropertyTypes::None) {
    vector = value;
  }
}

// The gradient setting counts for colours alone; a float or vector is blended between its two ends
// even when `Gradient` is selected.
bool TweenMaterial::UsesGradient() const {
  return mPropertyType == PropertyTypes::Color && colorLerpType == ColorLerpTypes::Gradient;
}

void TweenMaterial::Cache() {
  _cached = true;
  // The renderer is looked for once. If there is none, `_matObj` stays empty, and later reads give
  // zero and writes do nothing, until `Cache` is called again.
  if (GetComponent<Engine::Renderer>()) {
    _matObj = GetGameObject().GetOrAddComponent<MaterialObject>();
    _matObj->Inits();
    _matObj->SetSimulate(simulated);
  }
  ChangePropId(true);
}

MaterialObject* TweenMaterial::Accessor() {
  if (!_cached) Cache();
  return mPropertyType == PropertyTypes::None ? nullptr : _matObj.Get();
}

Vector4 TweenMaterial::value() {
  MaterialObject* accessor = Accessor();
  if (!accessor) return {};
  if (mPropertyType == PropertyTypes::Color) return std::bit_cast<Vector4>(accessor->GetColor(_propID));
  if (mPropertyType == PropertyTypes::Float) return {accessor->GetFloat(_propID), 0, 0, 0};
  return accessor->GetVector(_propID);
}

void TweenMaterial::SetValue(Vector4 value) {
  MaterialObject* accessor = Accessor();
  if (!accessor) return;
  if (mPropertyType == PropertyTypes::Color) {
    accessor->SetColor(_propID, std::bit_cast<Color>(value));
  } else if (mPropertyType == PropertyTypes::Float) {
    accessor->SetFloat(_propID, value.x);
  } else {
    accessor->SetVector(_propID, value);
  }
  accessor->Flush();
}

void TweenMaterial::SetCurrentValue() {
  const float progress = CalcProcess();
  // A float from 0 to 4 at progress 0.25 is blended as (0, 0, 0, 0) to (4, 0, 0, 0), and the
  // resulting 1 in x is what gets written. While the tween is stopped progress is 0, which gives
  // the start value or the gradient's beginning.
  SetValue(UsesGradient() ? std::bit_cast<Vector4>(colorGradient.Evaluate(progress)) : Lerp(from(), to(), progress));
}

void TweenMaterial::ChangePropId(bool restoreMode) {
  // The origin has to be written back while `_propID` still names the old property; after the next
  // line it would land on the new one.
  if (restoreMode) RestoreOrigin();
  _propID = propertyName;
  if (mPropertyType == PropertyTypes::TexParam) _propID = _propID.Tiling();
}

void TweenMaterial::ChangeProperty(std::string propName, PropertyTypes propType, Vector4 from, Vector4 to) {
  // This must come before the type changes as well as the name, because `origin` and `SetValue`
  // both choose their field and setter by type. That is why `ChangePropId` is then told not to
  // restore.
  RestoreOrigin();
  propertyName = std::move(propName);
  mPropertyType = propType;
  ChangePropId(false);
  if (UsesGradient()) return;
  // These store by the new type, so they have to follow its assignment.
  SetFrom(from);
  SetTo(to);
}

void TweenMaterial::RecordOrigin() {
  Store(value(), originColor, originVector, originFloat);
  _hasRecorded = true;
}

void TweenMaterial::RestoreOrigin() {
  TweenBase::RestoreOrigin();
  // Clearing the flag lets each recorded origin be written back once. Without a recording nothing
  // is written, so an origin that was never read cannot reach the renderer.
  if (std::exchange(_hasRecorded, false)) SetValue(origin());
}

void TweenMaterial::Describe(Engine::Type<TweenMaterial>& type) {
  type.Field("propertyName", &TweenMaterial::propertyName)
      .Field("mPropertyType", &TweenMaterial::mPropertyType)
      .Field("colorLerpType", &TweenMaterial::colorLerpType)
      .Field("colorGradient", &TweenMaterial::colorGradient)
      .Field("fromColor", &TweenMaterial::fromColor)
      .Field("toColor", &TweenMaterial::toColor)
      .Field("fromVector", &TweenMaterial::fromVector)
      .Field("toVector", &TweenMaterial::toVector)
      .Field("fromFloat", &TweenMaterial::fromFloat)
      .Field("toFloat", &TweenMaterial::toFloat)
      .Enum<PropertyTypes>("PropertyTypes", {{"None", PropertyTypes::None},
                                             {"Color", PropertyTypes::Color},
                                             {"Vector", PropertyTypes::Vector},
                                             {"Float", PropertyTypes::Float},
                                             {"TexParam", PropertyTypes::TexParam}})
      .Enum<ColorLerpTypes>("ColorLerpTypes",
                            {{"Curve", ColorLerpTypes::Curve}, {"Gradient", ColorLerpTypes::Gradient}});
}

}  // namespace Yelk
