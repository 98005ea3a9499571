/*
 * Registers the rendering enums, assets, components and pipeline classes by name, adds the
 * importers for pictures and shaders, and ties the window and the drawing to the application's
 * run. `RegisterRender` is the one way in. It registers the types first and adds the handlers
 * last. The handlers run later, by stage and by frame phase: the window opens, frames pump events
 * and draw, and at the end the last frame is shown, the pipeline let go and the window closed.
 * They capture nothing, so what they share is the static state of `Application`, `Window` and
 * `Graphics`.
 */
#include "engine/render/register.h"

#include "engine/application/application.h"
#include "engine/assets/asset_store.h"
#include "engine/render/camera.h"
#include "engine/render/command_buffer.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/pipeline.h"
#include "engine/render/primitives.h"
#include "engine/render/property_binding.h"
#include "engine/render/screen.h"
#include "engine/render/shader.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"

namespace Engine {
namespace {

// The names are written out by hand, so a new enumerator does not appear here by itself.
// `BlendMode`, `DepthTest` and `CullMode` have no entry, as materials carry them as floats such as
// "_ZTest".
void RegisterEnums() {
  RegisterEnum<FilterMode>("Engine.FilterMode", {{"Point", FilterMode::Point}, {"Bilinear", FilterMode::Bilinear}});
  RegisterEnum<TextureWrapMode>("Engine.TextureWrapMode",
                                {{"Repeat", TextureWrapMode::Repeat}, {"Clamp", TextureWrapMode::Clamp}});
  RegisterEnum<TextureFormat>(
      "Engine.TextureFormat",
      {{"RGBA32", TextureFormat::RGBA32}, {"RGB24", TextureFormat::RGB24}, {"Alpha8", TextureFormat::Alpha8}});
  RegisterEnum<RenderTextureFormat>("Engine.RenderTextureFormat", {{"RGBA32", RenderTextureFormat::RGBA32},
                                                                   {"R8", RenderTextureFormat::R8},
                                                                   {"Depth", RenderTextureFormat::Depth}});
  RegisterEnum<PrimitiveType>("Engine.PrimitiveType", {{"Sphere", PrimitiveType::Sphere},
                                                       {"Capsule", PrimitiveType::Capsule},
                                                       {"Cylinder", PrimitiveType::Cylinder},
                                                       {"Cube", PrimitiveType::Cube},
                                                       {"Plane", PrimitiveType::Plane},
                                                       {"Quad", PrimitiveType::Quad}});
  RegisterEnum<SpriteMaskInteraction>("Engine.SpriteMaskInteraction",
                                      {{"None", SpriteMaskInteraction::None},
                                       {"VisibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
                                       {"VisibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
  RegisterEnum<LineAlignment>("Engine.LineAlignment",
                              {{"View", LineAlignment::View}, {"Ground", LineAlignment::Ground}});
  RegisterEnum<LineTextureMode>("Engine.LineTextureMode",
                                {{"Stretch", LineTextureMode::Stretch}, {"Tile", LineTextureMode::Tile}});
  RegisterEnum<CameraClearFlags>("Engine.CameraClearFlags", {{"SolidColor", CameraClearFlags::SolidColor},
                                                             {"Depth", CameraClearFlags::Depth},
                                                             {"Nothing", CameraClearFlags::Nothing}});
  RegisterEnum<CameraRenderType>("Engine.CameraRenderType",
                                 {{"Base", CameraRenderType::Base}, {"Overlay", CameraRenderType::Overlay}});
  RegisterEnum<AmbientMode>("Engine.AmbientMode", {{"Trilight", AmbientMode::Trilight}, {"Flat", AmbientMode::Flat}});
}

// The second template argument is the base class. Bases stand before the classes derived from
// them, as `Texture` does before `Texture2D`; keep that order when adding one.
void RegisterAssets() {
  Register<Texture, Asset>("Engine.Texture");
  Register<Texture2D, Texture>("Engine.Texture2D");
  Register<RenderTexture, Texture>("Engine.RenderTexture");
  Register<Sprite, Asset>("Engine.Sprite");
  Register<SpriteAtlas, Asset>("Engine.SpriteAtlas");
  Register<Mesh, Asset>("Engine.Mesh");
  Register<Shader, Asset>("Engine.Shader");
  Register<ShaderVariantCollection, Asset>("Engine.ShaderVariantCollection");
  Register<Material, Asset>("Engine.Material");
  // `MaterialPropertyBlock` is an alias, so the C++ type registered here is `PropertyTable`
  // itself, and the methods are bound to that class.
  Type<MaterialPropertyBlock> block = Register<MaterialPropertyBlock>("Engine.MaterialPropertyBlock");
  DescribePropertyTable(block.Method("Clear", &PropertyTable::Clear).Property("isEmpty", &PropertyTable::IsEmpty));

  // The three picture formats share one importer, which passes on the bytes alone; the extension
  // does not reach the decoder.
  for (const char* extension : {".png", ".jpg", ".jpeg"}) {
    // The return type is spelled out because the body returns a `shared_ptr<Texture2D>`, while an
    // importer is to give a `shared_ptr<Asset>`.
    AddImporter(extension, [](const std::string&, const std::string& bytes, AssetStore&) -> std::shared_ptr<Asset> {
      auto texture = std::make_shared<Texture2D>(1, 1, TextureFormat::RGBA32, true);
      texture->LoadImage(bytes);
      return texture;
    });
  }
  // The path goes along so that a later compile error can name the file. `Create` also lists the
  // shader, so `Shader::Find` knows it from here on, for as long as something holds it. A faulty
  // directive throws out of the importer.
  AddImporter(".shader", [](const std::string& path, const std::string& bytes, AssetStore&) -> std::shared_ptr<Asset> {
    return Shader::Create(bytes, path);
  });
}

// `Renderer` comes before its subclasses, and `RibbonRenderer` before the line and the trail that
// build on it. `MeshFilter` is a plain `Component`, not a `Behaviour`: it draws nothing itself.
void RegisterComponents() {
  Register<Camera, Behaviour>("Engine.Camera");
  Register<Light, Behaviour>("Engine.Light");
  Register<Renderer, Behaviour>("Engine.Renderer");
  Register<MeshFilter, Component>("Engine.MeshFilter");
  Register<MeshRenderer, Renderer>("Engine.MeshRenderer");
  Register<SkinnedMeshRenderer, Renderer>("Engine.SkinnedMeshRenderer");
  Register<SpriteRenderer, Renderer>("Engine.SpriteRenderer");
  Register<SpriteMask, Renderer>("Engine.SpriteMask");
  Register<RibbonRenderer, Renderer>("Engine.RibbonRenderer");
  Register<LineRenderer, RibbonRenderer>("Engine.LineRenderer");
  Register<TrailRenderer, RibbonRenderer>("Engine.TrailRenderer");
  // `Extend` adds to `GameObject` instead of registering it, which keeps the making of primitives
  // on the rendering side.
  Extend<GameObject>().Static("CreatePrimitive", &CreatePrimitive);
}

// Only `RendererFeature` and `PipelineAsset` are assets; the other classes are registered without
// a base.
void RegisterPipeline() {
  Register<Screen>("Engine.Screen");
  Register<RenderSettings>("Engine.RenderSettings");
  Register<Graphics>("Engine.Graphics");
  Register<CommandBuffer>("Engine.CommandBuffer");
  Register<RenderingData>("Engine.RenderingData");
  Register<RenderContext>("Engine.RenderContext");
  Register<RenderPass>("Engine.RenderPass");
  Register<PassQueue>("Engine.PassQueue");
  Register<RendererFeature, Asset>("Engine.RendererFeature");
  Register<PipelineAsset, Asset>("Engine.PipelineAsset");
}

// This only adds handlers; no window opens and nothing is drawn until the application reaches the
// stage or phase in question.
void JoinApplication() {
  using Application::Stage;
  // The options are read when the stage runs, not when the handler is added, so they may still be
  // filled in after `RegisterRender` has returned.
  Application::On(Stage::Open).Add([] { Window::Open(Application::Options().headless); });
  Frame::On(Frame::Phase::Events).Add([] {
    // After a wait for its turn, the driver has had time to draw the frame before: it is shown now, not after this
    // frame's scripts, which would only add to its delay.
    if (Application::WaitedForFrame()) Window::Present();
    // Events are pumped in every frame, whether or not the frame before was shown just now.
    Window::PumpEvents();
  });
  // The frame drawn here is not shown here. Frame 5, say, can be presented in the events phase of
  // frame 6; if no frame 6 comes, the handler for the last frame presents it. The wait stands
  // first, so that the frame before is dealt with before new drawing starts.
  Frame::On(Frame::Phase::Draw).Add([] {
    Window::AwaitFrameBefore();
    Graphics::RenderFrame();
    Window::EndFrame();
  });
  // The last frame is still waiting to be shown, so the window's buffers hold it.
  Application::On(Stage::LastFrameDrawn).Add([] {
    // An empty path means that no screenshot was asked for. Saving must come before `Present`,
    // since a swap may leave the contents of the back buffer undefined.
    if (const std::string& path = Application::Options().screenshot; !path.empty()) Window::SaveScreenshot(path);
    Window::Present();
  });
  // GL objects can be deleted only while a context is current, so whatever the pipeline owns has
  // to go before the window does.
  Application::On(Stage::Stop).Add([] { Graphics::SetPipeline(nullptr); });
  Application::On(Stage::Close).Add(&Window::Close);
}

}  // namespace

// To be called once: each call adds another set of handlers, and a second set would draw and
// present every frame twice.
void RegisterRender() {
  RegisterEnums();
  RegisterAssets();
  RegisterComponents();
  RegisterPipeline();
  JoinApplication();
}

}  // namespace Engine
