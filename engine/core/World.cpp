#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneFile.h"

namespace engine {
namespace {

World* currentWorld = nullptr;

// Every live world, oldest first. Worlds may end in any order; the newest live one is current.
// Never torn down, so a world that outlives the other statics can still leave it.
std::vector<World*>& LiveWorlds() {
  static auto* worlds = new std::vector<World*>();
  return *worlds;
}

template <class F>
void ForEachInTree(GameObject& object, const F& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.transform.children().size(); ++i) ForEachInTree(*object.transform.children()[i], visit);
}

std::string DescribeFailure(const std::exception_ptr& failure) {
  try {
    std::rethrow_exception(failure);
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown error";
  }
}

// Time() reads the clock straight from here: read by behaviours every frame, it should not pay
// for a call through World::Current.
World& CurrentWorld() {
  if (!currentWorld) throw std::logic_error("engine::World::Current() used while no engine::World exists");
  return *currentWorld;
}

}  // namespace

Clock& Time() { return CurrentWorld().clock; }

void Destroy(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) go->world().Destroy(object);
  else if (auto* c = dynamic_cast<Component*>(&object)) c->world().Destroy(object);
  else Log::Error("Only scene objects and components can be destroyed");
}

World::World() {
  LiveWorlds().push_back(this);
  currentWorld = this;
}

World::~World() {
  // The hooks of this world's teardown see it as current, even when a newer world is alive.
  currentWorld = this;
  while (!roots_.empty()) DestroyNow(*roots_.back());
  for (std::uint32_t i = 0; i < routines_.size(); ++i)
    if (routines_[i]->alive && !routines_[i]->executing) FreeRoutine(i);
  while (!services_.empty()) services_.pop_back();
  auto& live = LiveWorlds();
  live.erase(std::find(live.begin(), live.end(), this));
  currentWorld = live.empty() ? nullptr : live.back();
}

World& World::Current() { return CurrentWorld(); }

bool World::HasCurrent() { return currentWorld != nullptr; }

GameObject& World::CreateObject(std::string name, Transform* parent) {
  auto object = std::make_unique<GameObject>(*this, std::move(name));
  GameObject& created = *object;
  if (parent) {
    parent->Attach(std::move(object), parent->childCount());
    if (parent->gameObject().destroying_) created.destroying_ = true;
  } else {
    roots_.push_back(std::move(object));
  }
  return created;
}

void World::Destroy(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    if (go->destroying_) return;
    ForEachInTree(*go, [](GameObject& o) {
      o.destroying_ = true;
      for (auto& c : o.components_) c->destroying_ = true;
    });
    destroyQueue_.emplace_back(go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c->destroying_) return;
    c->destroying_ = true;
    destroyQueue_.emplace_back(c);
  } else {
    Log::Error("Only scene objects and components can be destroyed");
  }
}

void World::KeepAlive(GameObject& object) {
  Transform& root = object.transform.root();
  root.gameObject().keepAlive_ = true;
}

GameObject* World::FindObject(std::string_view path) const {
  if (path.empty() || path.front() != '/') return nullptr;
  path.remove_prefix(1);
  const auto slash = path.find('/');
  const std::string_view rootName = path.substr(0, slash);
  for (const auto& root : roots_) {
    if (root->name != rootName) continue;
    if (slash == std::string_view::npos) return root.get();
    if (Transform* found = root->transform.Find(path.substr(slash + 1))) return &found->gameObject();
  }
  return nullptr;
}

// ---- Lifecycle ------------------------------------------------------------------------------

void World::ActivateComponent(Component& c) {
  if (c.destroying_) return;
  if (!c.awoken_) {
    c.awoken_ = true;
    c.Awake();
    if (c.destroying_ || !c.owner_->ActiveInHierarchy()) return;
  }
  if (c.enabled_ && !c.onEnableCalled_) {
    c.onEnableCalled_ = true;
    c.updateSlot_ = static_cast<int>(updateList_.size());
    updateList_.push_back(&c);
    if (c.started_) hookArrivals_.emplace_back(&c);  // enabled again: back into the hooks' lists
    else QueueStart(c);
    c.OnEnable();
  }
}

