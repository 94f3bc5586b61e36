/*
 * Runs one long-lived erasing mask through a scripted series of brush, film and source changes and
 * checks its picture after each step. A step places a square film in the world, applies the kept
 * mask and a new one with the same arguments, and compares both with a brute-force erase. The kept
 * mask, the source texture and the last picture shown carry over between steps, so the order of
 * the table is part of the test. A picture that changes inside the same texture object must also
 * change its revision.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ErasingMask.h"

using namespace engine;

namespace {

// Red moves by one modulo 11 when the seed moves by one, so the sources for seeds 1 and 2 differ
// in every texel and a stale picture cannot pass for the new one.
std::shared_ptr<Texture> Patterned(int width, int height, int seed) {
  auto texture = std::make_shared<Texture>(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      texture->SetPixel(x, y, {static_cast<float>((x * 7 + seed) % 11) / 10, static_cast<float>((y * 5 + seed) % 13) / 12,
                               static_cast<float>((x + y) % 3) / 2, 1});
  texture->Apply();
  return texture;
}

Mesh Quad() {
  Mesh mesh;
  mesh.vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
  mesh.uvs = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  mesh.indices = {0, 1, 2, 0, 2, 3};
  return mesh;
}

std::vector<Vector3> Placed(Vector3 offset, float scale, float tilt) {
  std::vector<Vector3> placed;
  // The tilt is applied before the scale: with offset (0.7, -0.4, 0), scale 5 and tilt 0.6, the
  // corner (1, 1, 0) goes through (1, 1, 0.6) and (5, 5, 3) to (5.7, 4.6, 3).
  for (const Vector3& v : Quad().vertices) placed.push_back(Vector3{v.x, v.y, v.x * tilt} * scale + offset);
  return placed;
}

// Every texel of the picture tested against every triangle: the plain form of the erase.
std::vector<std::uint8_t> ErasedEverywhere(const Texture& source, const Mesh& mesh, const std::vector<Vector3>& world,
                                           Vector3 centre, float radius) {
  Texture erased(source);
  const float w = static_cast<float>(source.width()), h = static_cast<float>(source.height());
  for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
    const auto i0 = static_cast<std::size_t>(mesh.indices[t]), i1 = static_cast<std::size_t>(mesh.indices[t + 1]),
               i2 = static_cast<std::size_t>(mesh.indices[t + 2]);
    const Vector2 a{mesh.uvs[i0].x * w, mesh.uvs[i0].y * h};
    const Vector2 b{mesh.uvs[i1].x * w, mesh.uvs[i1].y * h};
    const Vector2 c{mesh.uvs[i2].x * w, mesh.uvs[i2].y * h};
    // Twice the signed area of the triangle in texels; dividing by it keeps the weights positive
    // inside for either winding.
    const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
    for (int y = 0; y < source.height(); ++y)
      for (int x = 0; x < source.width(); ++x) {
        const float px = static_cast<float>(x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        // In the step "brush moves", texel (20, 5) of the 32 x 24 source gets weights of about
        // 0.36, 0.41 and 0.23 in the first triangle. That puts it at (2.56, 0.92) in the world,
        // 0.59 from the brush centre and within the radius of 0.8, so it is erased.
        const float wa = ((b.x - px) * (c.y - py) - (c.x - px) * (b.y - py)) / area;
        const float wb = ((c.x - px) * (a.y - py) - (a.x - px) * (c.y - py)) / area;
        const float wc = 1 - wa - wb;
        // The small tolerance keeps texel centres on the diagonal shared by both triangles from
        // being lost to rounding. Clearing such a texel twice does no harm.
        if (wa < -1e-4f || wb < -1e-4f || wc < -1e-4f) continue;
        const Vector3 d = world[i0] * wa + world[i1] * wb + world[i2] * wc - centre;
        if (d.x * d.x + d.y * d.y + d.z * d.z <= radius * radius) erased.SetPixel(x, y, Color::Clear());
      }
  }
  return erased.pixels();
}

struct Step {
  const char* what;
  Vector3 offset;
  float scale;
  // At a tilt of 1e6 the first texel column already lies 78125 deep (0.5 / 32 * 1e6 * 5), so the
  // brush touches the film's edge but reaches no texel centre.
  float tilt;
  Vector3 centre;
  // The brush is a ball, so it can erase from off the plane: a centre about 0.96 away with radius
  // 1.4 still cuts a circle of radius about 1.02.
  float radius;
  int sourceSeed;  // a new source picture when this changes
  // Changes the pixels behind the same pointer, which a mask that compares source pointers alone
  // would miss.
  bool editSourceInPlace = false;
};

}  // namespace

TEST(ErasingMask, EditedInPlaceMatchesAFreshMaskAtEveryStep) {
  const std::vector<Step> steps = {
      {"first erase", {0, 0, 0}, 4, 0, {1, 1, 0}, 0.8f, 1},
      {"brush moves", {0, 0, 0}, 4, 0, {2.5f, 1.5f, 0}, 0.8f, 1},
      {"brush moves off the film", {0, 0, 0}, 4, 0, {9, 9, 0}, 0.8f, 1},
      {"brush back, wider", {0, 0, 0}, 4, 0, {3, 3, 0}, 1.6f, 1},
      {"radius shrinks", {0, 0, 0}, 4, 0, {3, 3, 0}, 0.3f, 1},
      {"film slides", {0.7f, -0.4f, 0}, 4, 0, {3, 3, 0}, 0.9f, 1},
      {"film grows", {0.7f, -0.4f, 0}, 5, 0, {1, 2, 0}, 1.2f, 1},
      {"nothing erased", {0.7f, -0.4f, 0}, 5, 0, {1, 2, 0}, 0, 1},
      {"erasing again", {0.7f, -0.4f, 0}, 5, 0, {2, 1, 0}, 1.0f, 1},
      {"source edited in place", {0.7f, -0.4f, 0}, 5, 0, {2, 2, 0}, 1.0f, 1, true},
      {"new source", {0.7f, -0.4f, 0}, 5, 0, {2, 2, 0}, 1.0f, 2},
      {"new source, brush moves", {0.7f, -0.4f, 0}, 5, 0, {4, 3, 0}, 0.7f, 2},
      {"film tilted", {0.7f, -0.4f, 0}, 5, 0.6f, {3, 2, 1.2f}, 0.9f, 2},
      {"brush off the film's plane", {0.7f, -0.4f, 0}, 5, 0.6f, {3, 2, 2.5f}, 1.4f, 2},
      {"film seen edge on", {0.7f, -0.4f, 0}, 5, 1e6f, {0.7f, 1, 0}, 0.9f, 2},
  };
  const Mesh mesh = Quad();
  ErasingMask kept;
  std::shared_ptr<Texture> source;
  int seed = 0;
  // Holding the last picture keeps its address from being reused, so an equal pointer later really
  // means the same texture object.
  std::shared_ptr<const Texture> shown;
  std::vector<std::uint8_t> shownPixels;
  std::uint64_t shownRevision = 0;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    if (step.sourceSeed != seed) {
      seed = step.sourceSeed;
      source = Patterned(32, 24, seed);
    }
    if (step.editSourceInPlace) {
      for (int x = 0; x < source->width(); ++x) source->SetPixel(x, 10, Color{0, 0, 1, 1});
      source->Apply();
    }
    const std::vector<Vector3> placed = Placed(step.offset, step.scale, step.tilt);
    const std::shared_ptr<const Texture> inPlace = kept.Apply(source, mesh, placed, step.centre, step.radius);
    ErasingMask fresh;
    const std::shared_ptr<const Texture> anew = fresh.Apply(source, mesh, placed, step.centre, step.radius);
    EXPECT_EQ(inPlace->pixels(), anew->pixels());
    // The fresh mask has no history, so a mismatch above points at reuse between steps, while a
    // mismatch here alone points at the erase itself.
    EXPECT_EQ(inPlace->pixels(), ErasedEverywhere(*source, mesh, placed, step.centre, step.radius));
    // The draw path re-uploads a picture only when its revision moves.
    if (inPlace == shown && inPlace->pixels() != shownPixels) {
      EXPECT_NE(inPlace->revision(), shownRevision);
    }
    shown = inPlace;
    // A copy, because the kept mask may rewrite this same texture in the next step.
    shownPixels = inPlace->pixels();
    shownRevision = inPlace->revision();
  }
}
