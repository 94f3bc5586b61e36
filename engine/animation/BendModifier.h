#pragma once
#include "engine/animation/MeshModifier.h"
#include "engine/core/Reflection.h"

namespace engine {

enum class BendAxis { Z, Y };
enum class BendSide { Positive, Negative };

/// Bends the part of the mesh beyond the gizmo along x: with axis Z it curls within the x-y plane
/// towards +y, with axis Y out of it towards +z (a sheet rolling up). The bend turns by `angle`
/// degrees over `length` units of the mesh; what lies further on follows straight.
class BendModifier : public MeshModifier {
 public:
  float angle = 90;
  float length = 1;
  /// The bend starts at the gizmo's x (local space); its other coordinates are the bend's centre line.
  Vector3 gizmoPosition;
  BendAxis axis = BendAxis::Z;
  /// Which side of the gizmo bends: larger x (Positive) or smaller x (Negative).
  BendSide side = BendSide::Positive;

  void Modify(std::vector<Vector3>& vertices) const override;
};
ENGINE_REFLECTED(BendModifier);

}  // namespace engine

ENGINE_ENUM(engine::BendAxis, Z, Y)
ENGINE_ENUM(engine::BendSide, Positive, Negative)