void World::DeactivateComponent(Component& c) {
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  if (c.updateSlot_ >= 0) {
    updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    ++updateHoles_;
  }
  DropFromHookLists(c);
  c.OnDisable();
}

void World::OnHierarchyActiveChanged(GameObject& object, bool nowActive) {
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& c = *object.components_[i];
    if (nowActive) {
      if (!object.ActiveInHierarchy()) return;  // a hook switched it off again
      ActivateComponent(c);
    } else {
      DeactivateComponent(c);
      if (c.routineCount_ > 0) StopRoutines(c, {}, true);
    }
  }
  for (std::size_t i = 0; i < object.transform.children_.size(); ++i) {
    GameObject& child = *object.transform.children_[i];
    if (child.activeSelf_) OnHierarchyActiveChanged(child, nowActive);
  }
}

void World::ActivateTree(GameObject& root) {
  if (root.ActiveInHierarchy()) OnHierarchyActiveChanged(root, true);
}

void World::DiscardUnbuilt(GameObject& object) { std::unique_ptr<GameObject> gone = object.transform.Detach(); }

void World::QueueStart(Component& c) { startQueue_.emplace_back(&c); }

// ---- Routines -------------------------------------------------------------------------------

RoutineHandle World::StartRoutine(Component& owner, std::string_view name, Routine routine) {
  if (!routine.Valid()) return {};
  if (owner.destroying_ || !owner.owner_->ActiveInHierarchy()) {
    Log::Error("Routine not started: " + owner.owner_->Path() + " is inactive or being destroyed");
    return {};
  }
  std::uint32_t index;
  if (freeRoutines_.empty()) {
    index = static_cast<std::uint32_t>(routines_.size());
    routines_.push_back(std::make_unique<RoutineSlot>());
  } else {
    index = freeRoutines_.back();
    freeRoutines_.pop_back();
  }
  RoutineSlot& slot = *routines_[index];
  slot.routine = std::move(routine);
  slot.owner = &owner;
  slot.name.assign(name);
  slot.alive = true;
  ++slot.generation;
  ++owner.routineCount_;
  ++liveRoutines_;
  const RoutineHandle handle{index, slot.generation};
  slot.executing = true;
  slot.routine.Begin(slot.state);
  slot.executing = false;
  if (slot.routine.Done() || !slot.alive) FreeRoutine(index);
  else ScheduleRoutine(index);
  return handle;
}

void World::ResumeRoutine(std::uint32_t index) {
  RoutineSlot& slot = *routines_[index];
  slot.executing = true;
  Routine::Resume(slot.state);
  slot.executing = false;
  if (slot.routine.Done() || !slot.alive) FreeRoutine(index);
  else ScheduleRoutine(index);
}

namespace {
/// Heap order for TimedWait queues: the earliest reading on top, then the lowest index.
struct DueLater {
  template <class W>
  bool operator()(const W& a, const W& b) const { return a.until > b.until || (a.until == b.until && a.index > b.index); }
};
}  // namespace

void World::ScheduleRoutine(std::uint32_t index) {
  RoutineSlot& slot = *routines_[index];
  ++slot.serial;
  const WaitRequest& wait = slot.state.wait;
  if (wait.kind == WaitKind::ScaledTime || wait.kind == WaitKind::RealTime) {
    slot.polled = false;  // a stale entry in polledRoutines_ is dropped on the next pass
    auto& queue = wait.kind == WaitKind::ScaledTime ? scaledWaits_ : realWaits_;
    queue.push_back({wait.until, index, slot.serial});
    std::push_heap(queue.begin(), queue.end(), DueLater{});
  } else if (!slot.polled) {
    slot.polled = true;
    polledRoutines_.push_back(index);
  }
}

void World::TakeDue(std::vector<TimedWait>& queue, double now) {
  while (!queue.empty() && queue.front().until <= now) {
    const TimedWait due = queue.front();
    std::pop_heap(queue.begin(), queue.end(), DueLater{});
    queue.pop_back();
    if (routines_[due.index]->serial == due.serial) dueRoutines_.push_back(due.index);
  }
}

