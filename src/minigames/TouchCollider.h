#pragma once
// The erase game's eraser: follows the first touch (or the arrow keys) through the camera's ray and
// removes every tile its trigger volume touches.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"

class EraseMiniGame;
class ArrowKeyPointer;

/// On the eraser's object, next to its box collider.
class TouchCollider : public engine::Component {
 public:
  engine::Ref<engine::Camera> cam;
  engine::Ref<EraseMiniGame> sus;
  std::vector<engine::Ref<engine::Transform>> noTouchAreas;

  /// A tile stays inside the eraser: it is erased.
  void OnTriggerStay(engine::Component* other);

 protected:
  void Start() override;
  void Update() override;

 private:
  [[nodiscard]] bool InNoTouchArea(engine::Vector2 screen) const;
  /// The first touch, else the arrow keys' point while one is held.
  [[nodiscard]] std::optional<engine::Vector2> Pointer();

  engine::Ref<engine::BoxCollider> bc;
  engine::Ref<ArrowKeyPointer> keys_;
};
ENGINE_REFLECTED(TouchCollider);
