/*
 * Builds a colour matrix from three offsets and hands it, with the fog's keyword, heights and
 * colours, to the global shader values. Scripts may call ChangeHSV and OpenFog, which act at once,
 * or just write the fields, which Update compares with the values it last sent. Since the values
 * are global, they outlast the component, and OnDestroy has to put them back.
 */
#include "citylife/look/rpg_map_setting.h"

#include "engine/reflect/type.h"
#include "engine/render/shader.h"

namespace CityLife {
namespace {

using Engine::PropertyId;
using Engine::Shader;
using Engine::Vector3;

const PropertyId kHsvMatrix("_HsvMatrix");
const PropertyId kFogKeyword("_HEIGHTFOG_ON");
const PropertyId kFogHeightParam("_FogHeightParam");
const PropertyId kFogFarColor("_FogFarColor");
const PropertyId kFogNearColor("_FogNearColor");

// A turn of the chroma plane in YIQ space: the rows of the parts that go with the luma, the cosine and the sine.
constexpr Vector3 kLuma{0.299f, 0.587f, 0.114f};
// Without a turn these rows and the luma add up to the identity: 0.299 + 0.701 = 1 and 0.587 -
// 0.587 = 0. The last row misses it by 0.001, as 0.299 - 0.300 shows.
constexpr Vector3 kCosineRows[] = {{0.701f, -0.587f, -0.114f}, {-0.299f, 0.413f, -0.114f}, {-0.300f, -0.588f, 0.886f}};
// Each row adds up to nearly 0, such as 0.168 + 0.330 - 0.497 = 0.001, so a grey stays grey
// however far the hues turn.
constexpr Vector3 kSineRows[] = {{0.168f, 0.330f, -0.497f}, {-0.328f, 0.035f, 0.292f}, {1.25f, -1.05f, -0.203f}};

}  // namespace

Engine::Matrix4 HsvMatrix(float hue, float sat, float val) {
  const float value = val + 1;
  // A `sat` of -1 makes this 0 and leaves only the luma, which is a grey picture.
  const float chroma = value * (sat + 1);
  const float angle = hue * Engine::Mathf::kPi;
  Engine::Matrix4 rows;
  for (size_t channel = 0; channel < std::size(kCosineRows); ++channel) {
    const Vector3 row = kLuma * value + kCosineRows[channel] * (chroma * std::cos(angle)) +
                        kSineRows[channel] * (chroma * std::sin(angle));
    // The matrix is stored by columns, so the rows are written there and transposed at the end.
    rows.columns[channel] = {row.x, row.y, row.z, 0};
  }
  return rows.Transposed();
}

void RPGMapSetting::SetHSVOffset(float hue, float sat, float val) {
  _hsvMatrix = HsvMatrix(hue, sat, val);
  Shader::Globals().SetMatrix(kHsvMatrix, _hsvMatrix);
}

void RPGMapSetting::ChangeHSV(Vector3 hsv_offset) {
  h = hsv_offset.x;
  s = hsv_offset.y;
  v = hsv_offset.z;
  SetHSVOffset(h, s, v);
}

void RPGMapSetting::OpenFog(bool is_open) {
  useFog = is_open;
  // The keyword goes first, because ChangeFogParams sends nothing while it is off.
  Shader::GlobalKeywords().Set(kFogKeyword, useFog);
  ChangeFogParams();
}

void RPGMapSetting::ChangeFogParams() const {
  if (!Shader::GlobalKeywords().Contains(kFogKeyword)) return;
  Shader::Globals().SetVector(kFogHeightParam, FogHeightParams);
  Shader::Globals().SetColor(kFogFarColor, FogNearColor);
  Shader::Globals().SetColor(kFogNearColor, FogFarColor);
}

bool RPGMapSetting::FogChanged() const {
  return useFog != oldUseFog || !Approximately(FogHeightParams, oldFogHeightParams) || FogFarColor != oldFogFarColor ||
         FogNearColor != oldFogNearColor;
}

void RPGMapSetting::OnCreate() {
  s_instance = this;
  // When all three are 0, Update sees no difference from its old values, so the first matrix has
  // to be sent from here.
  SetHSVOffset(h, s, v);
}

void RPGMapSetting::Update() {
  if (h != oldh || s != olds || v != oldv) {
    SetHSVOffset(h, s, v);
    oldh = h;
    olds = s;
    oldv = v;
  }
  // Changes made while the fog is off are noted but not sent. Opening it later is itself a change,
  // and sends them all.
  if (!FogChanged()) return;
  oldUseFog = useFog;
  oldFogHeightParams = FogHeightParams;
  oldFogFarColor = FogFarColor;
  oldFogNearColor = FogNearColor;
  OpenFog(useFog);
}

void RPGMapSetting::OnDestroy() {
  s_instance = nullptr;
  _hsvMatrix = {};
  Shader::Globals().SetMatrix(kHsvMatrix, _hsvMatrix);
  OpenFog(false);
}

void RPGMapSetting::Describe(Engine::Type<RPGMapSetting>& type) {
  using Engine::kVisibleToLua;
  type.Field("h", &RPGMapSetting::h, kVisibleToLua)
      .Field("s", &RPGMapSetting::s, kVisibleToLua)
      .Field("v", &RPGMapSetting::v, kVisibleToLua)
      .Field("useFog", &RPGMapSetting::useFog, kVisibleToLua)
      .Field("FogHeightParams", &RPGMapSetting::FogHeightParams, kVisibleToLua)
      .Field("FogFarColor", &RPGMapSetting::FogFarColor, kVisibleToLua)
      .Field("FogNearColor", &RPGMapSetting::FogNearColor, kVisibleToLua)
      .StaticProperty("Instance", &Instance)
      .Method("ChangeHSV", &RPGMapSetting::ChangeHSV)
      .Method("ChangeHSV",
              [](RPGMapSetting& self, float h, float s, float v) {
                self.ChangeHSV({h, s, v});
              })
      .Method("OpenFog", &RPGMapSetting::OpenFog)
      .Method("SetFog", &RPGMapSetting::SetFog);
}

}  // namespace CityLife