void World::FreeRoutine(std::uint32_t index) {
  RoutineSlot& slot = *routines_[index];
  if (slot.owner == nullptr) return;
  if (slot.routine.Done()) {
    if (auto failure = slot.routine.Failure())
      Log::Error("Routine" + (slot.name.empty() ? std::string() : " '" + slot.name + "'") + " on " +
                 slot.owner->owner_->Path() + " failed: " + DescribeFailure(failure));
  }
  Component* owner = slot.owner;
  slot.owner = nullptr;
  slot.alive = false;
  slot.polled = false;
  ++slot.serial;
  slot.name.clear();
  --owner->routineCount_;
  --liveRoutines_;
  freeRoutines_.push_back(index);
  Routine finished = std::move(slot.routine);  // its frame goes last, when nothing points at the slot
}

void World::StopRoutine(RoutineHandle handle) {
  if (!IsRoutineRunning(handle)) return;
  RoutineSlot& slot = *routines_[handle.index];
  slot.alive = false;
  if (!slot.executing) FreeRoutine(handle.index);
}

void World::StopRoutines(const Component& owner, std::string_view name, bool all) {
  for (std::uint32_t i = 0; i < routines_.size(); ++i) {
    RoutineSlot& slot = *routines_[i];
    if (slot.owner != &owner || !slot.alive || (!all && slot.name != name)) continue;
    slot.alive = false;
    if (!slot.executing) FreeRoutine(i);
  }
}

bool World::IsRoutineRunning(RoutineHandle handle) const {
  if (!handle.IsSet() || handle.index >= routines_.size()) return false;
  const RoutineSlot& slot = *routines_[handle.index];
  return slot.alive && slot.generation == handle.generation;
}

int World::RoutineCount() const { return liveRoutines_; }

bool World::WaitSatisfied(const WaitRequest& wait, bool physicsStep) const {
  if (physicsStep) return wait.kind == WaitKind::PhysicsStep && clock.physicsStepCount > wait.sinceStep;
  const bool laterFrame = clock.frameCount > wait.sinceFrame;
  switch (wait.kind) {
    case WaitKind::None: return true;
    case WaitKind::Frame: return laterFrame;
    case WaitKind::ScaledTime: return laterFrame && clock.time >= wait.until;
    case WaitKind::RealTime: return laterFrame && clock.unscaledTime >= wait.until;
    case WaitKind::PhysicsStep: return false;
    case WaitKind::Condition: return laterFrame && wait.condition(wait.conditionContext);
    case WaitKind::Routine: return laterFrame && !IsRoutineRunning(wait.routine);
  }
  return false;
}

void World::ResumeRoutines(bool physicsStep) {
  // The candidates are the polled routines and the timed ones now due; they resume in index
  // order, each checked when its turn comes, as a scan of every routine would do.
  std::size_t kept = 0;
  for (const std::uint32_t index : polledRoutines_)
    if (routines_[index]->polled) polledRoutines_[kept++] = index;
  polledRoutines_.resize(kept);
  std::sort(polledRoutines_.begin(), polledRoutines_.end());
  polledRoutines_.erase(std::unique(polledRoutines_.begin(), polledRoutines_.end()), polledRoutines_.end());
  dueRoutines_.assign(polledRoutines_.begin(), polledRoutines_.end());
  if (!physicsStep) {
    TakeDue(scaledWaits_, clock.time);
    TakeDue(realWaits_, clock.unscaledTime);
    std::sort(dueRoutines_.begin(), dueRoutines_.end());
    dueRoutines_.erase(std::unique(dueRoutines_.begin(), dueRoutines_.end()), dueRoutines_.end());
  }
  for (std::size_t k = 0; k < dueRoutines_.size(); ++k) {
    const std::uint32_t i = dueRoutines_[k];
    RoutineSlot& slot = *routines_[i];
    if (!slot.alive) continue;
    if (!slot.executing && !slot.owner->destroying_ && WaitSatisfied(slot.state.wait, physicsStep)) {
      ResumeRoutine(i);
    } else if (!slot.polled) {
      // Due but not yet resumable (its wait began this frame): back into its queue, unchanged.
      auto& queue = slot.state.wait.kind == WaitKind::ScaledTime ? scaledWaits_ : realWaits_;
      queue.push_back({slot.state.wait.until, i, slot.serial});
      std::push_heap(queue.begin(), queue.end(), DueLater{});
    }
  }
}

