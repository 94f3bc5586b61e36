/*
 * Stores and looks up a material's named properties; an absent name reads as zero or null instead
 * of failing. "_Color" reads the color field and a "_MainTex" path goes to mainTexture, while
 * textures made at run time sit in a map of their own, whatever their name.
 */
#include "engine/render/Material.h"

namespace engine {
namespace {
constexpr std::string_view mainTextureName = "_MainTex";
}

float Material::GetFloat(std::string_view name) const {
  auto it = floats.find(name);
  return it == floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(std::string_view name) const {
  if (name == "_Color") return {color.r, color.g, color.b, color.a};
  auto it = vectors.find(name);
  return it == vectors.end() ? Vector4{} : it->second;
}

bool Material::HasProperty(std::string_view name) const {
  return name == "_Color" || name == mainTextureName || floats.count(name) || vectors.count(name) || textures.count(name) ||
         runtimeTextures_.count(name);
}

void Material::SetTexture(std::string_view name, std::string path) {
  if (name == mainTextureName) mainTexture = std::move(path);
  else textures[std::string(name)] = std::move(path);
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
  // The path set for the same name stays in place. A null texture still leaves its key in the map,
  // so HasProperty() goes on answering true for it.
  runtimeTextures_[std::string(name)] = std::move(texture);
}

std::shared_ptr<const Texture> Material::GetRuntimeTexture(std::string_view name) const {
  auto it = runtimeTextures_.find(name);
  return it == runtimeTextures_.end() ? nullptr : it->second;
}

Material ErasingMaterial(std::string texture) {
  Material material;
  material.shader = std::string(kErasingShader);
  material.mainTexture = std::move(texture);
  material.SetVector("_ObjPos", {});
  // A radius of 0 makes ErasingMask::Apply() return the texture unchanged.
  material.SetFloat("_Radius", 0);
  return material;
}

}  // namespace engine
