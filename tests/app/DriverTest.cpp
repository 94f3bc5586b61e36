// The automation driver against the sample scene, headless, through the same input path as a player.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>

#include "app/Application.h"
#include "app/ScriptDriver.h"
#include "engine/platform/Image.h"

namespace app {
namespace {

std::vector<std::string> Lines(const std::string& script) {
  std::vector<std::string> lines;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The application is started in the constructor, so each test begins with a freshly loaded sample
// scene. `driver` is declared after `application` and therefore destroyed before it, which matters
// because the driver is built on it.
class DriverTest : public ::testing::Test {
 protected:
  DriverTest() : application(Options()) { application.Start(); }
  static AppOptions Options() {
    AppOptions options;
    options.headless = true;
    options.speedMax = true;
    options.scene = "Scenes/Sample";
    return options;
  }
  // A new driver is made for each call but the application stays, so clicks and clock time carry
  // over from one Run to the next within a test. The driver is kept afterwards so that a test can
  // read failure().
  int Run(const std::string& script) {
    driver = std::make_unique<ScriptDriver>(application, "test-script", Lines(script));
    return driver->Run();
  }
  Application application;
  std::unique_ptr<ScriptDriver> driver;
};

// Compares red, green and blue and ignores alpha. The default tolerance is about 15 steps of 255,
// which leaves room for blending and rounding in the drawn picture.
bool Near(engine::Color a, engine::Color b, float tolerance = 0.06f) {
  return std::fabs(a.r - b.r) < tolerance && std::fabs(a.g - b.g) < tolerance && std::fabs(a.b - b.b) < tolerance;
}

// Takes 0xRRGGBB and gives an opaque colour: 0x3a6ea5 becomes 58, 110 and 165 over 255, about
// 0.23, 0.43 and 0.65.
engine::Color Hex(unsigned rgb) {
  return {((rgb >> 16) & 255) / 255.0f, ((rgb >> 8) & 255) / 255.0f, (rgb & 255) / 255.0f, 1};
}

TEST_F(DriverTest, TheSampleScriptTapsTypesDragsChecksAndShootsTheScreen) {
  // The process id in the name keeps test processes running at the same time from overwriting each
  // other's picture.
  const auto shot = std::filesystem::temp_directory_path() / ("bt-driver-" + std::to_string(::getpid()) + ".png");
  // The steps build on each other: the one click made at the start must still be the count after
  // the tap on the locked button. The seven characters of the password must show as seven bullets.
  // The raw string stops at "screenshot " so that the path can be joined on.
  const int code = Run(R"(# every control, as a player would use them
frames 2
tap /Canvas/SafeArea/Panel/Button
expect /Controller SampleController.clicks == 1
expect /Canvas/SafeArea/Panel/StatusText Text.text == Clicked 1 time
expect-log Sample button clicked 1
type /Canvas/SafeArea/Panel/NameField Ada
key Return
expect /Canvas/SafeArea/Panel/NameField InputField.text == Ada
expect /Controller SampleController.playerName == Ada
type /Canvas/SafeArea/Panel/PasswordField hunter2
frames 1
expect /Canvas/SafeArea/Panel/PasswordField/Text Text.text == •••••••
drag /Canvas/SafeArea/Panel/Slider 150 0
expect /Canvas/SafeArea/Panel/Slider Slider.value > 0.7
expect /Canvas/SafeArea/Panel/SliderValue Text.text contains Slider: 7
tap /Canvas/SafeArea/Panel/LockedGroup/LockedButton
expect /Controller SampleController.clicks == 1
screenshot )" + shot.string() + "\n");
  // The pixel checks need the picture, so a failed script ends the test here. failure() is tested
  // before it is read because it is empty after a successful run.
  ASSERT_EQ(code, 0) << (driver->failure() ? driver->failure()->message : "");

  // The picture is read into memory first, so the file can be deleted before any check that might
  // end the test.
  const auto picture = engine::ReadImageFile(shot);
  std::filesystem::remove(shot);
  ASSERT_EQ(picture->width(), 1280);
  ASSERT_EQ(picture->height(), 720);
  // GetPixel counts rows from the bottom, while the points below count from the top: y 40 in a
  // picture 720 high is row 679.
  auto at = [&](int x, int y) { return picture->GetPixel(x, picture->height() - 1 - y); };  // from the top-left
  struct Point {
    const char* what;
    int x, y;
    engine::Color expected;
  };
  for (const Point& p : {Point{"camera background", 40, 40, Hex(0x3a6ea5)}, Point{"panel", 360, 640, Hex(0xece4d2)},
                         Point{"button", 400, 220, Hex(0xe67a1e)}, Point{"name field", 880, 268, Hex(0xffffff)},
                         Point{"slider fill", 600, 376, Hex(0x2f8f4e)}, Point{"slider track", 880, 376, Hex(0xb9b2a4)},
                         Point{"sun sprite", 237, 187, Hex(0xffe678)}})
    EXPECT_TRUE(Near(at(p.x, p.y), p.expected)) << p.what << " at " << p.x << "," << p.y;
  // Only the absence of the background colour is checked, so the mesh may have any other colour
  // here.
  EXPECT_FALSE(Near(at(1043, 200), Hex(0x3a6ea5))) << "the triangle mesh covers the background";
  // Counts dark pixels along one row through the status text. The panel's own red is 236/255,
  // about 0.93, so bare panel adds nothing and more than 10 dark pixels must come from something
  // drawn on it.
  int ink = 0;
  for (int x = 560; x < 720; ++x) ink += at(x, 145).r < 0.3f;
  EXPECT_GT(ink, 10) << "the status text is drawn";
}

// `line` counts from 1, and `message` need only be a part of the driver's message.
struct ErrorCase {
  const char* script;
  int line;
  const char* message;
};
// googletest finds this overload by argument lookup and prints the script for a failing case;
// without it the struct would be shown as raw bytes.
void PrintTo(const ErrorCase& c, std::ostream* out) { *out << c.script; }

class DriverErrors : public DriverTest, public ::testing::WithParamInterface<ErrorCase> {};

// The error is checked in both places it appears: in failure(), and on stderr with the script name
// and line in front. The capture ends before the first expectation, so the test's own failure text
// is not swallowed.
TEST_P(DriverErrors, StopTheScriptWithItsLineAndExitCodeOne) {
  const ErrorCase& c = GetParam();
  testing::internal::CaptureStderr();
  const int code = Run(c.script);
  const std::string stderrText = testing::internal::GetCapturedStderr();
  EXPECT_EQ(code, 1) << c.script;
  ASSERT_TRUE(driver->failure()) << c.script;
  EXPECT_EQ(driver->failure()->line, c.line) << c.script;
  EXPECT_NE(driver->failure()->message.find(c.message), std::string::npos) << driver->failure()->message;
  EXPECT_NE(stderrText.find("test-script:" + std::to_string(c.line) + ": "), std::string::npos) << stderrText;
}

// Comments and blank lines count towards the line number, as the first case shows with 3. The
// value 1e500 is too large for a double, and the message expected for it has quotes around it, as
// text, unlike the plain 5 in the case before. Cases are named by index because test names cannot
// hold the spaces and slashes of a script.
INSTANTIATE_TEST_SUITE_P(
    Scripts, DriverErrors,
    ::testing::Values(
        ErrorCase{"# comment\n\n  bogus 1", 3, "unknown command 'bogus'"},
        ErrorCase{"frames 1\ntap /Canvas/Nope", 2, "no object at /Canvas/Nope"},
        ErrorCase{"tap Canvas/SafeArea", 1, "object paths start with '/'"},
        ErrorCase{"dump /Nope", 1, "no object at /Nope"},
        ErrorCase{"expect /Controller SampleController.clicks == 5", 1, "expected /Controller SampleController.clicks == 5, found 0"},
        ErrorCase{"expect /Controller SampleController.clicks == 1e500", 1, "SampleController.clicks == \"1e500\", found 0"},
        ErrorCase{"expect /Controller Nope.x == 1", 1, "/Controller has no component Nope"},
        ErrorCase{"expect /Controller SampleController.nope == 1", 1, "has no field 'nope'"},
        ErrorCase{"expect /Controller SampleController.clicks ~ 1", 1, "unknown operator '~'"},
        ErrorCase{"expect /Controller SampleController.playerName < 3", 1, "'<' compares numbers"},
        ErrorCase{"expect /Controller SampleController.clicks", 1, "usage: expect PATH COMPONENT.FIELD OP VALUE"},
        ErrorCase{"expect /Controller clicks == 1", 1, "expected COMPONENT.FIELD"},
        ErrorCase{"expect /Sun Transform.localPosition.q == 1", 1, "has no item 'q'"},
        ErrorCase{"expect-log nobody wrote this", 1, "no log line contains \"nobody wrote this\""},
        ErrorCase{"wait soon", 1, "SECONDS must be a number"},
        ErrorCase{"wait -1", 1, "cannot wait a negative time"},
        ErrorCase{"frames 2.5", 1, "N must be a whole number"},
        ErrorCase{"frames", 1, "usage: frames N"},
        ErrorCase{"drag /Canvas/SafeArea/Panel/Slider 10", 1, "usage: drag PATH DX DY"},
        ErrorCase{"key Hyper", 1, "unknown key 'Hyper'"},
        ErrorCase{"key Space sideways", 1, "key action must be down, up or tap"},
        ErrorCase{"type", 1, "usage: type PATH TEXT"},
        ErrorCase{"screenshot /no/such/folder/shot.png", 1, "/no/such/folder/shot.png"},
        ErrorCase{"timescale -2", 1, "the time scale cannot be negative"},
        ErrorCase{"tap-child /Canvas/SafeArea/Panel", 1, "usage: tap-child PATH COMPONENT.FIELD OP VALUE"},
        ErrorCase{"wait-until /Controller SampleController.clicks", 1, "usage: wait-until PATH COMPONENT.FIELD OP VALUE"},
        ErrorCase{"wait-until /Nope SampleController.clicks == 1", 1, "no object at /Nope"},
        ErrorCase{"tap-child /Canvas/SafeArea/Panel Text.text == nobody", 1,
                  "no child of /Canvas/SafeArea/Panel has Text.text == nobody"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return "case" + std::to_string(info.index); });

TEST_F(DriverTest, TheUnknownCommandMessageListsExactlyTheCommandsThereAre) {
  // This list is kept by hand: adding or removing a driver command means changing it too. Both
  // sides are compared as sets, so order does not matter.
  const std::vector<std::string> documented = {"wait", "frames", "tap", "press", "release", "tap-child", "drag", "key",
                                               "type", "screenshot", "dump", "expect", "wait-until", "expect-log", "timescale", "quit"};
  testing::internal::CaptureStderr();
  ASSERT_EQ(Run("bogus"), 1);
  const std::string message = driver->failure()->message;
  // The names are taken from between the first opening and the last closing bracket. With brackets
  // at 5 and 20, substr starts at 6 and takes 14 characters, leaving both brackets out.
  const auto open = message.find('('), close = message.rfind(')');
  ASSERT_TRUE(open != std::string::npos && close != std::string::npos && open < close) << message;
  std::vector<std::string> listed;
  std::istringstream list(message.substr(open + 1, close - open - 1));
  // Skipping white space before each name drops the blank after a comma, so " frames" is stored as
  // "frames".
  for (std::string name; std::getline(list >> std::ws, name, ',');) listed.push_back(name);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), std::set<std::string>(documented.begin(), documented.end()))
      << message;
  for (const std::string& name : listed) {
    Run(name);  // with no arguments: a usage error, or nothing at all, but never "unknown command"
    // A command that is valid without arguments leaves no failure, so that is tested first and the
    // message is read only when there is one.
    EXPECT_TRUE(!driver->failure() || driver->failure()->message.find("unknown command") == std::string::npos)
        << name << ": " << driver->failure()->message;
  }
  testing::internal::GetCapturedStderr();
}

TEST_F(DriverTest, TapChildTapsTheFirstActiveChildThatMatches) {
  // The click count shows which child was tapped: it reaches 1 only if the tap landed on a button
  // that the controller counts.
  EXPECT_EQ(Run("tap-child /Canvas/SafeArea/Panel Button.interactable == true\nexpect /Controller SampleController.clicks == 1\n"), 0)
      << (driver->failure() ? driver->failure()->message : "");
}

TEST_F(DriverTest, WorldObjectsAreTappedThroughTheirColliders) {
  // The second tap must count again, so the first one has to be fully released and not leave the
  // crate held.
  EXPECT_EQ(Run("tap /Crate\nexpect /Crate SampleCrate.taps == 1\ntap /Crate\nexpect /Crate SampleCrate.taps == 2\n"), 0)
      << (driver->failure() ? driver->failure()->message : "");
}

TEST_F(DriverTest, QuitEndsTheScriptSuccessfullyBeforeLaterLines) {
  // "bogus" would end the script with 1 if it were reached, so 0 proves that the third line was
  // not run.
  EXPECT_EQ(Run("frames 1\nquit\nbogus"), 0);
}

TEST_F(DriverTest, WaitCountsUnscaledSecondsSoItRunsWhileTheGameIsPaused) {
  ASSERT_EQ(Run("timescale 0\nwait 0.5"), 0);
  const engine::Clock& clock = application.world().clock;
  // The wait ends on a whole frame, so it may miss half a second by up to one frame of 1/60 s. At
  // time scale 0 the scaled time must not move at all.
  EXPECT_NEAR(clock.unscaledTime, 0.5, 1.0 / 60 + 1e-6);
  EXPECT_EQ(clock.time, 0);
  ASSERT_EQ(Run("timescale 2\nframes 30"), 0);
  // Scaled time was still 0, so 30 frames of 1/60 s at double speed give 30 / 60 * 2 = 1 second.
  EXPECT_NEAR(clock.time, 1.0, 1e-3);
}

TEST_F(DriverTest, WaitUntilRunsFramesUntilTheExpectationHolds) {
  // The spark shows its pictures at 8 a second: the third from a quarter of a second on.
  ASSERT_EQ(Run("wait-until /Canvas/SafeArea/Panel/Row/Spark UISprite.sprite == Sample/Widgets#Spark2"), 0)
      << driver->failure()->message;
  // A quarter of a second is 15 frames of 1/60 s; one frame either way is allowed because the
  // picture changes on a frame.
  EXPECT_NEAR(application.world().clock.unscaledTime, 0.25, 1.0 / 60 + 1e-6);
}

TEST_F(DriverTest, WaitUntilGivesUpAfterItsWallTimeAndSaysWhatItFound) {
  // Built directly because Run() has no parameter for the time limit. Nothing clicks the button,
  // so the condition cannot come true and the 200 ms must run out, reported as 0.2 s.
  driver = std::make_unique<ScriptDriver>(application, "test-script", Lines("wait-until /Controller SampleController.clicks == 1"),
                                          std::chrono::milliseconds(200));
  testing::internal::CaptureStderr();
  EXPECT_EQ(driver->Run(), 1);
  testing::internal::GetCapturedStderr();
  ASSERT_TRUE(driver->failure());
  EXPECT_EQ(driver->failure()->message, "still expected /Controller SampleController.clicks == 1, found 0 after 0.2 s");
}

TEST_F(DriverTest, DumpWritesTheObjectAsOneJsonLine) {
  testing::internal::CaptureStdout();
  ASSERT_EQ(Run("dump /Canvas/SafeArea/Panel/Slider"), 0);
  const std::string out = testing::internal::GetCapturedStdout();
  // The single newline proves the dump is not spread over lines, and parsing the whole output
  // proves that nothing else was written to stdout.
  ASSERT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  const auto json = nlohmann::json::parse(out);
  EXPECT_EQ(json["path"], "/Canvas/SafeArea/Panel/Slider");
  bool hasSlider = false;
  for (const auto& c : json["components"]) hasSlider = hasSlider || c["type"] == "Slider";
  EXPECT_TRUE(hasSlider);
}

TEST_F(DriverTest, ExpectationsReachTransformsObjectsListsAndNestedFields) {
  // Between them the lines reach a whole vector, one axis of it, an object's own flag, a list, and
  // a list item by index (`onClick.0`). The value runs to the end of the line, so "Something else"
  // needs no quotes.
  EXPECT_EQ(Run(R"(expect /Sun Transform.localPosition == [-5.6, 2.4, 0]
expect /Sun Transform.localPosition.y > 2
expect /Canvas GameObject.active == true
expect /Canvas/SafeArea/Panel/Row/Spark UISpriteAnimation.frames contains "Sample/Widgets#Spark2"
expect /Canvas/SafeArea/Panel/Title Text.color.a == 1
expect /Canvas/SafeArea/Panel/Title Text.text != Something else
expect /Canvas/SafeArea/Panel/Slider Slider.value <= 0.25
expect /Canvas/SafeArea/Panel/Button Button.onClick.0.method == Button_OnClick
)"),
            0)
      << (driver->failure() ? driver->failure()->message : "");
}

}  // namespace
}  // namespace app