// ---- Frame ----------------------------------------------------------------------------------

void World::Step(float unscaledSeconds) {
  clock.unscaledDeltaTime = unscaledSeconds;
  clock.deltaTime = std::min(unscaledSeconds, clock.maximumDeltaTime) * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.unscaledTime += unscaledSeconds;
  ++clock.frameCount;

  for (std::size_t i = 0; i < asyncSources_.size(); ++i) asyncSources_[i]->Poll();
  RunSystems(FramePhase::FrameStart);

  const std::size_t starting = startQueue_.size();
  for (std::size_t i = 0; i < starting; ++i) {
    Component* c = startQueue_[i].Get();
    if (c && !c->started_ && c->onEnableCalled_ && !c->destroying_) {
      c->started_ = true;
      hookArrivals_.emplace_back(c);
      c->Start();
    }
  }
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(starting));

  RunPhysicsSteps();
  RunSystems(FramePhase::BeforeUpdate);
  RunUpdates(&Component::Update, UpdateHook);
  ResumeRoutines(false);
  RunUpdates(&Component::LateUpdate, LateUpdateHook);
  RunSystems(FramePhase::LateUpdate);
  RunSystems(FramePhase::Render);
  EndFrame();
}

namespace {
constexpr std::size_t HookIndex(std::uint8_t hookBit) {
  return hookBit == FixedUpdateHook ? 0 : hookBit == UpdateHook ? 1 : 2;
}
constexpr std::uint8_t hookBits[] = {FixedUpdateHook, UpdateHook, LateUpdateHook};
}  // namespace

void World::RunUpdates(void (Component::*hook)(), std::uint8_t hookBit) {
  if (!hookListsStale_ && !hookArrivals_.empty()) AppendHookArrivals();
  // Holes are closed by a rebuild once they are a quarter of a list, so that a component that
  // comes and goes every frame costs a little each time, not a walk over every component.
  for (std::size_t h = 0; h < hookLists_.size(); ++h)
    if (hookHoles_[h] * 4 > hookLists_[h].size()) hookListsStale_ = true;
  if (hookListsStale_) RebuildHookLists();
  const std::size_t h = HookIndex(hookBit);
  // Components started or enabled during the loop wait for the next one, as in updateList_: the
  // stretches cover the list as it stood when the loop began, and the list never grows mid-loop.
  Component* const* entries = hookLists_[h].data();
  const std::vector<HookRun>& runs = hookRuns_[h];
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const HookRun run = runs[r];
    if (run.batch) run.batch(*this, entries + run.begin, run.end - run.begin);
    else RunOneByOne(hook, entries + run.begin, run.end - run.begin);
  }
}

void World::RunOneByOne(void (Component::*hook)(), Component* const* entries, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = entries[i];
    if (c && !c->destroying_) (c->*hook)();
  }
}

namespace {
/// Whether a component of `type` belongs in the list of hook `h`.
bool RunsHook(const TypeInfo& type, bool started, bool destroying, std::size_t h) {
  return started && !destroying && !(type.unusedHooks & hookBits[h]);
}
}  // namespace

void World::RebuildHookLists() {
  hookListsStale_ = false;
  hookArrivals_.clear();
  for (std::size_t h = 0; h < hookLists_.size(); ++h) {
    hookLists_[h].clear();
    hookRuns_[h].clear();
    hookTails_[h] = -1;
    hookHoles_[h] = 0;
  }
  for (Component* c : updateList_) {
    if (!c) continue;
    for (std::size_t h = 0; h < hookLists_.size(); ++h) {
      if (RunsHook(*c->type_, c->started_, c->destroying_, h)) AppendToHookList(h, *c);
      else c->hookSlots_[h] = -1;
    }
  }
}

