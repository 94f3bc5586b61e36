// The overlay's panels on their tweens, and its text file.
#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "src/localization/LocalizedText.h"
#include "src/localization/Localizer.h"
#include "src/overlay/LocalizationFile.h"
#include "src/overlay/QVMLocalizedText.h"
#include "src/tween/TweenAlpha_VM.h"
#include "tests/overlay/OverlayFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Venmark::ReadLocalizationFile;

// Show and Hide drive the same alpha, so a Hide in the middle of a Show has to carry on from the
// value the group has now. The test stops the fade-in part-way, hides, and looks at the very next
// frame as well as at the end.
TEST_F(OverlayTest, AHideThatInterruptsAShowTurnsBackFromWhereThePanelIs) {
  auto& panel = Get<Quorvell::Venmark::UI::SimplePanel>("SignInPanel");
  auto& group = Get<engine::CanvasGroup>("SignInPanel");
  panel.Show();
  Run(0.1f);
  const float halfway = group.alpha;
  // These bounds prove that the show was in progress: with alpha at 0 or 1 the hide would
  // interrupt nothing.
  ASSERT_GT(halfway, 0.05f);
  ASSERT_LT(halfway, 0.95f);
  panel.Hide();
  // The flag follows the call at once, while alpha needs further frames to fall.
  EXPECT_FALSE(panel.showing);
  Frame();
  // A hide that began from full opacity would come out above halfway here, and one that snapped
  // shut would already be at 0.
  EXPECT_LT(group.alpha, halfway);
  EXPECT_GT(group.alpha, 0.0f);
  Run(0.5f);
  EXPECT_EQ(group.alpha, 0.0f);
  // A faded-out panel takes no taps.
  EXPECT_FALSE(group.blocksRaycasts);
}

TEST_F(OverlayTest, TheZipDiagnosticShowsOnlyWhileTheLogPrintsDebugLines) {
  const engine::LogLevel before = engine::Log::PrintLevel();
  for (const engine::LogLevel level : {engine::LogLevel::Info, engine::LogLevel::Debug}) {
    engine::Log::SetPrintLevel(level);
    // A relaunch for each level, so the diagnostic is judged on an overlay that started under that
    // level.
    Relaunch();
    EXPECT_EQ(Find("ZipDebug").ActiveInHierarchy(), level == engine::LogLevel::Debug) << engine::Log::LevelName(level);
  }
  // The print level is shared by the whole process and the loop ends on Debug. A failed EXPECT
  // does not leave the test, so this line is still reached and later tests get the old level back.
  engine::Log::SetPrintLevel(before);
}

TEST_F(OverlayTest, AMissingKeyShowsTheMissingTextAnswer) {
  auto& label = Get<Quorvell::Venmark::QVMLocalizedText>("SignInPanel/Title");
  // No frame runs between SetKey and the check: the label must change its text within the call.
  label.SetKey("NoSuchKey");
  EXPECT_EQ(Label("SignInPanel/Title"), "Localized text not found");
}

// The overlay by itself; in the game scene the game's language sets it (below).
TEST_F(OverlayTest, OnASpanishDeviceTheStoredLanguageIsSpanishWhileTheOverlayStartsInEnglish) {
  engine::Device::SetSystemLanguage(engine::SystemLanguage::Spanish);
  // With both call lists emptied, the game's choice of language no longer reaches the overlay, and
  // the overlay's own start decides.
  Relaunch([&] {
    auto* game = world().FindObjectOfType<GameLanguage>();
    game->onEnglish.calls.clear();
    game->onSpanish.calls.clear();
  });
  // The device language and the Localizer's choice outlive this world, so they are put back; the
  // checks below read what the launch has already settled.
  engine::Device::SetSystemLanguage(engine::SystemLanguage::Unknown);
  Localizer::SelectLanguage("en");
  // 1 is Spanish in the store and 0 is English; the default of -1 keeps a key that was never
  // written from passing as either.
  EXPECT_EQ(engine::Settings().GetInt("Language", -1), 1);
  EXPECT_EQ(Quorvell::Venmark::QVMLocalizationManager::instance->GameLanguage(), Quorvell::Venmark::Language::ENGLISH);
  EXPECT_EQ(Label("SignInPanel/Title"), "Sign in to Venmark");
}

