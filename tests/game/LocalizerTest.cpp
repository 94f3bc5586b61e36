// The game's string tables: loading, language fallback, token substitution, phone variants and
// specialisations, read from a resource folder made by the test.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "src/game/Trade.h"
#include "src/localization/Localizer.h"
#include "src/localization/ObjectLocalizerExtensions.h"

namespace {

// Gives each test its own empty string folder. The localizer and the device platform are static
// and not part of the world member, so they are reset by hand around each test.
class LocalizerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test processes running side by side out of each other's folder.
    root = std::filesystem::temp_directory_path() / ("bt-strings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Strings");
    world.Service<engine::Resources>().root = root;
    // Drops whatever an earlier test loaded, so that the first lookup reads this folder. For the
    // same reason the tests write their tables before they ask for a string.
    Localizer::instance.reset();
  }
  void TearDown() override {
    Localizer::instance.reset();
    engine::Device::SetPlatform(engine::DevicePlatform::Desktop);
    std::filesystem::remove_all(root);
  }
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before anything reads it.
  void Table(const std::string& name, const std::string& xml) { std::ofstream(root / "Strings" / (name + ".xml")) << xml; }

  std::filesystem::path root;
  engine::World world;
  engine::LogCapture log;
};

// a names b, b names c and d names a, which makes the order of substitution visible. The other
// entries serve the tests of phone variants, specialised items and enum keys, and the note must
// not be read as an item.
const char* english = R"(<strings lang="en">
  <item key="a">A sees ${b}</item>
  <item key="b">B sees ${c}</item>
  <item key="c">plain c</item>
  <item key="d">D sees ${a}</item>
  <item key="hint">Click</item>
  <item key="hint/mobile">Tap</item>
  <item key="mode" spec-input="pad">Pad mode</item>
  <item key="Enum/Trade/Laborers">Laborers</item>
  <note key="skipped">not an item</note>
</strings>)";

}  // namespace

TEST_F(LocalizerTest, SubstitutionIsOnePassInFirstAddedOrder) {
  Table("en", english);
  // Each item's tokens are filled once, in table order, with the text the named item holds at that
  // time. So a takes b while b still reads "B sees ${c}", b then takes "plain c", and d takes the
  // finished a with its open token.
  EXPECT_EQ(Localizer::Translate("${a}"), "A sees B sees ${c}");  // b was substituted after a
  EXPECT_EQ(Localizer::Translate("${b}"), "B sees plain c");
  EXPECT_EQ(Localizer::Translate("${d}"), "D sees A sees B sees ${c}");  // a came first: its substituted text
  EXPECT_EQ(Localizer::Translate("x ${nothing} y"), "x ${nothing} y");
  EXPECT_FALSE(Localizer::HasString("skipped"));
}

TEST_F(LocalizerTest, TokensAreFoundInAnyTextWithoutLimitOnTheirLength) {
  const std::string longToken(50000, 'x');
  Table("en", R"(<strings lang="en"><item key="c">plain c</item><item key="long">${)" + longToken + R"(}</item></strings>)");
  // A token runs from "${" to the next "}". Unknown, empty and unclosed ones stay as written, and
  // the text around them is kept.
  const std::pair<std::string, std::string> cases[] = {
      {"${c}${c}", "plain cplain c"},
      {"${c", "${c"},
      {"a ${c} ${unclosed", "a plain c ${unclosed"},
      {"${x${c}", "${x${c}"},  // the token is "x${c", which is unknown
      {"$${c}}", "$plain c}"},
      {"${}", "${}"},
      {"${" + longToken + "}", "${" + longToken + "}"},
      {"${long}", "${" + longToken + "}"},
  };
  // The name of a failed case is cut to 40 characters, as some of the texts are over 50,000 long.
  for (const auto& [text, expected] : cases) EXPECT_EQ(Localizer::Translate(text), expected) << text.substr(0, 40);
}

TEST_F(LocalizerTest, AnUnknownLanguageFallsBackToEnglishThenToNothing) {
  Table("en", english);
  Table("es", R"(<strings lang="es"><item key="c">c simple</item></strings>)");
  Localizer::SelectLanguage("es");
  EXPECT_TRUE(Localizer::UseMetric());
  EXPECT_EQ(Localizer::Translate("${c}"), "c simple");
  Localizer::SelectLanguage("de");
  EXPECT_EQ(Localizer::CurrentLanguage(), "en");
  EXPECT_FALSE(Localizer::UseMetric());

  std::filesystem::remove(root / "Strings" / "en.xml");
  // Removing the file is not enough while the loaded tables live on in the instance.
  Localizer::instance.reset();
  Localizer::SelectLanguage("de");
  // With no English table to fall back to, the language is empty and tokens come back untouched.
  EXPECT_EQ(Localizer::CurrentLanguage(), "");
  EXPECT_EQ(Localizer::Translate("${c}"), "${c}");
}

