#pragma once
// Shows its object's mesh as a wireframe while enabled and gives the mesh back when disabled.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

/// On an object with a MeshFilter and a MeshRenderer.
class WireFrameCD : public engine::Component {
 public:
  std::string lineShader;

  /// The wireframe of `mesh`: one vertex per triangle index, drawn as one line strip.
  [[nodiscard]] static engine::Mesh Wireframe(const engine::Mesh& mesh);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<engine::Mesh> LastMesh;
  std::optional<engine::Material> LastMaterial;
};
ENGINE_REFLECTED(WireFrameCD);
