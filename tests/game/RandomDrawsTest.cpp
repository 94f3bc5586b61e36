// How often each outcome of the game's random draws comes up, over many draws with a fixed seed:
// every outcome about equally often, within generous bounds, so that one never (or always) drawn
// fails.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "src/game/ImageRandomizer.h"
#include "src/game/IntroText.h"
#include "src/game/JobRandomizer.h"

namespace {

// Each case couples a factory with the outcomes its draw may give. For every case the fixture
// builds a new world over services seeded with 17, the factory prepares what it needs there and
// hands back a draw function, and the test tallies 100 calls per listed outcome. The list is
// exhaustive: an outcome outside it fails the test just as a missing one does.
struct DrawCase {
  const char* name;
  /// Makes the draw in a fresh world; returns one outcome per call.
  std::function<std::function<std::string()>(engine::World&)> make;
  std::vector<std::string> outcomes;  // each expected about 1/n of the time; nothing else
};

void PrintTo(const DrawCase& c, std::ostream* out) { *out << c.name; }

std::string JobName(Jobs job) { return engine::WriteValue(job).get<std::string>(); }

// The flags leave out BridgeRoad, Foundation, Pipe, Road and Truss, in that order: (false, false,
// true, true, false) leaves BridgeRoad, Foundation and Truss. With all five set the draw still
// answers, with BridgeRoad. Both lambdas copy the flags, so the draw can outlive this call.
std::function<std::function<std::string()>(engine::World&)> RandomJob(bool b, bool f, bool p, bool r, bool t) {
  return [=](engine::World&) { return [=] { return JobName(JobRandomizer::GetRandomJob(b, f, p, r, t)); }; };
}

const DrawCase kDraws[] = {
    {"RandomJobOfAll", RandomJob(false, false, false, false, false), {"BridgeRoad", "Foundation", "Pipe", "Road", "Truss"}},
    {"RandomJobWithoutPipeAndRoad", RandomJob(false, false, true, true, false), {"BridgeRoad", "Foundation", "Truss"}},
    {"RandomJobWithoutTheFirstAndLast", RandomJob(true, false, false, false, true), {"Foundation", "Pipe", "Road"}},
    {"RandomJobOnlyTruss", RandomJob(true, true, true, true, false), {"Truss"}},
    {"RandomJobNoneLeft", RandomJob(true, true, true, true, true), {"BridgeRoad"}},
    {"IntroLine",
     [](engine::World& world) {
       auto& intro = world.CreateObject("Intro").AddComponent<IntroText>();
       intro.mayorText = &world.CreateObject("Text").AddComponent<engine::Text>();
       intro.introTexts = {"one", "two", "three", "four"};
       // Holds the component by reference, which works because the fixture's world outlives the
       // draw function, a local of the test body.
       return std::function<std::string()>([&intro] {
         intro.PickRandomLine();
         return intro.mayorText->text;
       });
     },
     {"one", "two", "three", "four"}},
    {"PanelPicture",
     [](engine::World& world) {
       auto& pictures = world.CreateObject("Pictures").AddComponent<ImageRandomizer>();
       pictures.imageNames = {"Images/A", "Images/B", "Images/C"};
       return std::function<std::string()>([&pictures] { return pictures.PickRandomImage(); });
     },
     {"Images/A", "Images/B", "Images/C"}},
};

class RandomDraws : public ::testing::TestWithParam<DrawCase> {
 protected:
  engine::ScopedTestServices services{17};
  engine::World world;
};

TEST_P(RandomDraws, EveryOutcomeComesUpAboutEquallyOften) {
  const DrawCase& c = GetParam();
  const auto draw = c.make(world);
  constexpr int kDrawsPerOutcome = 100;
  const int draws = kDrawsPerOutcome * static_cast<int>(c.outcomes.size());
  std::map<std::string, int> seen;
  for (int i = 0; i < draws; ++i) ++seen[draw()];
  for (const std::string& outcome : c.outcomes) {
    // The bounds are 60 and 140 for 100 expected draws. An outcome that was never drawn gets a
    // count of 0 from operator[] and fails here.
    EXPECT_GE(seen[outcome], kDrawsPerOutcome * 6 / 10) << outcome;
    EXPECT_LE(seen[outcome], kDrawsPerOutcome * 14 / 10) << outcome;
    // Removing the listed outcomes leaves only the unexpected ones for the loop below.
    seen.erase(outcome);
  }
  for (const auto& [outcome, count] : seen) ADD_FAILURE() << "drew " << outcome << " " << count << " times";
}

INSTANTIATE_TEST_SUITE_P(Game, RandomDraws, ::testing::ValuesIn(kDraws), [](const auto& info) { return std::string(info.param.name); });

}  // namespace
