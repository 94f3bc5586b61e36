#pragma once
// An animated spline shape drawn as a strip: knots keyed over time, a smooth curve through them,
// and a band of `width` along it written to the object's MeshFilter.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Reflection.h"

namespace engine {

/// The knots of the shape at one time.
struct SplineShapeKey {
  float time = 0;
  std::vector<Vector3> points;  // local space
};
ENGINE_REFLECTED(SplineShapeKey);

/// While `playing`, `time` advances by `speed` per second of frame time, up to `endTime`; the
/// shape at `time` blends the keys on either side knot by knot.
class SplineShapeAnimation : public Component {
 public:
  bool playing = false;
  float speed = 1;
  float time = 0;
  float endTime = 1;
  std::vector<SplineShapeKey> keys;
  float width = 0.1f;
  int samplesPerSpan = 8;

  /// The knots at `atTime`.
  [[nodiscard]] std::vector<Vector3> ShapeAt(float atTime) const;
  /// The same into `out`, whose storage is reused.
  void ShapeInto(float atTime, std::vector<Vector3>& out) const;
  /// Points along the smooth curve through `knots` (Catmull-Rom, passing through every knot).
  [[nodiscard]] static std::vector<Vector3> SampleCurve(const std::vector<Vector3>& knots, int samplesPerSpan);
  /// The same into `out`, whose storage is reused.
  static void SampleCurveInto(const std::vector<Vector3>& knots, int samplesPerSpan, std::vector<Vector3>& out);
  /// Writes the strip for the current time into the MeshFilter.
  void Rebuild();

 protected:
  void Start() override;
  void Update() override;

 private:
  std::vector<Vector3> knots_;  // scratch of Rebuild
  std::vector<Vector3> line_;   // scratch of Rebuild
  float builtTime_ = 0;
  bool built_ = false;
  bool warned_ = false;
};
ENGINE_REFLECTED(SplineShapeAnimation);

}  // namespace engine

ENGINE_RECORD_DECLARE(engine::SplineShapeKey)
