#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/ErasingMask.h"

using namespace engine;

namespace {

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

std::vector<Vector3> Placed(Vector3 offset, float scale) {
  std::vector<Vector3> placed;
  for (const Vector3& v : Quad().vertices) placed.push_back(v * scale + offset);
  return placed;
}

struct Step {
  const char* what;
  Vector3 offset;
  float scale;
  Vector3 centre;
  float radius;
  int sourceSeed;  // a new source picture when this changes
  bool editSourceInPlace = false;
};

}  // namespace

TEST(ErasingMask, EditedInPlaceMatchesAFreshMaskAtEveryStep) {
  const std::vector<Step> steps = {
      {"first erase", {0, 0, 0}, 4, {1, 1, 0}, 0.8f, 1},
      {"brush moves", {0, 0, 0}, 4, {2.5f, 1.5f, 0}, 0.8f, 1},
      {"brush moves off the film", {0, 0, 0}, 4, {9, 9, 0}, 0.8f, 1},
      {"brush back, wider", {0, 0, 0}, 4, {3, 3, 0}, 1.6f, 1},
      {"radius shrinks", {0, 0, 0}, 4, {3, 3, 0}, 0.3f, 1},
      {"film slides", {0.7f, -0.4f, 0}, 4, {3, 3, 0}, 0.9f, 1},
      {"film grows", {0.7f, -0.4f, 0}, 5, {1, 2, 0}, 1.2f, 1},
      {"nothing erased", {0.7f, -0.4f, 0}, 5, {1, 2, 0}, 0, 1},
      {"erasing again", {0.7f, -0.4f, 0}, 5, {2, 1, 0}, 1.0f, 1},
      {"source edited in place", {0.7f, -0.4f, 0}, 5, {2, 2, 0}, 1.0f, 1, true},
      {"new source", {0.7f, -0.4f, 0}, 5, {2, 2, 0}, 1.0f, 2},
      {"new source, brush moves", {0.7f, -0.4f, 0}, 5, {4, 3, 0}, 0.7f, 2},
  };
  const Mesh mesh = Quad();
  ErasingMask kept;
  std::shared_ptr<Texture> source;
  int seed = 0;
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
    const std::vector<Vector3> placed = Placed(step.offset, step.scale);
    const std::shared_ptr<const Texture> inPlace = kept.Apply(source, mesh, placed, step.centre, step.radius);
    ErasingMask fresh;
    const std::shared_ptr<const Texture> expected = fresh.Apply(source, mesh, placed, step.centre, step.radius);
    ASSERT_EQ(inPlace->width(), expected->width());
    EXPECT_EQ(inPlace->pixels(), expected->pixels());
    // The draw path re-uploads a picture only when its revision moves.
    if (inPlace == shown && inPlace->pixels() != shownPixels) EXPECT_NE(inPlace->revision(), shownRevision);
    shown = inPlace;
    shownPixels = inPlace->pixels();
    shownRevision = inPlace->revision();
  }
}
