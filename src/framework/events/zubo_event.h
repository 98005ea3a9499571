// The names of the events that native code raises or listens to.
#pragma once

namespace Framework::ZuboEvent {

/// `ReceiveRenderBuffer` carries an id and a render-buffer record, `DisableRenderBuffer` the id.
struct BufferRenderFeatureEvent {
  static constexpr const char* ReceiveRenderBuffer = "BufferRenderFeature.ReceiveRenderBuffer";
  static constexpr const char* DisableRenderBuffer = "BufferRenderFeature.DisableRenderBuffer";
};

/// The same arguments as `BufferRenderFeatureEvent`.
struct OC_Trans_RenderFeature {
  static constexpr const char* ReceiveRenderBuffer = "OC_Trans_RenderFeature.ReceiveRenderBuffer";
  static constexpr const char* DisableRenderBuffer = "OC_Trans_RenderFeature.DisableRenderBuffer";
};

struct RPGRenderControl {
  static constexpr const char* EnterRPGBattle = "EnterRPGBattle";
  static constexpr const char* ExitRPGBattle = "ExitRPGBattle";
};

/// No arguments.
struct UltimateAbilityRenderFeatureEvent {
  static constexpr const char* Enable = "UltimateAbilityRenderFeature.Enable";
  static constexpr const char* Disable = "UltimateAbilityRenderFeature.Disable";
};

}  // namespace Framework::ZuboEvent
