/*
 * Shows an object as lines while the component is enabled. OnEnable saves the mesh and material
 * and swaps in a generated wireframe; OnDisable puts the saved pair back.
 */
#include "src/minigames/WireFrameCD.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"

// Gives every valid index its own vertex, so shared corners are duplicated: indices 0, 1, 2, 2, 1,
// 3 become six vertices numbered 0 to 5, joined in that order as one strip.
engine::Mesh WireFrameCD::Wireframe(const engine::Mesh& mesh) {
  engine::Mesh wire;
  wire.name = "Generated Wireframe";
  wire.topology = engine::MeshTopology::LineStrip;
  wire.lineWidth = mesh.lineWidth;
  for (const int index : mesh.indices) {
    if (index < 0 || static_cast<std::size_t>(index) >= mesh.vertices.size()) continue;  // a broken index draws nothing
    wire.indices.push_back(static_cast<int>(wire.vertices.size()));
    wire.vertices.push_back(mesh.vertices[static_cast<std::size_t>(index)]);
    wire.uvs.push_back({0, 1});
    wire.normals.push_back({1, 1, 1});
  }
  return wire;
}

void WireFrameCD::OnEnable() {
  auto* filter = gameObject().GetComponent<engine::MeshFilter>();
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (!filter || !renderer) {
    engine::Log::Error("WireFrameCD " + gameObject().Path() + " needs a MeshFilter and a MeshRenderer");
    return;
  }
  // Saved before the swap, since the next lines overwrite both originals.
  LastMesh = filter->mesh;
  LastMaterial = renderer->material;
  filter->mesh = Wireframe(*LastMesh);
  engine::Material lines;
  lines.shader = lineShader;
  renderer->material = lines;
}

void WireFrameCD::OnDisable() {
  auto* filter = gameObject().GetComponent<engine::MeshFilter>();
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (filter && LastMesh) filter->mesh = *LastMesh;
  if (renderer && LastMaterial) renderer->material = *LastMaterial;
  // Emptying the saved pair keeps a later disable from restoring an outdated mesh when the enable
  // before it failed.
  LastMesh.reset();
  LastMaterial.reset();
}

ENGINE_COMPONENT(WireFrameCD) { type.Field("lineShader", &WireFrameCD::lineShader); }
