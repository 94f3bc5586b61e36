/*
 * Builds object trees from parsed JSON templates and scenes, and writes live objects back out as
 * JSON for inspection. ReadObject recurses through a file, creating objects and components and
 * noting references by path; ResolveReferences fills those in once the whole file has been read,
 * so an object may refer to one listed after it. Building happens between BeginConstruction and
 * EndConstruction, and activation follows only when everything is wired. When a read fails, the
 * objects it had made are discarded and the exception goes on to the caller.
 */
#include "engine/core/SceneFile.h"

#include <map>

#include "engine/core/JsonReader.h"

namespace engine {
namespace {

// ReadObject rejects keys that are not in this list, so a new object key has to be added here as
// well as read there.
const std::initializer_list<std::string_view> objectKeys = {"name", "active", "tag", "position", "rotation", "scale",
                                                            "rect", "components", "children", "template"};
/// Deepest nesting of objects (children and template instances together) that a file may build;
/// each level costs stack in the recursive read.
constexpr int kMaxObjectDepth = 64;

const std::initializer_list<std::string_view> rectKeys = {"anchorMin", "anchorMax", "pivot", "size", "anchoredPosition"};

/// The objects of one file by their path from the file's top, and the references to resolve.
struct FileScope {
  std::string file;
  // Keys start with the top object's name, as in "Hammer/Head". The transparent comparison lets
  // ResolveReferences look up a string_view without making a string.
  std::map<std::string, GameObject*, std::less<>> objects;
  std::vector<PendingReference> references;
};

// Turns a misspelt key into an error that lists the accepted ones, instead of leaving it silently
// unread. The field is set to the offending key first so that the failure points at it.
void CheckKeys(const Json& json, std::initializer_list<std::string_view> allowed, ReadContext& c, std::string_view what) {
  for (const auto& [key, value] : json.items()) {
    bool known = false;
    for (std::string_view k : allowed) known = known || key == k;
    if (!known) {
      std::string list;
      for (std::string_view k : allowed) list += (list.empty() ? "" : ", ") + std::string(k);
      c.field = key;
      c.Fail("unknown " + std::string(what) + " key (known: " + list + ")");
    }
  }
}

void ReadRect(RectLayout& rect, const Json& json, ReadContext& c) {
  if (!json.is_object()) c.Fail("expected an object, found " + JsonKind(json));
  CheckKeys(json, rectKeys, c, "rect");
  // A missing key leaves the current value alone, so a template instance can change its pivot and
  // keep the size its template gave it. The field becomes, for example, "rect.pivot" for error
  // messages.
  auto read = [&](const char* key, Vector2& into) {
    if (!json.contains(key)) return;
    c.field = std::string("rect.") + key;
    ReadValue(into, json[key], c);
  };
  read("anchorMin", rect.anchorMin);
  read("anchorMax", rect.anchorMax);
  read("pivot", rect.pivot);
  read("size", rect.sizeDelta);
  read("anchoredPosition", rect.anchoredPosition);
}

void ReadComponent(GameObject& object, const Json& json, ReadContext& c) {
  if (!json.is_object()) c.Fail("expected a component object, found " + JsonKind(json));
  if (!json.contains("type") || !json["type"].is_string()) c.Fail("component without a \"type\"");
  const std::string typeName = json["type"].get<std::string>();
  const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
  c.field = "type";
  // An entry with no creator, fields, methods or base type tells nothing about the type, so it is
  // reported as unknown. One that has some of these but no creator gets the separate message
  // below.
  if (!type || (!type->create && type->fields.empty() && type->methods.empty() && !type->baseType))
    c.Fail("unknown component type '" + typeName + "'");
  if (!type->create) c.Fail("component type '" + typeName + "' cannot be created from a file");
  Component& component = object.AddComponent(type->create());
  if (json.contains("enabled")) {
    c.field = "enabled";
    bool enabled = true;
    ReadValue(enabled, json["enabled"], c);
    component.SetEnabled(enabled);
  }
  // Set only while the fields are read, then cleared, so that a later error on the same object
  // does not name this component.
  c.component = typeName;
  ReadFields(*type, &component, json, c, {"type", "enabled"});
  c.component.clear();
}

// Declared ahead because the two functions call each other: ReadObject builds nested templates
// through BuildTemplate, which reads their top object through ReadObject.
GameObject& BuildTemplate(World& world, const Template& source, Transform* parent, int depth);

/// Reads one object at nesting level `depth` (1 for a file's top objects).
GameObject& ReadObject(World& world, const Json& json, Transform* parent, FileScope& scope, const std::string& prefix,
                       int depth) {
  // The object's own name is not known yet, so errors up to that point carry the parent's path, or
  // "<top>" for a top object.
  ReadContext c{scope.file, prefix.empty() ? "<top>" : prefix, {}, {}, &scope.references};
  if (depth > kMaxObjectDepth) c.Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
  if (!json.is_object()) c.Fail("expected an object, found " + JsonKind(json));
  std::string name = "GameObject";
  if (json.contains("name")) {
    c.field = "name";
    ReadValue(name, json["name"], c);
    // '/' separates the levels of an object path and '#' starts the component type in a reference,
    // so a name containing either could not be addressed.
    if (name.empty() || name.find('/') != std::string::npos || name.find('#') != std::string::npos)
      c.Fail("object names must be non-empty and free of '/' and '#'");
  }
  const std::string path = prefix.empty() ? name : prefix + "/" + name;
  c.objectPath = path;
  c.field.clear();
  CheckKeys(json, objectKeys, c, "object");
  c.field.clear();

  GameObject* object;
  if (json.contains("template")) {
    std::string templatePath;
    c.field = "template";
    ReadValue(templatePath, json["template"], c);
    // An instance may still override its tag, placement, rect and active state, and may add
    // children.
    if (json.contains("components")) c.Fail("an instance of a template cannot add components");
    std::shared_ptr<const Template> nested;
    // A missing or unreadable template is reported again through the context, so the message also
    // tells which object asked for it.
    try {
      nested = world.Service<Resources>().LoadTemplate(templatePath);
    } catch (const AssetError& e) {
      c.Fail(e.what());
    }
    // An instance at level 3 builds its template's top object at level 4, the same level as
    // children listed beside it. The nested file's references are already resolved when this
    // returns.
    object = &BuildTemplate(world, *nested, parent, depth + 1);
    if (json.contains("name")) object->name = name;
  } else {
    object = &world.CreateObject(name, parent);
  }
  // emplace keeps the first entry, so with two siblings named "Coin" the path reaches the one read
  // first.
  scope.objects.emplace(path, object);

  // These keys apply to new objects and template instances alike; whatever is left out keeps its
  // default or the template's value.
  if (json.contains("tag")) { c.field = "tag"; ReadValue(object->tag, json["tag"], c); }
  if (json.contains("position")) { c.field = "position"; ReadValue(object->transform.localPosition, json["position"], c); }
  if (json.contains("rotation")) { c.field = "rotation"; ReadValue(object->transform.localRotation, json["rotation"], c); }
  if (json.contains("scale")) { c.field = "scale"; ReadValue(object->transform.localScale, json["scale"], c); }
  if (json.contains("rect")) {
    c.field = "rect";
    // Only a missing rect is created. Replacing an existing one would lose the template's values
    // for keys this file does not mention.
    if (!object->transform.rect) object->transform.rect.emplace();
    ReadRect(*object->transform.rect, json["rect"], c);
  }
  if (json.contains("components")) {
    const Json& components = json["components"];
    c.field = "components";
    if (!components.is_array()) c.Fail("expected a list of components, found " + JsonKind(components));
    for (std::size_t i = 0; i < components.size(); ++i) {
      c.field = "components[" + std::to_string(i) + "]";
      ReadComponent(*object, components[i], c);
    }
  }
  // Children of a template instance are addressable through the instance's path as well.
  if (json.contains("template")) {
    std::function<void(GameObject&, const std::string&)> add = [&](GameObject& o, const std::string& at) {
      for (const auto& child : o.transform.children()) {
        const std::string childPath = at + "/" + child->name;
        scope.objects.emplace(childPath, child.get());
        add(*child, childPath);
      }
    };
    // Runs before this file's "children" are read, so it walks only what the template brought. If
    // an added child has the same path as one of those, references reach the template's child.
    add(*object, path);
  }
  if (json.contains("children")) {
    const Json& children = json["children"];
    c.field = "children";
    if (!children.is_array()) c.Fail("expected a list of objects, found " + JsonKind(children));
    for (const auto& child : children) ReadObject(world, child, &object->transform, scope, path, depth + 1);
  }
  if (json.contains("active")) {
    c.field = "active";
    bool active = true;
    ReadValue(active, json["active"], c);
    object->SetActive(active);
  }
  return *object;
}

// Reports the error at the place where the reference was written, which was recorded during the
// read, and not at the object it points to.
[[noreturn]] void FailReference(const FileScope& scope, PendingReference& ref, const std::string& what) {
  ref.place.file = scope.file;
  ref.place.Fail(what);
}

void ResolveReferences(FileScope& scope) {
  for (auto& ref : scope.references) {
    const std::string_view path = ref.path;
    // "Boss/Head#Collider" splits into the object "Boss/Head" and the type "Collider". Without a
    // '#', find gives npos, substr takes the whole text as the path, and the type stays empty.
    const auto hash = path.find('#');
    const std::string_view objectPath = path.substr(0, hash);
    const std::string_view componentType = hash == std::string_view::npos ? std::string_view{} : path.substr(hash + 1);
    auto found = scope.objects.find(objectPath);
    if (found == scope.objects.end()) FailReference(scope, ref, "no object at '" + std::string(objectPath) + "' in this file");
    // When the reference names no type, the message falls back on the type the field wanted.
    if (!ref.assign(*found->second, componentType))
      FailReference(scope, ref, "object '" + std::string(objectPath) + "' has no " +
                                    (componentType.empty() ? ref.wanted : std::string(componentType) + " that is a " + ref.wanted));
  }
}

// Builds a template's tree without bringing it up; the outermost caller activates.
// A nested template counts as one more level, so a template that contains itself ends at the cap.
GameObject& BuildTemplate(World& world, const Template& source, Transform* parent, int depth) {
  // Each template gets a scope of its own: its references see only objects of its own tree, never
  // those of the file that uses it, and its errors name its own file.
  FileScope scope{source.file, {}, {}};
  GameObject& root = ReadObject(world, source.root, parent, scope, "", depth);
  ResolveReferences(scope);
  return root;
}

/// Removes the objects a failed read left after the first `keep` children of `parent` (or roots);
/// none of them has been brought up.
void DiscardAfter(World& world, Transform* parent, std::size_t keep) {
  // Counted afresh on each turn, since the loop relies on DiscardUnbuilt taking the last object
  // off this list.
  auto count = [&] { return parent ? static_cast<std::size_t>(parent->childCount()) : world.roots().size(); };
  while (count() > keep) {
    GameObject& last = parent ? parent->GetChild(static_cast<int>(count() - 1)).gameObject() : *world.roots().back();
    world.DiscardUnbuilt(last);
  }
}

}  // namespace

GameObject& Instantiate(World& world, const Template& source, Transform* parent) {
  // Also the index of the object about to be added: under a parent with 3 children, the new one is
  // found at index 3.
  const std::size_t before = parent ? static_cast<std::size_t>(parent->childCount()) : world.roots().size();
  world.BeginConstruction();
  try {
    BuildTemplate(world, source, parent, 1);
  } catch (...) {
    // Discarding comes before EndConstruction, so the half-built objects are gone by the time
    // construction closes.
    DiscardAfter(world, parent, before);
    world.EndConstruction();
    throw;
  }
  world.EndConstruction();
  GameObject& root = parent ? parent->GetChild(static_cast<int>(before)).gameObject() : *world.roots()[before];
  world.ActivateTree(root);
  return root;
}

namespace {

// Returns the scene's top objects built and wired but not activated. The shape of the file is
// checked before construction begins, so those failures have nothing to undo. All top objects
// share one scope, which lets references cross from one tree to another.
std::vector<GameObject*> BuildScene(World& world, const Json& scene, const std::string& file) {
  ReadContext c{file, {}, {}, {}, nullptr};
  if (!scene.is_object() || !scene.contains("objects") || !scene["objects"].is_array())
    c.Fail("a scene file is an object with a list \"objects\"");
  for (const auto& [key, value] : scene.items())
    if (key != "objects") { c.field = key; c.Fail("unknown scene key"); }
  const std::size_t before = world.roots().size();
  world.BeginConstruction();
  FileScope scope{file, {}, {}};
  std::vector<GameObject*> roots;
  try {
    for (const auto& object : scene["objects"]) roots.push_back(&ReadObject(world, object, nullptr, scope, "", 1));
    ResolveReferences(scope);
  } catch (...) {
    DiscardAfter(world, nullptr, before);
    world.EndConstruction();
    throw;
  }
  world.EndConstruction();
  return roots;
}

}  // namespace

std::vector<GameObject*> InstantiateScene(World& world, const Json& scene, const std::string& file) {
  std::vector<GameObject*> roots = BuildScene(world, scene, file);
  // Starts only after the whole scene is built, so no object is activated while another still has
  // unresolved references.
  for (GameObject* root : roots) world.ActivateTree(*root);
  return roots;
}

// Leaves activation to the caller, who must pass each returned root to ActivateTree, as
// LoadSceneFile does.
std::vector<GameObject*> BuildSceneFile(World& world, const std::string& resourcePath) {
  auto& resources = world.Service<Resources>();
  const auto file = resources.Locate(resourcePath, {".json"});
  if (file.empty()) throw AssetError("missing scene '" + resourcePath + "' under " + resources.root.string());
  const auto text = resources.LoadText(resourcePath);
  // Drops the text from the cache, since it is needed only for this parse; the local pointer keeps
  // it alive until the function ends.
  resources.Release(resourcePath);
  const Result<nlohmann::json> read = ReadJson(text->text, kMaxFileJsonDepth);
  // ReadJson returns bad input as a value; here it becomes an exception that names the file, like
  // the other failures of a scene load.
  if (!read.ok()) throw SceneError(file.string() + ": not valid JSON: " + read.error());
  return BuildScene(world, *read, file.string());
}

std::vector<GameObject*> LoadSceneFile(World& world, const std::string& resourcePath) {
  std::vector<GameObject*> roots = BuildSceneFile(world, resourcePath);
  for (GameObject* root : roots) world.ActivateTree(*root);
  return roots;
}

Json DumpComponent(const Component& component) {
  Json out = WriteFields(component.Type(), &component);
  // Written after the fields, so these two win over a field of the same name. They are the keys
  // ReadComponent looks for.
  out["type"] = component.Type().name;
  out["enabled"] = component.enabled();
  return out;
}

// Describes a single object: children appear by name only, without recursion. The result is for
// inspection and cannot be loaded again, because keys such as "path" and "worldPosition" are not
// among objectKeys.
Json DumpObject(const GameObject& object) {
  const Transform& t = object.transform;
  Json out = {{"name", object.name},
              {"path", object.Path()},
              {"tag", object.tag},
              {"active", object.activeSelf()},
              {"activeInHierarchy", object.ActiveInHierarchy()},
              {"position", WriteValue(t.localPosition)},
              {"worldPosition", WriteValue(t.position())},
              {"rotation", WriteValue(t.localRotation)},
              {"scale", WriteValue(t.localScale)}};
  // Present only for objects that have a rect, under the same key names that ReadRect accepts.
  if (t.rect)
    out["rect"] = {{"anchorMin", WriteValue(t.rect->anchorMin)},
                   {"anchorMax", WriteValue(t.rect->anchorMax)},
                   {"pivot", WriteValue(t.rect->pivot)},
                   {"size", WriteValue(t.rect->sizeDelta)},
                   {"anchoredPosition", WriteValue(t.rect->anchoredPosition)}};
  Json components = Json::array();
  for (const auto& c : object.components()) components.push_back(DumpComponent(*c));
  out["components"] = components;
  Json children = Json::array();
  for (const auto& child : t.children()) children.push_back(child->name);
  out["children"] = children;
  return out;
}

}  // namespace engine
