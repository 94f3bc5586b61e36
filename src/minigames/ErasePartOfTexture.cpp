/*
 * While a finger is down, casts a ray from the first touch through cam and hands the hit point to
 * the material as _ObjPos, the place to erase. The brush radius is read from the material once in
 * Start, then kept here and written back as _Radius when the wheel moves. Turning and resizing
 * come after the touch test in Update, so they too wait for a finger.
 */
#include "src/minigames/ErasePartOfTexture.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Input.h"
#include "engine/render/MeshRenderer.h"
#include "src/minigames/ActionSounds.h"
#include "src/minigames/MiniGameBase.h"

namespace {
constexpr float kTurnDegreesPerSecond = 30;
constexpr float kRadiusPerScrollStep = 0.8f;
}  // namespace

void ErasePartOfTexture::Start() {
  // The brush starts at the material's own size, so the first scroll step resizes it rather than
  // throwing it away.
  if (auto* renderer = gameObject().GetComponent<engine::MeshRenderer>()) radius = renderer->material.GetFloat("_Radius");
  else engine::Log::Error("ErasePartOfTexture " + gameObject().Path() + " has no MeshRenderer to erase");
}

void ErasePartOfTexture::Update() {
  const engine::Input& input = world().Service<engine::Input>();
  if (input.touchCount() == 0) return;
  auto* renderer = gameObject().GetComponent<engine::MeshRenderer>();
  if (cam && renderer) {
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(cam->ScreenPointToRay(input.GetTouch(0).position), hit)) {
      engine::Log::Debug("Gets here");
      renderer->material.SetVector("_ObjPos", {hit.point.x, hit.point.y, hit.point.z, 0});
      // The sound needs a finger that moved this frame and a game that accepts input; a resting
      // finger still feeds the point above but stays silent.
      if (auto* wipe = gameObject().GetComponentInParent<MiniGameBase>(); wipe && wipe->AcceptsInput() && input.GetTouch(0).phase == engine::TouchPhase::Moved)
        PlayActionSound(*wipe);
    }
  }
  const float dt = engine::Time().deltaTime;
  engine::Transform& t = transform();
  // Scaling by the frame time keeps the turn rate steady: a 0.02 s frame turns 0.6 degrees.
  // Multiplying on the right turns about the object's own y axis, however it is tilted.
  if (input.GetKey("a")) t.localRotation = t.localRotation * engine::Quaternion::AngleAxis(kTurnDegreesPerSecond * dt, {0, 1, 0});
  if (input.GetKey("d")) t.localRotation = t.localRotation * engine::Quaternion::AngleAxis(-kTurnDegreesPerSecond * dt, {0, 1, 0});
  const float scroll = input.GetAxis("Mouse ScrollWheel");
  if (scroll != 0) {
    // A wheel value of 0.1 adds 0.08 to the radius.
    radius = std::max(0.0f, radius + scroll * kRadiusPerScrollStep);  // a negative brush erases nothing anyway
    if (renderer) renderer->material.SetFloat("_Radius", radius);
  }
}

ENGINE_COMPONENT(ErasePartOfTexture) { type.Field("cam", &ErasePartOfTexture::cam); }
