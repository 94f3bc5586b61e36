/*
 * Creates state behaviours from JSON and writes them back. Read needs two entries under the same
 * name, a maker in the factory map and a TypeInfo in the TypeRegistry; the first makes the object,
 * the second fills its fields. Write goes the other way, from the object's dynamic type to its
 * registered name.
 */
#include "engine/animation/StateMachineBehaviour.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>>& Factories() {
  // Built on first use, because registrations run from static initialisers in other source files,
  // whose order is not fixed.
  static std::map<std::string, std::function<std::unique_ptr<StateMachineBehaviour>()>, std::less<>> factories;
  return factories;
}

}  // namespace

void RegisterStateBehaviourFactory(std::string name, std::function<std::unique_ptr<StateMachineBehaviour>()> make) {
  // Registering a name again replaces its maker.
  Factories()[std::move(name)] = std::move(make);
}

void Codec<std::shared_ptr<StateMachineBehaviour>>::Read(std::shared_ptr<StateMachineBehaviour>& behaviour,
                                                          const Json& json, ReadContext& context) {
  if (!json.is_object() || !json.contains("type") || !json["type"].is_string())
    context.Fail("a state behaviour is an object with a \"type\", found " + JsonKind(json));
  const std::string name = json["type"].get<std::string>();
  const auto factory = Factories().find(name);
  const TypeInfo* type = TypeRegistry::Instance().Find(name);
  if (factory == Factories().end() || !type) {
    std::string known;
    for (const auto& [n, make] : Factories()) known += (known.empty() ? "" : ", ") + n;
    context.Fail("unknown state behaviour \"" + name + "\" (known: " + (known.empty() ? "none" : known) + ")");
  }
  auto made = factory->second();
  // Kept so that the caller's field name is back in place after the nested read.
  const std::string field = context.field;
  // Reflected fields are addressed from the most derived object.
  ReadFields(*type, dynamic_cast<void*>(made.get()), json, context, {"type"});
  context.field = field;
  behaviour = std::move(made);
}

Json Codec<std::shared_ptr<StateMachineBehaviour>>::Write(const std::shared_ptr<StateMachineBehaviour>& behaviour) {
  if (!behaviour) return nullptr;
  const StateMachineBehaviour& object = *behaviour;
  const TypeInfo* type = TypeRegistry::Instance().Find(typeid(object));
  // With no registered type there are no fields to list, so only the typeid name is written.
  if (!type) return Json{{"type", typeid(object).name()}};
  Json out = WriteFields(*type, dynamic_cast<const void*>(&object));
  out["type"] = type->name;
  return out;
}

}  // namespace engine
