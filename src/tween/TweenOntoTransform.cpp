/*
 * Blends the object from a stored start pose to the pose of `to`, which is read again at each
 * update, so a moving target is followed. StartPose makes the marker object when first needed.
 * DropStart destroys it at the finish, on disabling and in BeginOnto, so the next play captures a
 * new start.
 */
#include "src/tween/TweenOntoTransform.h"

#include "engine/core/World.h"

engine::Transform& TweenOntoTransform::StartPose() {
  if (engine::Transform* start = from.Get()) return *start;
  engine::Transform& start = world().CreateObject("from").transform;
  const engine::PoseParts moved = parts();
  start.SetPosition(transform().position());
  // Rotation and scale are copied only if parts() says they move; the position is always copied.
  if (moved.rotation) start.SetRotation(transform().rotation());
  if (moved.scale) start.localScale = transform().localScale;
  from = start;
  return start;
}

void TweenOntoTransform::DropStart() {
  if (engine::Transform* start = from.Get()) engine::Destroy(start->gameObject());
  from.Reset();
}

void TweenOntoTransform::OnUpdate(float factor, bool isFinished) {
  engine::Transform* target = to.Get();
  // Checked before StartPose, so no marker object is made while there is no target.
  if (!target) return;
  const engine::Pose start = engine::Pose::Of(StartPose());
  engine::BlendPose(transform(), start, engine::Pose::Of(*target), factor, parts());
  if (!isFinished) return;
  DropStart();  // the next play starts from wherever the object then is
  if (parentWhenFinished) transform().SetParent(target, true);
}

void TweenOntoTransform::OnDisable() {
  UITweener::OnDisable();
  // A play stopped midway does not reach the finish branch of OnUpdate, so its marker is destroyed
  // here.
  DropStart();
}
