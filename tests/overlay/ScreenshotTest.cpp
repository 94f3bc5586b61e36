// Pictures of the overlay at 16:9 and 4:3 in both languages, for a person to look at; each also
// checks that no label fell back to the missing-text answer.
#include <ostream>

#include "engine/ui/Text.h"
#include "src/account/EventManagerBase.h"
#include "src/overlay/ui/ErrorPanel.h"
#include "tests/overlay/OverlayFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Venmark::Language;
using Quorvell::Venmark::QVMLocalizationManager;

struct Look {
  const char* name;
  int width;
  int height;
  Language language;
};

// GoogleTest finds this by argument type and prints the name for the parameter; without it a
// failure would show the raw bytes of the struct.
void PrintTo(const Look& look, std::ostream* out) { *out << look.name; }

// 1280 by 720 is 16:9 and 960 by 720 is 4:3, so the height stays the same and only the width puts
// the layout under pressure.
const Look looks[] = {{"Wide_English", 1280, 720, Language::ENGLISH},
                      {"Wide_Spanish", 1280, 720, Language::SPANISH},
                      {"FourThree_English", 960, 720, Language::ENGLISH},
                      {"FourThree_Spanish", 960, 720, Language::SPANISH}};

class OverlayScreens : public OverlayTest, public ::testing::WithParamInterface<Look> {
 protected:
  // GoogleTest constructs the fixture before it calls SetUp, so the display size is already in
  // place when the base class sets up.
  OverlayScreens() { displaySize = {GetParam().width, GetParam().height}; }
  void SetUp() override {
    OverlayTest::SetUp();
    QVMLocalizationManager::instance->SetGameLanguage(GetParam().language);
  }
  // Checks the texts first and then takes the picture. The check is an EXPECT, so a label without
  // a text still leaves a picture to look at. Shot("form") for the first look gives
  // overlay_form_Wide_English.
  void Shot(const std::string& what) {
    for (auto* label : world().FindObjectsOfType<engine::Text>())
      EXPECT_EQ(label->text.find("Localized text not found"), std::string::npos) << label->gameObject().Path();
    Screenshot(std::string("overlay_") + what + "_" + GetParam().name);
  }
};

TEST_P(OverlayScreens, BannerFormErrorMenuAndBadge) {
  Run(1.3f);
  Shot("banner");
  ui().MainButton_OnTap();
  Get<engine::InputField>("SignInPanel/EmailField").SetText("ann@example.com");
  Get<engine::InputField>("SignInPanel/PasswordField").SetText("wrong-password");
  SecretsSeen().insert("wrong-password");
  Run(0.6f);
  // Fourteen bullets for the fourteen characters of wrong-password: the field's label must show
  // the mask, never the text itself.
  EXPECT_EQ(Label("SignInPanel/PasswordField/Text"), "\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");
  Shot("form");
  ui().LoginButton_OnTap();
  ASSERT_FALSE(ErrorShown().empty());
  Run(0.5f);
  Shot("error");
  // Closed before the good sign-in so that the box does not stand in the later pictures.
  Get<Quorvell::Venmark::UI::ErrorPanel>("SignInPanel/ErrorPanel").Hide();
  SignInAnn();
  Run(0.6f);
  Shot("menu");
  // The run is reported only once the badge data is no longer awaited, since the popup checked
  // next depends on it.
  ASSERT_TRUE(RunUntil([] { return !Quorvell::Venmark::EventManagerBase::waitingForBadgeData; }));
  ui().MinigameRunCompleted();
  ASSERT_TRUE(RunUntil([&] { return Showing("BadgePopup"); }));
  Run(0.6f);
  Shot("badge");
}

// The look's name becomes the end of the test name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Overlay, OverlayScreens, ::testing::ValuesIn(looks),
                         [](const ::testing::TestParamInfo<Look>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bt::testing
