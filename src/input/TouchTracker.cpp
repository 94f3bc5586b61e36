/*
 * Mirrors the platform's touch list into a map keyed by finger id, so that a finger's rest and
 * move history carries over between frames. Lookups by id read that map, while lookups by index
 * start from the platform's live list. The instance pointer, the map and the setup flag are
 * static, so whichever tracker holds the instance is the one that updates and clears them.
 */
#include "src/input/TouchTracker.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"

TouchTracker* TouchTracker::instance = nullptr;
std::map<int, TouchInfo> TouchTracker::currentTouches;
bool TouchTracker::setup = false;

namespace {

engine::Input& CurrentInput() { return engine::World::Current().Service<engine::Input>(); }

}  // namespace

void TouchTracker::TakeOver(TouchTracker& tracker) {
  setup = true;
  engine::World& world = tracker.world();
  world.KeepAlive(tracker.transform().root().gameObject());
  instance = &tracker;
  currentTouches.clear();
  for (const engine::Touch& t : world.Service<engine::Input>().touches()) currentTouches[t.fingerId] = TouchInfo(t);
}

void TouchTracker::CheckInstance() {
  if (instance) return;
  engine::World& world = engine::World::Current();
  setup = true;  // so that the new tracker's first enable leaves it be
  auto& tracker = world.CreateObject("TouchTracker").AddComponent<TouchTracker>();
  TakeOver(tracker);
}

void TouchTracker::Start() {
  // A surplus tracker removes its own component and leaves the object it sits on.
  if (setup && instance != this) {
    engine::Destroy(*this);
    return;
  }
  if (!setup) TakeOver(*this);
}

void TouchTracker::Update() {
  if (instance != this) return;
  // An Ended record stays readable until the next update, when it is dropped here before new
  // touches are read, so a reused finger id starts a fresh record. Ids are collected first because
  // erasing inside the loop would invalidate its iterator.
  std::vector<int> ended;
  for (const auto& [finger, info] : currentTouches)
    if (info.phase() == engine::TouchPhase::Ended) ended.push_back(finger);
  for (int finger : ended) currentTouches.erase(finger);
  for (const engine::Touch& t : world().Service<engine::Input>().touches()) {
    const auto found = currentTouches.find(t.fingerId);
    if (found != currentTouches.end()) found->second.Update(t);
    else currentTouches.emplace(t.fingerId, TouchInfo(t));
  }
}

void TouchTracker::OnDestroy() {
  // A surplus tracker being destroyed must not wipe the records of the active one.
  if (instance != this) return;
  setup = false;
  instance = nullptr;
  currentTouches.clear();
}

bool TouchTracker::HasTouches(int minAmount) { return CurrentInput().touchCount() >= minAmount; }

std::optional<TouchInfo> TouchTracker::GetTouchByIndex(int index) {
  CheckInstance();
  const engine::Input& input = CurrentInput();
  if (index < 0 || index >= input.touchCount()) return std::nullopt;
  // Index and finger id differ: touch 0 may be finger 3. A finger that landed since the last
  // update has no record yet and gives nullopt.
  return GetTouchByID(input.GetTouch(index).fingerId);
}

std::optional<TouchInfo> TouchTracker::GetTouchByID(int id) {
  CheckInstance();
  const auto found = currentTouches.find(id);
  if (found == currentTouches.end()) return std::nullopt;
  return found->second;
}

float TouchTracker::GetTouchDistance(engine::Vector2 one, engine::Vector2 two) { return (one - two).Magnitude(); }

std::optional<std::pair<engine::Vector2, engine::Vector2>> TouchTracker::Pair(int one, int two, bool id) {
  if (id) {
    const auto a = currentTouches.find(one);
    const auto b = currentTouches.find(two);
    if (a == currentTouches.end() || b == currentTouches.end()) return std::nullopt;
    return std::pair{a->second.position(), b->second.position()};
  }
  const engine::Input& input = CurrentInput();
  const int count = input.touchCount();
  if (one < 0 || one >= count || two < 0 || two >= count) return std::nullopt;
  return std::pair{input.GetTouch(one).position, input.GetTouch(two).position};
}

float TouchTracker::GetTouchDistance(int one, int two, bool id) {
  const auto pair = Pair(one, two, id);
  // A result of 0 can also mean two touches at the same spot.
  return pair ? GetTouchDistance(pair->first, pair->second) : 0;
}

engine::Vector2 TouchTracker::GetTouchCenter(std::span<const engine::Vector2> touches) {
  // Avoids dividing by zero; otherwise (0, 0) and (4, 2) sum to (4, 2) and give (2, 1).
  if (touches.empty()) return {};
  engine::Vector2 sum;
  for (const engine::Vector2& p : touches) sum += p;
  return sum / static_cast<float>(touches.size());
}

engine::Vector2 TouchTracker::GetTouchCenter(int one, int two, bool id) {
  const auto pair = Pair(one, two, id);
  if (!pair) return {};
  const engine::Vector2 both[] = {pair->first, pair->second};
  return GetTouchCenter(both);
}
