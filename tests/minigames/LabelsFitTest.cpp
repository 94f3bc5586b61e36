// No label's text runs out of its box: every minigame template and the game scene's screens, in
// English and Spanish, at 16:9 and 4:3. And no minigame's sprite or mesh is cut at the screen's
// edges at the start.
#include <algorithm>
#include <map>

#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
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

  /// Every active sprite and mesh under `root` that reaches past the left or right edge of the
  /// screen, as "path: viewport x from..to". One wider than the screen is drawn across it on
  /// purpose (water, ground) and is left out.
  static std::vector<std::string> CutAtTheEdges(const engine::GameObject& root) {
    const engine::Camera* camera = root.GetComponentInChildren<engine::Camera>();
    if (camera == nullptr) return {"no camera"};
    std::vector<std::string> found;
    const auto check = [&](const engine::Component& c, const std::vector<engine::Vector3>& localPoints) {
      float from = 1e9f, to = -1e9f;
      for (const auto& point : localPoints) {
        const float x = camera->WorldToViewportPoint(c.transform().TransformPoint(point)).x;
        from = std::min(from, x);
        to = std::max(to, x);
      }
      constexpr float kSlack = 0.005f;
      if (to - from <= 1 && (from < -kSlack || to > 1 + kSlack))
        found.push_back(c.gameObject().Path() + ": viewport x " + std::to_string(from) + ".." + std::to_string(to));
    };
    for (const engine::SpriteRenderer* sprite : root.GetComponentsInChildren<engine::SpriteRenderer>())
      if (const auto loaded = sprite->loadedSprite()) {
        const engine::Vector2 size = loaded->worldSize();
        const float left = -loaded->pivot.x * size.x, bottom = -loaded->pivot.y * size.y;
        check(*sprite, {{left, bottom, 0}, {left + size.x, bottom + size.y, 0}});
      }
    for (const engine::MeshRenderer* mesh : root.GetComponentsInChildren<engine::MeshRenderer>())
      if (const auto* filter = mesh->gameObject().GetComponent<engine::MeshFilter>())
        check(*mesh, filter->mesh.vertices);
    return found;
  }

  /// Each minigame template in turn, loaded and two frames on, as the player first sees it.
  template <typename Look>
  void ForEachMinigame(Look look) {
    for (const auto& name : AllTemplateNames()) {
      auto& m = Load<MiniGameBase>(name);
      Step(2 * kFrame);
      look(m.gameObject());
      engine::Destroy(m.gameObject());
      Step(kFrame);
    }
  }
};

TEST_P(LabelsFit, EveryMinigameLabelFitsItsBox) {
  ForEachMinigame([](const engine::GameObject& root) {
    for (const auto& label : Overflowing(root)) ADD_FAILURE() << label;
  });
}

TEST_P(LabelsFit, EveryMinigameSpriteStartsOnTheScreen) {
  ForEachMinigame([](const engine::GameObject& root) {
    for (const auto& cut : CutAtTheEdges(root)) ADD_FAILURE() << cut;
  });
}

// A label drawn with an English text that the player's language words otherwise is one the string
// tables never reach.
TEST_P(LabelsFit, NoMinigameLabelStaysInEnglish) {
  const std::string language = GetParam().language;
  if (language == "en") GTEST_SKIP() << "English is the language the templates are written in";
  Localizer::SelectLanguage("en");
  std::map<std::string, std::string> englishTexts;  // text -> key
  for (const auto& key : Localizer::Strings().keys()) englishTexts[*Localizer::Strings().Find(key)] = key;
  Localizer::SelectLanguage(language);
  ForEachMinigame([&](const engine::GameObject& root) {
    for (const engine::Text* label : root.GetComponentsInChildren<engine::Text>()) {  // as shown
      const auto english = englishTexts.find(label->text);
      if (english == englishTexts.end()) continue;
      const std::string* translated = Localizer::Strings().Find(english->second);
      if (translated != nullptr && *translated != label->text)
        ADD_FAILURE() << label->gameObject().Path() << ": \"" << label->text << "\" (" << english->second << ")";
    }
  });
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
