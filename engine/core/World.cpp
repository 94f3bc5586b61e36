// The world's frame, in the order World.h lists, over the lifecycle of the objects in it; the
// update schedule, the routine scheduler, the phase systems, the asynchronous work and the services
// keep their own books.
#include "engine/core/World.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/SceneFile.h"

namespace engine {
namespace {

// The newest living world. Each world remembers the one before it and puts it back when it ends,
// so worlds have to end in reverse order of creation.
World* currentWorld = nullptr;

// Every live world, oldest first. Worlds may end in any order; the newest live one is current.
// Never torn down, so a world that outlives the other statics can still leave it.
std::vector<World*>& LiveWorlds() {
  static auto* worlds = new std::vector<World*>();
  return *worlds;
}

// Visits a parent before its children. It goes by index and reads the size anew each time, because
// a visit may run hooks that add children.
template <class F>
void ForEachInTree(GameObject& object, const F& visit) {
  visit(object);
  for (std::size_t i = 0; i < object.transform.children().size(); ++i) ForEachInTree(*object.transform.children()[i], visit);
}

// Time() reads the clock straight from here: read by behaviours every frame, it should not pay
// for a call through World::Current.
World& CurrentWorld() {
  if (!currentWorld) throw std::logic_error("engine::World::Current() used while no engine::World exists");
  return *currentWorld;
}

}  // namespace

Clock& Time() { return CurrentWorld().clock; }

// Goes to the world that the object belongs to, which need not be the current one.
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
  routines_.EndAll();
  services_.Clear();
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
    // An object made under a dying parent will go with it, so it is marked from the start.
    if (parent->gameObject().destroying_) created.destroying_ = true;
  } else {
    roots_.push_back(std::move(object));
  }
  return created;
}

// Marks now and deletes in EndFrame, so the caller and running loops do not lose the object under
// their feet.
void World::Destroy(Object& object) {
  if (auto* go = dynamic_cast<GameObject*>(&object)) {
    // The mark also keeps an object from being queued twice.
    if (go->destroying_) return;
    // The whole subtree is marked at once: its components get no more single update calls and no
    // new routines for the rest of the frame.
    ForEachInTree(*go, [](GameObject& o) {
      o.destroying_ = true;
      for (auto& c : o.components_) c->destroying_ = true;
    });
    // The top object is enough, as DestroyNow takes the subtree with it.
    destroyQueue_.emplace_back(go);
  } else if (auto* c = dynamic_cast<Component*>(&object)) {
    if (c->destroying_) return;
    c->destroying_ = true;
    destroyQueue_.emplace_back(c);
  } else {
    Log::Error("Only scene objects and components can be destroyed");
  }
}

// SwitchScene looks at the mark on roots only, so keeping a child means keeping its whole tree.
void World::KeepAlive(GameObject& object) {
  Transform& root = object.transform.root();
  root.gameObject().keepAlive_ = true;
}

// "/StartPanel/StartButton" looks for a root "StartPanel" and then for "StartButton" below it. If
// several roots share the name, the next one is tried when the rest of the path is not found.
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
    schedule_.Enlist(c);
    if (!c.started_) QueueStart(c);
    c.OnEnable();
  }
}

void World::DeactivateComponent(Component& c) {
  if (!c.onEnableCalled_) return;
  c.onEnableCalled_ = false;
  schedule_.Delist(c);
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
      if (c.routineCount_ > 0) routines_.StopOwned(c, {}, true);
    }
  }
  for (std::size_t i = 0; i < object.transform.children_.size(); ++i) {
    GameObject& child = *object.transform.children_[i];
    if (child.activeSelf_) OnHierarchyActiveChanged(child, nowActive);
  }
}

void World::ActivateTree(GameObject& root) {
  // A tree that is switched off, or sits under an inactive parent, gets no Awake here.
  if (root.ActiveInHierarchy()) OnHierarchyActiveChanged(root, true);
}

// Deletes the tree when `gone` leaves scope, without OnDisable or OnDestroy. That fits only
// objects that have not been brought up; others go through DestroyNow.
void World::DiscardUnbuilt(GameObject& object) { std::unique_ptr<GameObject> gone = object.transform.Detach(); }

