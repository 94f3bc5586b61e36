#include "engine/core/UpdateSchedule.h"

#include "engine/core/Reflection.h"

namespace engine {
namespace {

constexpr std::size_t HookIndex(std::uint8_t hookBit) {
  return hookBit == FixedUpdateHook ? 0 : hookBit == UpdateHook ? 1 : 2;
}
constexpr std::uint8_t hookBits[] = {FixedUpdateHook, UpdateHook, LateUpdateHook};

/// Whether a component of `type` belongs in the list of hook `h`.
bool RunsHook(const TypeInfo& type, bool started, bool destroying, std::size_t h) {
  return started && !destroying && !(type.unusedHooks & hookBits[h]);
}

}  // namespace

void UpdateSchedule::Enlist(Component& c) {
  c.updateSlot_ = static_cast<int>(updateList_.size());
  updateList_.push_back(&c);
  if (c.started_) arrivals_.emplace_back(&c);
}

void UpdateSchedule::Delist(Component& c) {
  if (c.updateSlot_ >= 0) {
    updateList_[static_cast<std::size_t>(c.updateSlot_)] = nullptr;
    c.updateSlot_ = -1;
    ++updateHoles_;
  }
  for (std::size_t h = 0; h < hookLists_.size(); ++h) {
    if (ListedIn(h, c)) {
      hookLists_[h][static_cast<std::size_t>(c.hookSlots_[h])] = nullptr;
      ++hookHoles_[h];
    }
    c.hookSlots_[h] = -1;
  }
}

void UpdateSchedule::AddStarted(Component& c) { arrivals_.emplace_back(&c); }

void UpdateSchedule::Run(World& world, FrameHook hookBit) {
  static constexpr void (Component::*hooks[])() = {&Component::FixedUpdate, &Component::Update, &Component::LateUpdate};
  if (!stale_ && !arrivals_.empty()) AppendArrivals();
  // Holes are closed by a rebuild once they are a quarter of a list, so that a component that
  // comes and goes every frame costs a little each time, not a walk over every component.
  for (std::size_t h = 0; h < hookLists_.size(); ++h)
    if (hookHoles_[h] * 4 > hookLists_[h].size()) stale_ = true;
  if (stale_) Rebuild();
  const std::size_t h = HookIndex(hookBit);
  void (Component::*const hook)() = hooks[h];
  // The stretches cover the list as it stood when the loop began, and the list never grows mid-loop.
  Component* const* entries = hookLists_[h].data();
  const std::vector<HookRun>& runs = hookRuns_[h];
  for (std::size_t r = 0; r < runs.size(); ++r) {
    const HookRun run = runs[r];
    if (run.batch) run.batch(world, entries + run.begin, run.end - run.begin);
    else RunOneByOne(hook, entries + run.begin, run.end - run.begin);
  }
}

void UpdateSchedule::RunOneByOne(void (Component::*hook)(), Component* const* entries, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = entries[i];
    if (c && !c->destroying_) (c->*hook)();
  }
}

void UpdateSchedule::CloseHoles() {
  // Closed once they are a quarter of the list: closing renumbers every component after a hole.
  if (updateHoles_ == 0 || static_cast<std::size_t>(updateHoles_) * 4 <= updateList_.size()) return;
  std::size_t kept = 0;
  for (Component* c : updateList_) {
    if (!c) continue;
    c->updateSlot_ = static_cast<int>(kept);
    updateList_[kept++] = c;
  }
  updateList_.resize(kept);
  updateHoles_ = 0;
  stale_ = true;
}

void UpdateSchedule::Rebuild() {
  stale_ = false;
  arrivals_.clear();
  for (std::size_t h = 0; h < hookLists_.size(); ++h) {
    hookLists_[h].clear();
    hookRuns_[h].clear();
    hookTails_[h] = -1;
    hookHoles_[h] = 0;
  }
  for (Component* c : updateList_) {
    if (!c) continue;
    for (std::size_t h = 0; h < hookLists_.size(); ++h) {
      if (RunsHook(*c->type_, c->started_, c->destroying_, h)) Append(h, *c);
      else c->hookSlots_[h] = -1;
    }
  }
}

void UpdateSchedule::Append(std::size_t h, Component& c) {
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

void UpdateSchedule::AppendArrivals() {
  for (const Ref<Component>& arrival : arrivals_) {
    Component* c = arrival.Get();
    if (!c || !c->started_ || c->destroying_ || c->updateSlot_ < 0) continue;  // not (or no longer) enlisted
    bool listed = false;
    for (std::size_t h = 0; h < hookLists_.size(); ++h) listed = listed || ListedIn(h, *c);
    if (listed) continue;  // enabled, disabled and enabled again since: it is there already
    for (std::size_t h = 0; h < hookLists_.size(); ++h) {
      if (RunsHook(*c->type_, true, false, h) && c->updateSlot_ <= hookTails_[h]) {
        stale_ = true;  // it belongs before a listed component: only a rebuild keeps the order
        return;
      }
    }
    for (std::size_t h = 0; h < hookLists_.size(); ++h) {
      if (RunsHook(*c->type_, true, false, h)) Append(h, *c);
      else c->hookSlots_[h] = -1;
    }
  }
  arrivals_.clear();
}

bool UpdateSchedule::ListedIn(std::size_t h, const Component& c) const {
  const int slot = c.hookSlots_[h];
  return slot >= 0 && static_cast<std::size_t>(slot) < hookLists_[h].size() && hookLists_[h][static_cast<std::size_t>(slot)] == &c;
}

}  // namespace engine