TEST_F(OverlayTest, TheLanguagePickedInTheMenuIsKeptOnTheNextLaunches) {
  using Quorvell::Venmark::Language;
  using Quorvell::Venmark::QVMLocalizationManager;
  // With Spanish first, the English pass has to replace a stored Spanish pick; English alone could
  // pass just by being the default.
  const std::pair<Language, const char*> picks[] = {{Language::SPANISH, "Entra en Venmark"},
                                                    {Language::ENGLISH, "Sign in to Venmark"}};
  for (const auto& [language, title] : picks) {
    SCOPED_TRACE(title);
    Get<engine::Button>(language == Language::SPANISH ? "MainMenuPanel/SpanishButton" : "MainMenuPanel/EnglishButton")
        .onClick.Invoke();
    Relaunch();
    // Three holders of the language must agree after the launch: the overlay's manager, the game's
    // Localizer and the number in the settings.
    EXPECT_EQ(QVMLocalizationManager::instance->GameLanguage(), language);
    EXPECT_EQ(Localizer::CurrentLanguage(), language == Language::SPANISH ? "es" : "en");
    EXPECT_EQ(engine::Settings().GetInt("Language", -1), static_cast<int>(language));
    EXPECT_EQ(Label("SignInPanel/Title"), title);
    // The menu marks the language shown, and only that one.
    Frame();
    EXPECT_EQ(Find("MainMenuPanel/SpanishButton/Selected").activeSelf(), language == Language::SPANISH);
    EXPECT_EQ(Find("MainMenuPanel/EnglishButton/Selected").activeSelf(), language == Language::ENGLISH);
  }
}

TEST_F(OverlayTest, OnASpanishDeviceTheGameAndTheOverlayBothStartInSpanish) {
  engine::Device::SetSystemLanguage(engine::SystemLanguage::Spanish);
  Relaunch();
  // The launch has read the device language by now, so it can be reset before the checks without
  // changing their outcome.
  engine::Device::SetSystemLanguage(engine::SystemLanguage::Unknown);
  EXPECT_EQ(Localizer::CurrentLanguage(), "es");
  EXPECT_EQ(Quorvell::Venmark::QVMLocalizationManager::instance->GameLanguage(), Quorvell::Venmark::Language::SPANISH);
  EXPECT_EQ(Label("SignInPanel/Title"), "Entra en Venmark");
  // This text belongs to the game, not to the overlay, so together with the sign-in title it shows
  // that both sides switched.
  EXPECT_EQ(world().FindObject("/UI/StartPanel/TitleBoard/Tagline")->GetComponent<engine::Text>()->text,
            "Cada oficio construye el puente");
  Localizer::SelectLanguage("en");
}

TEST_F(OverlayTest, TheMenusLanguageButtonsSwitchTheGameAndTheSignInErrorsToo) {
  // Looks the text up anew on each call, so it gives the words shown after the latest switch.
  const auto tagline = [&] { return world().FindObject("/UI/StartPanel/TitleBoard/Tagline")->GetComponent<engine::Text>()->text; };
  ASSERT_EQ(tagline(), "Every trade builds the bridge");
  Get<engine::Button>("MainMenuPanel/SpanishButton").onClick.Invoke();
  EXPECT_EQ(Localizer::CurrentLanguage(), "es");
  EXPECT_EQ(tagline(), "Cada oficio construye el puente");
  EXPECT_EQ(world().FindObject("/UI/StartPanel/SiteSafetySign/Title")->GetComponent<engine::Text>()->text, "SEGURIDAD EN OBRA");
  EXPECT_EQ(Label("SignInPanel/Title"), "Entra en Venmark");
  Run(1);
  ui().MainButton_OnTap();
  SecretsSeen().insert("not-her-password");
  SignIn("ann@example.com", "not-her-password");
  // The error arises after the switch, so it has to be worded in the language chosen last, not the
  // one the overlay started in.
  EXPECT_EQ(ErrorShown(), "Error de acceso: contraseña incorrecta");

  Get<engine::Button>("MainMenuPanel/EnglishButton").onClick.Invoke();
  // Switching back must undo both sides, and it also leaves the Localizer in English for the tests
  // that follow.
  EXPECT_EQ(Localizer::CurrentLanguage(), "en");
  EXPECT_EQ(tagline(), "Every trade builds the bridge");
  EXPECT_EQ(Label("SignInPanel/Title"), "Sign in to Venmark");
}

