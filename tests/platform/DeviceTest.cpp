/*
 * Checks the settings that device and screen code keep behind static calls: the system language,
 * opened addresses, platform, splash state, orientation and safe area. Such values outlast a
 * single test, so several tests clear or reset what they use. The language test also changes the
 * process environment, which a helper object restores when it goes out of scope.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace engine {
namespace {

/// Sets the locale variables for one test and puts them back.
class LocaleEnvironment {
 public:
  // Copies each value into a string, since the pointer from getenv may not survive a later setenv.
  // An empty optional marks a variable that wasn't set, which differs from one set to empty text.
  LocaleEnvironment() {
    for (const char* v : names_) saved_.push_back(std::getenv(v) ? std::optional<std::string>(std::getenv(v)) : std::nullopt);
  }
  ~LocaleEnvironment() {
    for (std::size_t i = 0; i < 3; ++i) {
      if (saved_[i]) setenv(names_[i], saved_[i]->c_str(), 1);
      else unsetenv(names_[i]);
    }
  }
  // Null removes a variable, while "" sets it to empty text. The language cases need both.
  void Set(const char* lcAll, const char* lcMessages, const char* lang) {
    const char* values[3] = {lcAll, lcMessages, lang};
    for (std::size_t i = 0; i < 3; ++i) {
      if (values[i]) setenv(names_[i], values[i], 1);
      else unsetenv(names_[i]);
    }
  }

 private:
  const char* names_[3] = {"LC_ALL", "LC_MESSAGES", "LANG"};
  std::vector<std::optional<std::string>> saved_;
};

// LC_ALL beats LC_MESSAGES, which beats LANG: with de, fr and es set together the answer is
// German. An empty LC_ALL is passed over, so "es" in LANG decides. No locale, or "C", means
// English, but a language code that isn't recognised gives Unknown.
TEST(Device, TheSystemLanguageComesFromTheLocaleVariablesInTheirPrecedence) {
  LocaleEnvironment env;
  struct Case {
    const char *lcAll, *lcMessages, *lang;
    SystemLanguage expected;
  };
  for (const Case& c : {Case{nullptr, nullptr, "es_MX.UTF-8", SystemLanguage::Spanish},
                        Case{nullptr, nullptr, "en_US.UTF-8", SystemLanguage::English},
                        Case{nullptr, nullptr, nullptr, SystemLanguage::English},
                        Case{nullptr, nullptr, "C", SystemLanguage::English},
                        Case{nullptr, "fr_FR", "es_ES", SystemLanguage::French},
                        Case{"de_DE.UTF-8", "fr_FR", "es_ES", SystemLanguage::German},
                        Case{"", nullptr, "es", SystemLanguage::Spanish},
                        Case{nullptr, nullptr, "tlh_KL", SystemLanguage::Unknown}}) {
    env.Set(c.lcAll, c.lcMessages, c.lang);
    EXPECT_EQ(Device::systemLanguage(), c.expected) << (c.lang ? c.lang : "(no LANG)");
  }
  // LANG says English here, so Spanish can only come from the explicit setting. Setting Unknown
  // drops that choice, and the variables decide again.
  env.Set(nullptr, nullptr, "en_US");
  Device::SetSystemLanguage(SystemLanguage::Spanish);
  EXPECT_EQ(Device::systemLanguageName(), "Spanish");
  Device::SetSystemLanguage(SystemLanguage::Unknown);
  EXPECT_EQ(Device::systemLanguage(), SystemLanguage::English);
}

TEST(Device, HeadlessOpenUrlRecordsWebAddressesAndRefusesOthers) {
  Device::SetHeadless(true);
  // The list of opened addresses is shared by the whole process, and the test compares it exactly,
  // so it must start empty.
  Device::ClearOpenedUrls();
  LogCapture log;
  EXPECT_TRUE(Device::OpenURL("https://example.com/games?x=1"));
  EXPECT_TRUE(Device::OpenURL("mailto:someone@example.com"));
  for (const char* refused : {"javascript:alert(1)", "file:///etc/passwd", "-version", "", "https://"})
    EXPECT_FALSE(Device::OpenURL(refused)) << refused;
  EXPECT_EQ(Device::openedUrls(), (std::vector<std::string>{"https://example.com/games?x=1", "mailto:someone@example.com"}));
  EXPECT_EQ(log.Count("Not opening '"), 5);
}

TEST(Device, PlatformAndSplashAreWhatWasConfigured) {
  EXPECT_EQ(Device::platform(), DevicePlatform::Desktop);
  Device::SetPlatform(DevicePlatform::Android);
  EXPECT_TRUE(Device::isMobilePlatform());
  Device::SetPlatform(DevicePlatform::Desktop);
  Device::SetSplashShowing(true);
  EXPECT_TRUE(Device::isSplashShowing());
  Device::SetSplashShowing(false);
}

TEST(ScreenTest, OrientationFollowsTheSizeAndTheSafeAreaStaysOnScreen) {
  Screen::SetSize(720, 1280);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::SetSize(1280, 720);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));
  Screen::SetSafeArea({80, 0, 1200, 720});  // a notch on the left, too wide a rect
  EXPECT_EQ(Screen::safeArea(), (Rect{80, 0, 1200, 720}));
  // The left edge stays at 80 and the width is cut to what remains of the screen: 1280 - 80 =
  // 1200.
  Screen::SetSafeArea({80, 0, 5000, 720});
  EXPECT_EQ(Screen::safeArea(), (Rect{80, 0, 1200, 720}));
  // An empty rect removes the setting, and the whole screen counts as the safe area again.
  Screen::SetSafeArea({});
  EXPECT_EQ(Screen::safeArea(), (Rect{0, 0, 1280, 720}));
}

}  // namespace
}  // namespace engine
