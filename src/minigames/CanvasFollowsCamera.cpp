/*
 * Copies the camera's on/off state to the CanvasGroup beside it, at Awake and again in each
 * LateUpdate, so a camera switched during Update is matched in the same frame.
 */
#include "src/minigames/CanvasFollowsCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

void CanvasFollowsCamera::Awake() {
  group_ = gameObject().GetComponent<engine::CanvasGroup>();
  if (!group_) engine::Log::Error("CanvasFollowsCamera: " + gameObject().Path() + " has no CanvasGroup to show and hide");
  Follow();
}

void CanvasFollowsCamera::LateUpdate() { Follow(); }

void CanvasFollowsCamera::Follow() {
  if (!group_) return;
  // A missing camera counts as off.
  const bool on = camera && camera->enabled();
  group_->alpha = on ? 1.0f : 0.0f;
  group_->interactable = on;
  group_->blocksRaycasts = on;
}
