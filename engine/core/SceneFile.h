#pragma once
// Scene and template files: one JSON format for a tree of objects with their transforms and
// components. A template is one object (with children); a scene is {"objects": [ ... ]}.
//
//   {
//     "name": "StartPanel", "active": true,
//     "position": [0, 0, 0], "rotation": [0, 0, 90], "scale": [1, 1, 1],
//     "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "pivot": [0.5, 0.5],
//              "size": [0, 0], "anchoredPosition": [0, 0]},
//     "components": [{"type": "GamePanel", "enabled": true, "imagePath": "Images/Start",
//                     "button": "StartPanel/StartButton#Button"}],
//     "children": [ ... ],
//     "template": "Prefabs/Star"      // this object is an instance of another template
//   }
//
// References name an object by its path from the top of the file ("StartPanel/StartButton"),
// with "#Type" to pick a component. Errors name the file, the object path and the field.
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"

namespace engine {

/// Creates the template's objects under `parent` (a root when null) and brings them up.
GameObject& Instantiate(World& world, const Template& source, Transform* parent = nullptr);
/// Creates every object of a scene document; throws SceneError naming what is wrong.
std::vector<GameObject*> InstantiateScene(World& world, const Json& scene, const std::string& file);
/// Loads the scene at a resource path ("Scenes/Game") into the world.
std::vector<GameObject*> LoadSceneFile(World& world, const std::string& resourcePath);
/// Reads and builds a scene's objects without bringing them up (World::ActivateTree does that);
/// on an error nothing is left behind. For replacing a scene only once the new one is known good.
std::vector<GameObject*> BuildSceneFile(World& world, const std::string& resourcePath);

/// One component's type, enabled flag and reflected fields.
[[nodiscard]] Json DumpComponent(const Component& component);
/// An object's name, path, activity, transform and components (children by name only).
[[nodiscard]] Json DumpObject(const GameObject& object);

}  // namespace engine
