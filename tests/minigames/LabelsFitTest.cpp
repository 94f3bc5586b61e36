// No label's text runs out of its box: every minigame template and the game scene's screens, in
// English and Spanish, at 16:9 and 4:3.
#include "engine/ui/Text.h"
#include "src/localization/Localizer.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Measures every text label under each minigame template and under each root of the game scene,
// once per pairing of language and screen width. The fixture sets the screen size, opens a
// headless display of that size and selects the language before a test loads anything. Each
// overflowing label becomes its own failure, so one run lists them all.
struct LabelCase {
  const char* language;
  int width;  // of a 720-pixel-high screen
};

void PrintTo(const LabelCase& c, std::ostream* out) { *out << c.language << " " << c.width << "x720"; }

class LabelsFit : public MinigameFixture, public ::testing::WithParamInterface<LabelCase> {
 protected:
  LabelsFit() {
    engine::Screen::SetSize(GetParam().width, 720);
    world.Service<engine::Display>().Open({.headless = true, .width = GetParam().width, .height = 720});
    Localizer::SelectLanguage(GetParam().language);
  }
  // The language is chosen through a static call, not through this test's world, so it is put back
  // for the tests that follow.
  ~LabelsFit() override { Localizer::SelectLanguage("en"); }

  /// Every label under `root` whose text does not fit, as "path: text".
  static std::vector<std::string> Overflowing(const engine::GameObject& root) {
    std::vector<std::string> found;
    for (const engine::Text* label : root.GetComponentsInChildren<engine::Text>(true))
      if (label->Overflows()) found.push_back(label->gameObject().Path() + ": \"" + label->text + "\"");
    return found;
  }
};

TEST_P(LabelsFit, EveryMinigameLabelFitsItsBox) {
  for (const auto& name : AllTemplateNames()) {
    auto& m = Load<MiniGameBase>(name);
    Step(2 * kFrame);
    for (const auto& label : Overflowing(m.gameObject())) ADD_FAILURE() << label;
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_P(LabelsFit, EveryScreenLabelFitsItsBox) {
  (void)engine::LoadSceneFile(world, "Scenes/Game");
  Step(2 * kFrame);
  for (const auto& root : world.roots())
    for (const auto& label : Overflowing(*root)) ADD_FAILURE() << label;
}

INSTANTIATE_TEST_SUITE_P(Screens, LabelsFit,
                         ::testing::Values(LabelCase{"en", 1280}, LabelCase{"en", 960}, LabelCase{"es", 1280},
                                           LabelCase{"es", 960}),
                         [](const auto& info) {
                           // 1280 by 720 is 16:9 and 960 by 720 is 4:3. Any width other than 1280
                           // is named "_4x3", so a third width needs its own suffix to keep the
                           // test names unique.
                           return std::string(info.param.language) + (info.param.width == 1280 ? "_16x9" : "_4x3");
                         });

}  // namespace