void World::AppendToHookList(std::size_t h, Component& c) {
  std::vector<Component*>& list = hookLists_[h];
  c.hookSlots_[h] = static_cast<int>(list.size());
  list.push_back(&c);
  hookTails_[h] = c.updateSlot_;
  const std::size_t i = list.size() - 1;
  const UpdateBatch batch = hookBits[h] == UpdateHook ? c.BatchedUpdate() : nullptr;
  std::vector<HookRun>& runs = hookRuns_[h];
  if (runs.empty() || runs.back().batch != batch) runs.push_back({i, i + 1, batch});
  else runs.back().end = i + 1;
}

void World::AppendHookArrivals() {
  for (const Ref<Component>& arrival : hookArrivals_) {
    Component* c = arrival.Get();
    if (!c || !c->started_ || c->destroying_ || !c->onEnableCalled_ || c->updateSlot_ < 0) continue;
    bool listed = false;
    for (std::size_t h = 0; h < hookLists_.size(); ++h) listed = listed || ListedIn(h, *c);
    if (listed) continue;  // enabled, disabled and enabled again since: it is there already
    for (std::size_t h = 0; h < hookLists_.size(); ++h) {
      if (RunsHook(*c->type_, true, false, h) && c->updateSlot_ <= hookTails_[h]) {
        hookListsStale_ = true;  // it belongs before a listed component: only a rebuild keeps the order
        return;
      }
    }
    for (std::size_t h = 0; h < hookLists_.size(); ++h) {
      if (RunsHook(*c->type_, true, false, h)) AppendToHookList(h, *c);
      else c->hookSlots_[h] = -1;
    }
  }
  hookArrivals_.clear();
}

bool World::ListedIn(std::size_t h, const Component& c) const {
  const int slot = c.hookSlots_[h];
  return slot >= 0 && static_cast<std::size_t>(slot) < hookLists_[h].size() && hookLists_[h][static_cast<std::size_t>(slot)] == &c;
}

void World::DropFromHookLists(Component& c) {
  for (std::size_t h = 0; h < hookLists_.size(); ++h) {
    if (ListedIn(h, c)) {
      hookLists_[h][static_cast<std::size_t>(c.hookSlots_[h])] = nullptr;
      ++hookHoles_[h];
    }
    c.hookSlots_[h] = -1;
  }
}

void World::RunPhysicsSteps() {
  const double step = clock.fixedDeltaTime;
  if (step <= 0) return;
  int budget = static_cast<int>(clock.maximumDeltaTime / clock.fixedDeltaTime) + 2;
  while (clock.fixedTime + step <= clock.time + 1e-9) {
    if (budget-- == 0) {  // far behind (a huge time scale): drop the backlog rather than stall
      clock.fixedTime = clock.time;
      break;
    }
    clock.fixedTime += step;
    ++clock.physicsStepCount;
    RunUpdates(&Component::FixedUpdate, FixedUpdateHook);
    RunSystems(FramePhase::Physics);
    ResumeRoutines(true);
  }
}

void World::RunSystems(FramePhase phase) {
  for (std::size_t i = 0; i < systems_.size(); ++i)
    if (systems_[i].phase == phase && systems_[i].run) systems_[i].run();
}

int World::AddSystem(FramePhase phase, std::function<void()> system) {
  systems_.push_back({nextSystemId_, phase, std::move(system)});
  return nextSystemId_++;
}

void World::RemoveSystem(int id) {
  systems_.erase(std::remove_if(systems_.begin(), systems_.end(), [id](const System& s) { return s.id == id; }),
                 systems_.end());
}

void World::EndFrame() {
  std::vector<Ref<Object>> batch;
  while (!destroyQueue_.empty()) {
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      Object* object = ref.Get();
      if (auto* go = dynamic_cast<GameObject*>(object)) DestroyNow(*go);
      else if (auto* c = dynamic_cast<Component*>(object)) DestroyNow(*c);
    }
    batch.clear();
  }
  if (sceneLoadPending_) {
    sceneLoadPending_ = false;
    SwitchScene(pendingScene_);
  }
  // Closed once they are a quarter of the list: closing renumbers every component after a hole.
  if (updateHoles_ > 0 && static_cast<std::size_t>(updateHoles_) * 4 > updateList_.size()) {
    std::size_t kept = 0;
    for (Component* c : updateList_) {
      if (!c) continue;
      c->updateSlot_ = static_cast<int>(kept);
      updateList_[kept++] = c;
    }
    updateList_.resize(kept);
    updateHoles_ = 0;
    hookListsStale_ = true;
  }
}

