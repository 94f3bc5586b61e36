/*
 * Exercises the keyframe curve by building small ones by hand and comparing results with worked
 * values: cubic evaluation, held lookup, insertion, and reading and writing as Json. A Keyframe
 * lists time, value, in tangent and out tangent, in that order. The codec tests hand ReadValue a
 * context from Context(), which says where the data came from, so that a rejected key can be
 * traced to its file.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/animation/AnimationCurve.h"

namespace {

using engine::AnimationCurve;
using engine::Json;
using engine::Keyframe;

// As a tangent on either side of a span this turns interpolation off there: between values 1 and 5
// the curve stays at 1 up to the later key.
constexpr float Inf = std::numeric_limits<float>::infinity();

TEST(AnimationCurveTest, EvaluatesCubicHermiteBetweenKeys) {
  struct Case {
    const char* name;
    std::vector<Keyframe> keys;
    float time;
    float expected;
  };
  // h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2, scaled by the
  // span's length for the tangent terms.
  const Case cases[] = {
      {"flat ends, middle of the span", {{0, 0, 0, 0}, {2, 4, 0, 0}}, 1, 2},
      {"flat ends, a quarter in: 4 * h01(0.25)", {{0, 0, 0, 0}, {2, 4, 0, 0}}, 0.5f, 0.625f},
      {"identity curve", AnimationCurve::Identity().keys(), 0.3f, 0.3f},
      {"tangents only, equal values: h10*2 - h11*2 at 0.5", {{0, 0, 0, 2}, {1, 0, -2, 0}}, 0.5f, 0.5f},
      {"span of 2 scales the tangent: 2 * h10(0.5) * 1", {{0, 0, 0, 1}, {2, 0, 0, 0}}, 1, 0.25f},
      {"second span of three keys", {{0, 0, 0, 0}, {1, 1, 0, 0}, {3, 5, 0, 0}}, 2, 3},
      {"before the first key holds it", {{1, 3, 5, 5}, {2, 4, 0, 0}}, 0, 3},
      {"after the last key holds it", {{1, 3, 0, 0}, {2, 4, 5, 5}}, 9, 4},
      {"one key is a constant", {{1, 7, 0, 0}}, 0.5f, 7},
      {"infinite out tangent holds the value", {{0, 1, 0, Inf}, {1, 5, 0, 0}}, 0.99f, 1},
      {"infinite in tangent holds it too", {{0, 1, 0, 0}, {1, 5, -Inf, 0}}, 0.5f, 1},
  };
  // For the three-key case at time 2, the span from 1 to 3 gives s = 0.5, so h00 = h01 = 0.5 and
  // the result is 0.5 * 1 + 0.5 * 5 = 3.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(AnimationCurve(c.keys).Evaluate(c.time), c.expected, 1e-5f);
  }
  // A curve without keys has no value to hold and yields 0.
  EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0);
}

TEST(AnimationCurveTest, IdentityCurveIsTheIdentityAcrossItsRange) {
  const AnimationCurve identity = AnimationCurve::Identity();
  // 0.125 is exact in binary, so the sum reaches 1.0 itself and the end of the range is tested
  // too.
  for (float t = 0; t <= 1.0f; t += 0.125f) EXPECT_NEAR(identity.Evaluate(t), t, 1e-6f) << t;
  // Only the tangents facing the span are 1. With values 0 and 1 the cubic then reduces to h10 +
  // h01 + h11 = s.
  EXPECT_EQ(identity.keys()[0], (Keyframe{0, 0, 0, 1}));
  EXPECT_EQ(identity.keys()[1], (Keyframe{1, 1, 1, 0}));
}

TEST(AnimationCurveTest, HeldValueIsTheLastKeyAtOrBefore) {
  const AnimationCurve curve({{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 0, 0, 0}});
  EXPECT_EQ(curve.EvaluateHeld(-1), 0);
  // Interpolation would give nearly 1 here; the held value stays at the first key's 0 until time 1
  // is reached.
  EXPECT_EQ(curve.EvaluateHeld(0.99f), 0);
  EXPECT_EQ(curve.EvaluateHeld(1), 1);
  EXPECT_EQ(curve.EvaluateHeld(5), 0);
}

TEST(AnimationCurveTest, AddKeyKeepsTimeOrder) {
  AnimationCurve curve = AnimationCurve::Linear(0, 0, 2, 2);
  // The result is the index where the key landed, between the two existing ones, not at the end.
  EXPECT_EQ(curve.AddKey({1, 10, 0, 0}), 1);
  EXPECT_EQ(curve.length(), 3);
  EXPECT_EQ(curve.Evaluate(1), 10);
}

engine::ReadContext Context() {
  engine::ReadContext c;
  c.file = "Minigames/Test.json";
  c.objectPath = "Crane";
  c.component = "Animator";
  c.field = "keys";
  return c;
}

TEST(AnimationCurveCodecTest, KeysWithoutTangentsMakeAPolyline) {
  AnimationCurve curve;
  auto context = Context();
  engine::ReadValue(curve, Json::parse("[[0, 0], [1, 2], [3, 2]]"), context);
  EXPECT_NEAR(curve.Evaluate(0.5f), 1, 1e-6f);
  // This is the sample that proves straight lines: flat tangents would also give 1 at the middle,
  // but 2 * h01(0.25) = 0.3125 here.
  EXPECT_NEAR(curve.Evaluate(0.25f), 0.5f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(2), 2, 1e-6f);
}

TEST(AnimationCurveCodecTest, RoundTripsThroughSceneJson) {
  const AnimationCurve original({{0, 0, 0, 1.5f}, {0.5f, 2, Inf, -Inf}, {1, 1, 0.25f, 0}});
  const Json written = engine::WriteValue(original);
  // JSON has no number for infinity, so the in tangent of the second key is written as a string.
  EXPECT_EQ(written[1][2], "Infinity");
  AnimationCurve read;
  auto context = Context();
  engine::ReadValue(read, written, context);
  EXPECT_EQ(read, original);

  auto objectContext = Context();
  // The object form may omit tangents, which become 0. The read also replaces the keys left in the
  // curve by the round trip above.
  engine::ReadValue(read, Json::parse(R"([{"time": 0, "value": 1, "outTangent": 2}, {"time": 1, "value": 3}])"), objectContext);
  EXPECT_EQ(read.keys()[0], (Keyframe{0, 1, 0, 2}));
}

TEST(AnimationCurveCodecTest, BadKeysNameTheFieldAndTheFault) {
  struct Case {
    const char* json;
    const char* expected;
  };
  const Case cases[] = {
      {R"({"time": 0})", "expected a list of keys"},
      {R"([[0, 0], [1]])", "keys[1]"},
      {R"([[1, 0], [0, 1]])", "keys must be in time order"},
      {R"([[0, "x"]])", "key value"},
      {R"([{"time": 0, "value": 1, "slope": 2}])", "unknown member \"slope\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    AnimationCurve curve;
    auto context = Context();
    try {
      engine::ReadValue(curve, Json::parse(c.json), context);
      // Non-fatal, so the remaining cases still run when one bad input is accepted.
      ADD_FAILURE() << "accepted";
    } catch (const engine::SceneError& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.expected), std::string::npos) << message;
      EXPECT_NE(message.find("Minigames/Test.json"), std::string::npos) << message;
    }
  }
}

}  // namespace
