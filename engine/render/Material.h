#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Reflection.h"
#include "engine/platform/Texture.h"

namespace engine {

/// How a mesh is coloured: a main colour and texture, and named properties for effects.
struct Material {
  /// kErasingShader hides the texture within "_Radius" of "_ObjPos"; any other name (or none)
  /// draws it as it is.
  std::string shader;
  Color color = Color::White();
  std::string mainTexture;  // resource path, optional
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Vector4, std::less<>> vectors;
  std::map<std::string, std::string, std::less<>> textures;  // resource paths

  void SetFloat(std::string_view name, float value) { floats[std::string(name)] = value; }
  [[nodiscard]] float GetFloat(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value) { vectors[std::string(name)] = value; }
  [[nodiscard]] Vector4 GetVector(std::string_view name) const;
  [[nodiscard]] bool HasProperty(std::string_view name) const;
  /// A texture property by resource path ("_MainTex" sets mainTexture).
  void SetTexture(std::string_view name, std::string path);
  /// A texture made at run time ("_MainTex" is the one drawn).
  void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
  [[nodiscard]] std::shared_ptr<const Texture> GetRuntimeTexture(std::string_view name) const;

 private:
  std::map<std::string, std::shared_ptr<const Texture>, std::less<>> runtimeTextures_;
};
ENGINE_REFLECTED(Material);

/// The built-in shader that hides a mesh's texture within "_Radius" (world units) of the world
/// point "_ObjPos".
inline constexpr std::string_view kErasingShader = "Hidden/EraseWithinRadius";
/// A material with the erasing shader over `texture` (a resource path), erasing nothing yet.
[[nodiscard]] Material ErasingMaterial(std::string texture);

}  // namespace engine

namespace engine {
/// Named properties read as a JSON object {"name": value}.
template <class T>
struct Codec<std::map<std::string, T, std::less<>>> {
  static void Read(std::map<std::string, T, std::less<>>& v, const Json& j, ReadContext& c) {
    if (!j.is_object()) c.Fail("expected an object of named values, found " + JsonKind(j));
    v.clear();
    const std::string field = c.field;
    for (const auto& [key, value] : j.items()) {
      c.field = field + "." + key;
      ReadValue(v[key], value, c);
    }
    c.field = field;
  }
  static Json Write(const std::map<std::string, T, std::less<>>& v) {
    Json out = Json::object();
    for (const auto& [key, value] : v) out[key] = WriteValue(value);
    return out;
  }
};
}  // namespace engine

ENGINE_RECORD_DECLARE(engine::Material)