void World::DestroyNow(GameObject& object) {
  ForEachInTree(object, [](GameObject& o) {
    o.destroying_ = true;
    for (auto& c : o.components_) c->destroying_ = true;
  });
  if (object.ActiveInHierarchy())
    ForEachInTree(object, [this](GameObject& o) {
      for (auto& c : o.components_) DeactivateComponent(*c);
    });
  ForEachInTree(object, [this](GameObject& o) {
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
      Component& c = *o.components_[i];
      if (c.awoken_) c.OnDestroy();
      if (c.routineCount_ > 0) StopRoutines(c, {}, true);
      DeactivateComponent(c);  // a component added by a hook during teardown
    }
  });
  std::unique_ptr<GameObject> gone = object.transform.Detach();
}

void World::DestroyNow(Component& component) {
  DeactivateComponent(component);
  if (component.awoken_) component.OnDestroy();
  if (component.routineCount_ > 0) StopRoutines(component, {}, true);
  auto& list = component.owner_->components_;
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& c) { return c.get() == &component; });
  if (it == list.end()) return;
  std::unique_ptr<Component> gone = std::move(*it);
  list.erase(it);
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject& root) {
  // From the back: a world tears its roots down newest first.
  auto it = std::find_if(roots_.rbegin(), roots_.rend(), [&](const auto& r) { return r.get() == &root; });
  if (it == roots_.rend()) return nullptr;
  std::unique_ptr<GameObject> taken = std::move(*it);
  roots_.erase(std::next(it).base());
  return taken;
}

void World::LoadScene(std::string resourcePath) {
  pendingScene_ = std::move(resourcePath);
  sceneLoadPending_ = true;
}

void World::SwitchScene(const std::string& resourcePath) {
  std::vector<GameObject*> leaving;
  for (const auto& root : roots_)
    if (!root->keepAlive_) leaving.push_back(root.get());
  // The new scene is built before the old one goes, so a scene that cannot be read leaves the
  // current one playing.
  std::vector<GameObject*> arriving;
  try {
    arriving = BuildSceneFile(*this, resourcePath);
  } catch (const std::exception& e) {
    Log::Error("Scene '" + resourcePath + "' not loaded: " + e.what());
    return;
  }
  for (GameObject* root : leaving) DestroyNow(*root);
  activeScene_ = resourcePath;
  for (GameObject* root : arriving) ActivateTree(*root);
  for (auto& callback : sceneLoaded) callback(activeScene_);
}

// ---- Asynchronous work ----------------------------------------------------------------------

void World::AddAsyncSource(AsyncSource& source) { asyncSources_.push_back(&source); }

void World::RemoveAsyncSource(AsyncSource& source) {
  asyncSources_.erase(std::remove(asyncSources_.begin(), asyncSources_.end(), &source), asyncSources_.end());
}

bool World::HasPendingAsyncWork() const {
  return std::any_of(asyncSources_.begin(), asyncSources_.end(), [](const AsyncSource* s) { return s->Pending(); });
}

void World::WaitForAsyncWork(std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const auto inProgress = [this] {
    return std::any_of(asyncSources_.begin(), asyncSources_.end(), [](const AsyncSource* s) { return s->InProgress(); });
  };
  // Until all of it is done, not just until some progress: work that finishes within the limit then
  // always lands on the same frame, whatever the machine's speed, which keeps seeded runs alike.
  // Every busy source gets at least one call, even once the limit is spent: a source that finishes
  // its work regardless of the limit (local files) must not be skipped because a download used it up.
  do {
    for (AsyncSource* source : asyncSources_) {
      if (!source->InProgress()) continue;
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      source->WaitForProgress(std::max(left, std::chrono::milliseconds(0)));
    }
  } while (inProgress() && std::chrono::steady_clock::now() < deadline);
}

}  // namespace engine
