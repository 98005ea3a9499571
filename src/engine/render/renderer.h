// The base of every component that is drawn: its materials, its property block and its place in the order.
#pragma once

#include <memory>
#include <vector>

#include "engine/math/geometry.h"
#include "engine/render/property_block.h"
#include "engine/scene/behaviour.h"

namespace Engine {

class Material;
class Painter;
struct Paint;

/// Drawn while it is active and enabled. A subclass that overrides `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Behaviour {
 public:
  static void Describe(Type<Renderer>& type);

  /// Nearly always one material, which the slabs hold without the general heap's header.
  using MaterialList = std::vector<std::shared_ptr<Material>, SlabAllocator<std::shared_ptr<Material>>>;

  /// Bounds that no camera culls.
  static constexpr Bounds kEverywhere{{}, {1e18f, 1e18f, 1e18f}};

  /// The first material; null when there is none, and then the default one is drawn.
  std::shared_ptr<Material> SharedMaterial() const { return m_materials.empty() ? nullptr : m_materials.front(); }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  const MaterialList& SharedMaterials() const { return m_materials; }
  void SetSharedMaterials(MaterialList materials) { m_materials = std::move(materials); }

  /// This renderer's own copy of its first (or the default) material, made on first use and named "... (Instance)".
  /// Never null.
  const std::shared_ptr<Material>& GetMaterial();
  /// Its own copies of all of them; an empty place stays empty.
  const MaterialList& Materials();

  /// The same as `SetSharedMaterial`: the next `GetMaterial` copies it, unless it is this renderer's own already.
  void SetMaterial(std::shared_ptr<Material> material) { SetSharedMaterial(std::move(material)); }

  /// To read or change in place; assign a new block to replace it.
  MaterialPropertyBlock& PropertyBlock() { return m_properties; }
  const MaterialPropertyBlock& PropertyBlock() const { return m_properties; }

  /// A box that holds all that it draws. It is not drawn while that is out of view or not finite.
  virtual Bounds WorldBounds() const = 0;
  /// The point whose depth orders it among transparent renderers.
  virtual Vector3 SortPoint(const Bounds& world_bounds) const { return world_bounds.center; }
  /// Called once for each material, and once if there is none; `paint` holds that material and the property block.
  /// It may draw any number of things, with other paints too, or nothing for `painter.GetCamera()`. It must not change
  /// the scene, and should not log.
  virtual void Draw(Painter& painter, const Paint& paint, int material_index) = 0;

  /// For the pipeline.
  int DrawCount() const { return m_materials.empty() ? 1 : static_cast<int>(m_materials.size()); }
  const Material& DrawnMaterial(int index) const;
  /// Groups equal meshes among opaque renderers.
  virtual uint32_t MeshSortId() const { return 0; }
  bool IsScreenOverlay() const { return m_screenOverlay; }
  /// Those that are active and enabled, in the order in which they became so. Some entries may be null.
  static const std::vector<Renderer*>& All();

  /// Lower orders are drawn first, whatever their queue (within the opaque or the transparent ones) and depth.
  int sortingOrder = 0;
  uint32_t renderingLayerMask = 1;
  /// Only what is opaque casts a shadow.
  bool castShadows = true;
  bool receiveShadows = true;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// What is drawn in place of a missing material: that of "Engine/Sprite", unless overridden.
  virtual const Material& DefaultMaterial() const;
  /// An overlay is drawn by no camera but after all of them, by `sortingOrder`, in the screen's pixels.
  void SetScreenOverlay(bool overlay) { m_screenOverlay = overlay; }

 private:
  void Own(std::shared_ptr<Material>& material) const;

  bool m_screenOverlay = false;
  int32_t m_listIndex = -1;
  MaterialList m_materials;
  MaterialPropertyBlock m_properties;
};

}  // namespace Engine
