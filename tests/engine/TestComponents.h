#pragma once
// Components the engine tests build scenes from.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Reflection.h"
#include "engine/core/World.h"

namespace enginetest {

/// Every hook of every Recorder, as "Name.Hook", in the order they ran.
std::vector<std::string>& Events();

/// Records its hooks; `onUpdate` runs inside Update, to act in the middle of a frame.
class Recorder : public engine::Component {
 public:
  std::string label = "R";
  std::function<void(Recorder&)> onUpdate;

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override {
    Note("Update");
    if (onUpdate) onUpdate(*this);
  }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const char* hook) { Events().push_back(label + "." + hook); }
};
ENGINE_REFLECTED(Recorder);

/// Adds a Recorder labelled `label` on a new object.
Recorder& MakeRecorder(engine::World& world, const std::string& label, engine::Transform* parent = nullptr);

enum class Gait { Walk, Run, Crawl };

/// A component with a field of every kind scene files carry, and by-name handlers.
class Mover : public engine::Component {
 public:
  float speed = 1;
  int steps = 0;
  bool flying = false;
  std::string label;
  Gait gait = Gait::Walk;
  engine::Vector3 offset;
  engine::Color tint;
  std::vector<int> checkpoints;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Mover> partner;

  int pings = 0;
  int lastAmount = 0;
  void Ping() { ++pings; }
  void Add(int amount) {
    lastAmount = amount;
    steps += amount;
  }
};
ENGINE_REFLECTED(Mover);

/// A derived component: inherits Mover's fields.
class Runner : public Mover {
 public:
  float stamina = 10;
};
ENGINE_REFLECTED(Runner);

/// A temporary assets folder for template and scene files; the world's resources point at it.
class TempAssets {
 public:
  explicit TempAssets(engine::World& world);
  ~TempAssets();
  TempAssets(const TempAssets&) = delete;
  TempAssets& operator=(const TempAssets&) = delete;

  /// Writes `text` to `relativeFile` ("Minigames/Hammer.json") and returns its full path.
  std::filesystem::path Write(const std::string& relativeFile, const std::string& text) const;
  [[nodiscard]] const std::filesystem::path& root() const { return root_; }

 private:
  std::filesystem::path root_;
};

}  // namespace enginetest

ENGINE_ENUM(enginetest::Gait, Walk, Run, Crawl)
