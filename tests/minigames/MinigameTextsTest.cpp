// Every text a minigame shows comes from the string tables, in English and Spanish.
#include "engine/ui/Text.h"
#include "src/localization/LocalizedText.h"
#include "src/localization/Localizer.h"
#include "tests/minigames/MinigameFixture.h"

namespace {

// Loads minigame templates by name and compares what their labels show with the string tables,
// then searches the log of a started game for errors. The language is chosen through static
// Localizer calls and not on the test's own world, so a test that changes it has to go back to
// English. For the parameterised tests the destructor does this, even when an assertion ends one
// early.
class MinigameTexts : public MinigameFixture, public ::testing::WithParamInterface<std::string> {
 protected:
  ~MinigameTexts() override { Localizer::SelectLanguage("en"); }
};

TEST_P(MinigameTexts, EveryLabelIsTranslated) {
  for (const char* language : {"en", "es"}) {
    Localizer::SelectLanguage(language);
    auto& m = Load<MiniGameBase>(GetParam());
    const auto labels = m.gameObject().GetComponentsInChildren<LocalizedText>(true);
    EXPECT_FALSE(labels.empty());
    for (LocalizedText* label : labels) {
      EXPECT_TRUE(Localizer::HasString(label->key)) << label->key << " in " << language;
      const auto* text = label->gameObject().GetComponent<engine::Text>();
      ASSERT_NE(text, nullptr);
      // The key is wrapped before the lookup, so a key K is asked for as "${K}", and the label
      // must show that very result.
      EXPECT_EQ(text->text, Localizer::Translate("${" + label->key + "}"));
    }
    // The next language loads the same template afresh, so this instance goes first.
    engine::Destroy(m.gameObject());
    Step(kFrame);
  }
}

TEST_P(MinigameTexts, TemplateLoadsWithoutErrors) {
  auto& m = Load<MiniGameBase>(GetParam());
  Begin(m);
  for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}

TEST_F(MinigameFixture, SpanishInstructionsShow) {
  Localizer::SelectLanguage("es");
  auto& m = Load<MiniGameBase>("ConcretePour");
  Step(kFrame);
  const auto* text = world.FindObject("/ConcretePour/Canvas/Instruction")->GetComponent<engine::Text>();
  EXPECT_EQ(text->text, "¡Vierte en el verde!");
  (void)m;
  Localizer::SelectLanguage("en");
}

INSTANTIATE_TEST_SUITE_P(Minigames, MinigameTexts, ::testing::ValuesIn(AllTemplateNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
