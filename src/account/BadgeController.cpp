/*
 * Carries a badge from its award to the moment it has been seen. AddNewBadge builds it without a
 * picture and starts a routine that fetches the picture and then queues the badge. A viewer peeks
 * with GetLatestBadge and hands the same pointer to ConfirmedViewedBadge, which takes it out. The
 * queue belongs to the one controller in `instance`, created when a badge is added or looked for.
 */
#include "src/account/BadgeController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/http/Picture.h"

namespace Quorvell::Venmark {

ENGINE_COMPONENT(BadgeController) {}

void BadgeController::CreateInstance() {
  if (instance) return;
  engine::World& world = engine::World::Current();
  engine::GameObject& ghost = world.CreateObject("BadgeControllerGhost");
  instance = &ghost.AddComponent<BadgeController>();
  world.KeepAlive(ghost);
}

void BadgeController::AddNewBadge(const std::string& _title, const std::string& _desc, const std::string& _title_sp,
                                  const std::string& _desc_sp, const std::string& imageURL) {
  CreateInstance();
  auto badge = std::make_shared<Badge>(_title, _desc, _title_sp, _desc_sp, nullptr);
  instance->StartRoutine(instance->loadBadgeImage(imageURL, std::move(badge)));
}

// Takes its arguments by value because the routine can outlive the AddNewBadge call that started
// it; references would dangle across the wait.
engine::Routine BadgeController::loadBadgeImage(std::string URL, std::shared_ptr<Badge> newBadge) {
  loadingBadges = true;
  if (URL.find("http") != std::string::npos) {
    const engine::PictureDownload download(URL);
    co_await engine::WaitUntil([&] { return download.isDone(); });
    if (const auto picture = download.picture()) {
      newBadge->image = *picture;
    } else {
      engine::Log::Warning("Problem downloading badge image: " + picture.error());
    }
  } else {
    newBadge->image = engine::LoadPictureResource(world().Service<engine::Resources>(), URL);
  }
  // Reached after a failed download too, with a null image. Badges queue as their loading ends, so
  // a quick picture can overtake an earlier award.
  currentBadgesQueue.push_back(newBadge);
  engine::Log::Info("Loaded new badge: " + newBadge->title);
  loadingBadges = false;
}

std::shared_ptr<Badge> BadgeController::GetLatestBadge() {
  CreateInstance();
  if (instance->currentBadgesQueue.empty()) {
    engine::Log::Info("Found no badges: ");
    return nullptr;
  }
  // Refers into the queue, but the return copies the pointer, so the caller's badge survives its
  // removal.
  const std::shared_ptr<Badge>& oldest = instance->currentBadgesQueue.front();
  engine::Log::Info("Found a badge: " + oldest->title);
  return oldest;
}

void BadgeController::ConfirmedViewedBadge(const std::shared_ptr<Badge>& viewedBadge) {
  if (!instance) return;
  auto& queue = instance->currentBadgesQueue;
  // Compares pointers, so another badge with the same texts does not match.
  const auto found = std::find(queue.begin(), queue.end(), viewedBadge);
  if (found == queue.end() || !viewedBadge) return;
  engine::Log::Info("Confirmed: " + viewedBadge->ToString());
  queue.erase(found);
}

bool BadgeController::CheckForQueuedBadges() {
  CreateInstance();
  return !instance->currentBadgesQueue.empty() && instance->currentBadgesQueue.front() != nullptr;
}

}  // namespace Quorvell::Venmark