TEST_F(LocalizerTest, PhonesPreferTheMobileVariant) {
  Table("en", english);
  EXPECT_EQ(Localizer::Translate("${hint}"), "Click");
  // The platform changes after the table was read and the next lookup follows it, with no reset. A
  // key without a mobile variant still gives its plain text.
  engine::Device::SetPlatform(engine::DevicePlatform::Android);
  EXPECT_EQ(Localizer::Translate("${hint}"), "Tap");
  EXPECT_EQ(Localizer::Translate("${c}"), "plain c");
}

TEST_F(LocalizerTest, SpecialisedItemsAreTakenOnlyWhenTheirSpecMatches) {
  Table("en", english);
  EXPECT_FALSE(Localizer::HasString("mode"));
  Localizer::Specialize("input", "mouse");
  EXPECT_FALSE(Localizer::HasString("mode"));
  Localizer::Specialize("input", "pad");
  EXPECT_EQ(Localizer::Translate("${mode}"), "Pad mode");
}

TEST_F(LocalizerTest, LaterTablesOverwriteAndRegisteredStringsNeedATable) {
  Table("en", english);
  // A table's language comes from its lang attribute and not from its file name, so both files
  // feed English and the later one wins for c.
  Table("en_extra", R"(<strings lang="en"><item key="c">newer c</item></strings>)");
  EXPECT_EQ(Localizer::Translate("${c}"), "newer c");
  Localizer::RegisterString("en", "late", "registered");
  EXPECT_EQ(Localizer::Translate("${late}"), "registered");
  // A registered string does not create a language: with no French table it is only logged.
  Localizer::RegisterString("fr", "late", "enregistré");
  EXPECT_TRUE(log.Contains("no string table for language \"fr\""));
}

TEST_F(LocalizerTest, BrokenTablesAreNamedAndSkipped) {
  Table("en", english);
  Table("broken", "<strings lang=\"en\"><item key=\"x\">unclosed</strings>");
  Table("nolang", "<strings><item key=\"y\">y</item></strings>");
  Table("nokey", "<strings lang=\"en\"><item>lost</item><item key=\"z\">z</item></strings>");
  EXPECT_EQ(Localizer::Translate("${c}"), "plain c");
  // Only the item without a key is dropped; the rest of its table is still used.
  EXPECT_EQ(Localizer::Translate("${z}"), "z");
  EXPECT_TRUE(log.Contains("\"Strings/broken\" is not valid XML"));
  EXPECT_TRUE(log.Contains("\"Strings/nolang\" has no <strings lang"));
  EXPECT_TRUE(log.Contains("an item without a key in \"Strings/nokey\""));
}

TEST_F(LocalizerTest, AnItemsTextIsItsWholeInnerTextPastChildElementsAndComments) {
  Table("en", R"(<strings lang="en">
  <item key="bold">Press <b>Start</b> to play</item>
  <item key="noted">Before<!-- a translator's note --> after</item>
  <item key="nested">one <i>two <b>three</b></i> four</item>
  <item key="cdata">a <![CDATA[<raw>]]> b</item>
</strings>)");
  const std::pair<const char*, const char*> cases[] = {
      {"${bold}", "Press Start to play"},
      {"${noted}", "Before after"},
      {"${nested}", "one two three four"},
      {"${cdata}", "a <raw> b"},
  };
  for (const auto& [token, expected] : cases) EXPECT_EQ(Localizer::Translate(token), expected) << token;
}

TEST_F(LocalizerTest, EnumValuesLookUpTheirEnumKey) {
  Table("en", english);
  EXPECT_EQ(ObjectLocalizerExtensions::ToLocalizedString(Trade::Laborers, "Trade"), "Laborers");
  EXPECT_EQ(ObjectLocalizerExtensions::EnumToken("Jobs", "Pipe", "Outer"), "${Enum/Outer/Jobs/Pipe}");
}

TEST(GameStringTables, EnglishAndSpanishHaveTheSameKeys) {
  engine::World world;
  Localizer::instance.reset();
  Localizer::SelectLanguage("en");
  // A copy, taken while English is selected, because Strings() gives the Spanish table after the
  // switch.
  const std::vector<std::string> english = Localizer::Strings().keys();
  Localizer::SelectLanguage("es");
  ASSERT_EQ(Localizer::CurrentLanguage(), "es");
  for (const auto& key : english) EXPECT_TRUE(Localizer::HasString(key)) << key;
  // Every English key was found in Spanish, so equal sizes also rule out extra Spanish keys.
  EXPECT_EQ(Localizer::Strings().size(), english.size());
  EXPECT_EQ(Localizer::Translate("${Menu/Start}"), "Empezar");
  Localizer::instance.reset();
}