void World::QueueStart(Component& c) { startQueue_.emplace_back(&c); }

// ---- Frame ----------------------------------------------------------------------------------

void World::Step(float unscaledSeconds) {
  clock.unscaledDeltaTime = unscaledSeconds;
  clock.deltaTime = std::min(unscaledSeconds, clock.maximumDeltaTime) * clock.timeScale;
  clock.time += clock.deltaTime;
  clock.unscaledTime += unscaledSeconds;
  ++clock.frameCount;

  asyncWork_.Poll();
  systems_.Run(FramePhase::FrameStart);

  const std::size_t starting = startQueue_.size();
  for (std::size_t i = 0; i < starting; ++i) {
    Component* c = startQueue_[i].Get();
    if (c && !c->started_ && c->onEnableCalled_ && !c->destroying_) {
      c->started_ = true;
      schedule_.AddStarted(*c);
      c->Start();
    }
  }
  startQueue_.erase(startQueue_.begin(), startQueue_.begin() + static_cast<std::ptrdiff_t>(starting));

  RunPhysicsSteps();
  systems_.Run(FramePhase::BeforeUpdate);
  schedule_.Run(*this, UpdateHook);
  routines_.Resume(clock, false);
  schedule_.Run(*this, LateUpdateHook);
  systems_.Run(FramePhase::LateUpdate);
  systems_.Run(FramePhase::Render);
  EndFrame();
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
    schedule_.Run(*this, FixedUpdateHook);
    systems_.Run(FramePhase::Physics);
    routines_.Resume(clock, true);
  }
}

void World::EndFrame() {
  // Taken out while in use, so that a nested frame end gets a buffer of its own; both buffers
  // keep their room for the next frame.
  std::vector<Ref<Object>> batch = std::move(destroyBatch_);
  while (!destroyQueue_.empty()) {
    batch.swap(destroyQueue_);
    for (auto& ref : batch) {
      Object* object = ref.Get();
      if (auto* go = dynamic_cast<GameObject*>(object)) DestroyNow(*go);
      else if (auto* c = dynamic_cast<Component*>(object)) DestroyNow(*c);
    }
    batch.clear();
  }
  destroyBatch_ = std::move(batch);
  if (sceneLoadPending_) {
    sceneLoadPending_ = false;
    SwitchScene(pendingScene_);
  }
  schedule_.CloseHoles();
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
      if (c.routineCount_ > 0) routines_.StopOwned(c, {}, true);
      DeactivateComponent(c);  // a component added by a hook during teardown
    }
  });
  std::unique_ptr<GameObject> gone = object.transform.Detach();
}

void World::DestroyNow(Component& component) {
  DeactivateComponent(component);
  if (component.awoken_) component.OnDestroy();
  if (component.routineCount_ > 0) routines_.StopOwned(component, {}, true);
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
  // A reverse iterator's base() points one past its element, so it is advanced by one before
  // converting: the last of 3 roots gives begin() + 2.
  roots_.erase(std::next(it).base());
  return taken;
}

// Only notes the wish, and the last call in a frame wins. The change happens in EndFrame, so the
// calling object lives through the rest of its frame.
void World::LoadScene(std::string resourcePath) {
  pendingScene_ = std::move(resourcePath);
  sceneLoadPending_ = true;
}

void World::SwitchScene(const std::string& resourcePath) {
  // Collected before the build, because the new roots join the same list.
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
    // BuildSceneFile has removed its partial objects by now; activeScene_ stays as it was and
    // sceneLoaded is not called.
    return;
  }
  // The old scene is torn down before the new one gets Awake, so hooks of the two do not mix.
  for (GameObject* root : leaving) DestroyNow(*root);
  activeScene_ = resourcePath;
  for (GameObject* root : arriving) ActivateTree(*root);
  // Comes after Awake and OnEnable of the new objects but before their Start, which waits for the
  // next Step.
  for (auto& callback : sceneLoaded) callback(activeScene_);
}

}  // namespace engine
