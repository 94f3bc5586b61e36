/*
 * Gives the engine tests one shared event log, a way to place labelled recorders in a world, a
 * temporary assets folder and the field descriptions of the test components. Recorders append to
 * the log as their hooks run. A TempAssets object points the world's Resources at its folder, so
 * it must exist before a test loads what it wrote.
 */
#include "tests/engine/TestComponents.h"

#include <stdlib.h>

#include <fstream>
#include <stdexcept>

#include "engine/core/Resources.h"

namespace enginetest {

std::vector<std::string>& Events() {
  // Built on first use and kept for the whole program, so entries from earlier tests remain until
  // someone clears them.
  static std::vector<std::string> events;
  return events;
}

Recorder& MakeRecorder(engine::World& world, const std::string& label, engine::Transform* parent) {
  engine::GameObject& object = world.CreateObject(label, parent);
  // Labelled before it is added, so that a hook run during the adding already logs under the right
  // name.
  auto recorder = std::make_unique<Recorder>();
  recorder->label = label;
  return static_cast<Recorder&>(object.AddComponent(std::move(recorder)));
}

TempAssets::TempAssets(engine::World& world) {
  std::string pattern = (std::filesystem::temp_directory_path() / "bt-assets-XXXXXX").string();
  // mkdtemp replaces the six X's in place, which is why the pattern is a mutable string and holds
  // the real folder name afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temporary assets folder");
  root_ = pattern;
  world.Service<engine::Resources>().root = root_;
}

TempAssets::~TempAssets() {
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(root_, ec);
}

std::filesystem::path TempAssets::Write(const std::string& relativeFile, const std::string& text) const {
  const std::filesystem::path file = root_ / relativeFile;
  std::filesystem::create_directories(file.parent_path());
  // The temporary stream closes at the end of this statement, so the text is written out before
  // the path is returned.
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

ENGINE_COMPONENT_NAMED(Recorder, "Recorder", nullptr) { type.Field("label", &Recorder::label); }

ENGINE_COMPONENT(Mover) {
  type.Field("speed", &Mover::speed);
  type.Field("steps", &Mover::steps);
  type.Field("flying", &Mover::flying);
  type.Field("label", &Mover::label);
  type.Field("gait", &Mover::gait);
  type.Field("offset", &Mover::offset);
  type.Field("tint", &Mover::tint);
  type.Field("checkpoints", &Mover::checkpoints);
  type.Field("target", &Mover::target);
  type.Field("partner", &Mover::partner);
  type.Method("Ping", &Mover::Ping);
  type.Method("Add", &Mover::Add);
}

ENGINE_COMPONENT_DERIVED(Runner, Mover) { type.Field("stamina", &Runner::stamina); }

// This program's own types, beside the game's that its main registers.
[[maybe_unused]] const bool typesRegistered =
    (engine::Register<Recorder>(), engine::Register<Mover>(), engine::Register<Runner>(), true);

}  // namespace enginetest