TEST_F(OverlayTest, AStoredPickThatIsNoneOfTheTwoLanguagesIsNamedAndTheDevicesIsUsed) {
  engine::Settings().SetString("PickedLanguage", "fr");
  engine::Device::SetSystemLanguage(engine::SystemLanguage::Spanish);
  // The capture has to exist before the relaunch, because the bad value is reported during the
  // start.
  engine::LogCapture log;
  Relaunch();
  engine::Device::SetSystemLanguage(engine::SystemLanguage::Unknown);
  EXPECT_TRUE(log.Contains("\"PickedLanguage\" holds \"fr\""));
  EXPECT_EQ(Localizer::CurrentLanguage(), "es");
  // Getting the default back means the unusable pick was removed, not just passed over.
  EXPECT_EQ(engine::Settings().GetString("PickedLanguage", "none"), "none");
  Localizer::SelectLanguage("en");
}

TEST_F(OverlayTest, AStoredLanguageThatIsNoneOfTheTwoIsNamedAndTheOverlayStartsInEnglish) {
  // The overlay is put into Spanish first, so that English after the relaunch can only come from
  // the fallback and not from what was there before.
  Quorvell::Venmark::QVMLocalizationManager::instance->SetGameLanguage_Spanish();
  engine::Settings().SetInt("Language", 7);
  engine::LogCapture log;
  Relaunch();
  EXPECT_TRUE(log.Contains("\"Language\" holds 7"));
  EXPECT_EQ(Quorvell::Venmark::QVMLocalizationManager::instance->GameLanguage(),
            Quorvell::Venmark::Language::ENGLISH);
  // The fallback is written back as well: 0, for English, replaces the 7.
  EXPECT_EQ(engine::Settings().GetInt("Language", -1), 0);
}

TEST(OverlayTextFile, TheShippedFileHasTheKeysTheCodeUsesInBothLanguages) {
  std::ifstream in(std::string(BT_ASSETS_DIR) + "/QVMLocalizationFile.json");
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  const auto read = ReadLocalizationFile(text, "QVMLocalizationFile");
  ASSERT_EQ(read.error, "");
  for (const char* key : {"Welcome", "Hello", "SignIn?", "Email1", "Email2"}) {
    const auto entry = std::find_if(read.entries.begin(), read.entries.end(), [&](const auto& e) { return e.key == key; });
    // This must stop the test, since the next line dereferences the iterator.
    ASSERT_NE(entry, read.entries.end()) << key;
    EXPECT_FALSE(entry->english.empty() || entry->spanish.empty()) << key;
  }
}

TEST(OverlayTextFile, BadFilesAreRefusedWithWhatAndWhere) {
  struct Case {
    const char* text;
    const char* error;
    // How many entries are still delivered next to the error.
    std::size_t kept;
  };
  // The index in a message counts from 0. In the third case items[0] is good and the number 7 is
  // items[1], so one entry is kept. In the last case the bad entry comes first and \"B\" is still
  // read, so reading goes on past an error.
  const Case cases[] = {
      {R"({"items": [)", "texts.json: not JSON", 0},
      {R"({"entries": []})", "texts.json: expected an object with the list \"items\"", 0},
      {R"({"items": [{"Key": "A", "English": "a", "Spanish": "b"}, 7]})", "texts.json: items[1]: expected an object", 1},
      {R"({"items": [{"Key": "A", "English": 3, "Spanish": "b"}]})", "texts.json: items[0]: \"English\" must be a string", 0},
      {R"({"items": [{"English": "a", "Spanish": "b"}, {"Key": "B", "English": "c", "Spanish": "d"}]})",
       "texts.json: items[0]: \"Key\" must be a string", 1},
  };
  for (const Case& c : cases) {
    const auto read = ReadLocalizationFile(c.text, "texts.json");
    // Only the beginning is compared, which leaves a message free to go on with further detail.
    EXPECT_TRUE(read.error.starts_with(c.error)) << c.text << " -> " << read.error;
    // The good entries of a file with a bad one are kept: one broken text does not blank the rest.
    EXPECT_EQ(read.entries.size(), c.kept) << c.text;
  }
}

}  // namespace
}  // namespace bt::testing
