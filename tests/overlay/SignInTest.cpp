// Signing in from the overlay against a real backend: the greeting, the failures in the words of
// the answer table, sign-out, and the automatic sign-in of the next launch.
#include <fstream>
#include <iterator>

#include "engine/audio/SoundClip.h"
#include "engine/core/Resources.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "server/backend/Fault.h"
#include "src/account/CurrentVenner.h"
#include "src/overlay/ui/VenmarkButton.h"
#include "tests/overlay/NumericProfileBackend.h"
#include "tests/overlay/OverlayFixture.h"
#include "tests/support/DiskRecording.h"

namespace bt::testing {
namespace {

using bt::server::Fault;
using Quorvell::Net::AWSWrapper;
using Quorvell::Net::WebComms;

// Reads the bytes exactly as they lie on the disk. A file that cannot be opened gives an empty
// string, not an error.
std::string FileText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// True if either token is left. A key that is absent and one that holds an empty text both count
// as not stored.
bool TokensStored() {
  return engine::Credentials().Get("accessToken").value_or("") != "" ||
         engine::Credentials().Get("refreshToken").value_or("") != "";
}

TEST_F(OverlayTest, AManualSignInGreetsThePlayerWithNameAndInitialsAndKeepsTheTokensEncrypted) {
  Run(1);
  ui().MainButton_OnTap();
  EXPECT_TRUE(Showing("SignInPanel"));
  SignInAnn();
  Run(0.5f);
  EXPECT_EQ(Label("Banner/Main"), "Welcome");
  EXPECT_EQ(Label("Banner/Sub"), "Ann Lee");
  EXPECT_EQ(Label("MainButton/Initials/Text"), "AL");
  EXPECT_TRUE(Showing("MainMenuPanel"));
  EXPECT_FALSE(Showing("SignInPanel"));
  EXPECT_EQ(engine::Settings().GetString("VM_Email"), "ann@example.com");

  const std::string access = engine::Credentials().Get("accessToken").value_or("");
  // The search further down needs a real token: an empty one would be found at position 0 of any
  // text.
  ASSERT_FALSE(access.empty());
  EXPECT_EQ(access, WebComms::accessToken);
  // Both files are searched as one text, so a token in clear in either the credential file or the
  // settings file fails the test.
  const std::string onDisk = FileText(engine::Credentials().file()) + FileText(engine::Settings().file());
  EXPECT_EQ(onDisk.find(access), std::string::npos);
  EXPECT_EQ(onDisk.find(WebComms::refreshToken), std::string::npos);
}

// The backend here gives the ZIP and the player id as numbers, while the client keeps both as
// strings. The test follows them through everything that uses them: the ad requests, the badge
// keys, the game registration and the main button.
TEST_F(OverlayTest, AProfileWithANumericZipAndPlayerIdSignsThePlayerInAllTheWay) {
  NumericProfileBackend numeric;
  numeric.AddPlayer("ann@example.com", "ann-secret-pw", "78701");
  AWSWrapper::rootUrl = numeric.address();
  engine::Settings().SetInt("bronzeBadge", 1);  // earned here before signing in
  const std::string vnid = std::to_string(NumericProfileBackend::kVnid);
  Run(1);
  ui().MainButton_OnTap();
  // Counts the ad requests made as a guest, so that the loop below can skip them: had there been
  // two, it would start at index 2 and look only at those made from the sign-in on.
  const std::size_t guestAdRequests = numeric.Received("/venners/getad").size();
  SignIn("ann@example.com", "ann-secret-pw");
  ASSERT_TRUE(RunUntil([&] { return Label("Banner/Sub") == "Ann Lee" && !WebComms::loggingIn; }));
  // The ads asked for at the sign-in carry the profile's ZIP.
  ASSERT_TRUE(RunUntil([&] { return numeric.Received("/venners/getad").size() > guestAdRequests; }));
  const auto adRequests = numeric.Received("/venners/getad");
  for (std::size_t i = guestAdRequests; i < adRequests.size(); ++i) EXPECT_EQ(adRequests[i].value("zip", ""), "78701") << adRequests[i].dump();

  EXPECT_TRUE(WebComms::LoggedIn());
  EXPECT_EQ(Quorvell::Venmark::CurrentVenner::vnid, vnid);
  EXPECT_EQ(Quorvell::Venmark::CurrentVenner::zipCode, "78701");
  // Claiming moves the badge from the bare key to one that starts with the player's id, and sets
  // the bare key to 0. The default of 7 below tells that written 0 from a key that is gone.
  EXPECT_EQ(engine::Settings().GetInt(vnid + "bronzeBadge", 0), 1) << "the badge earned as a guest is claimed";
  EXPECT_EQ(engine::Settings().GetInt("bronzeBadge", 7), 0);
  // Once an event has arrived, the game must have been registered, and exactly once.
  ASSERT_TRUE(RunUntil([&] { return !numeric.Received("/venners/event").empty(); }));
  EXPECT_EQ(numeric.Received("/venners/registergame").size(), 1u);

  // Signed in, the main button opens the player's menu, not the sign-in form.
  ui().MainButton_OnTap();  // closes the menu the sign-in left open
  Run(0.5f);
  ui().MainButton_OnTap();
  Run(0.5f);
  EXPECT_TRUE(Showing("MainMenuPanel"));
  EXPECT_FALSE(Showing("SignInPanel"));
}

// Injected input is taken in by the next frame, so a Frame() follows each step before anything
// that depends on it. Keys are released only after that frame, so that the press is seen.
TEST_F(OverlayTest, TabMovesFromTheEmailToThePasswordAndReturnSignsIn) {
  Run(1);
  ui().MainButton_OnTap();
  Run(0.5f);
  auto& email = Get<engine::InputField>("SignInPanel/EmailField");
  auto& password = Get<engine::InputField>("SignInPanel/PasswordField");
  auto& input = world().Service<engine::Input>();
  email.ActivateInputField();
  input.InjectText("ann@example.com");
  Frame();
  input.InjectKey(engine::Key::Tab, true);
  Frame();
  input.InjectKey(engine::Key::Tab, false);
  EXPECT_FALSE(email.isFocused());
  EXPECT_TRUE(password.isFocused());
  input.InjectText("ann-secret-pw");
  Frame();
  // Each field holds just its own text: Tab moved the focus without typing into either one.
  EXPECT_EQ(email.text, "ann@example.com");
  EXPECT_EQ(password.text, "ann-secret-pw");
  input.InjectKey(engine::Key::Return, true);
  Frame();
  input.InjectKey(engine::Key::Return, false);
  // The frame that saw Return has already started the attempt; the wait below is only for the
  // answer.
  EXPECT_TRUE(WebComms::loggingIn);
  ASSERT_TRUE(RunUntil([] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
}

// Runs each failure on a fresh launch and checks the same end state for all: the message is shown,
// no token is left in memory or in the store, no attempt is marked as running, and the guest
// start-up is back.
TEST_F(OverlayTest, EachFailedSignInShowsItsMessageAndLeavesNoToken) {
  struct Case {
    const char* name;
    // Empty when the backend answers normally and the password alone makes the sign-in fail.
    std::optional<Fault> fault;
    const char* password;
    std::string message;
  };
  // The capital E tells the message for a refused password from the one for a server error. In the
  // two profile cases the login itself succeeds, so they check that tokens already received are
  // dropped again. The delay of 3 outlasts the time-out of 1 set below, which turns it into
  // \"Timeout\".
  const Case cases[] = {
      {"wrong password", std::nullopt, "not-her-password", "Login Error: "},
      {"server error", Fault{"/venners/login", Fault::Kind::Status, 0, 503}, "ann-secret-pw", "Login error: 503"},
      {"dropped", Fault{"/venners/login", Fault::Kind::Drop}, "ann-secret-pw", "Timeout"},
      {"profile refused", Fault{"/venners/getprofile", Fault::Kind::Status, 0, 500}, "ann-secret-pw",
       "Couldn't get Profile. (Error code: 500)"},
      {"profile timed out", Fault{"/venners/getprofile", Fault::Kind::Delay, 3}, "ann-secret-pw", "Timeout"},
  };
  SecretsSeen().insert("not-her-password");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Launch();
    if (c.fault) backend.server().SetFault(*c.fault);
    // A short time-out only where one is awaited: the ads' requests share the queue, and on a
    // busy machine one second can pass before a refused answer arrives.
    AWSWrapper::timeOut = c.message == "Timeout" ? 1 : 30;
    SignIn("ann@example.com", c.password);
    const std::string shown = ErrorShown();
    EXPECT_TRUE(shown.starts_with(c.message)) << shown;
    EXPECT_FALSE(WebComms::LoggedIn());
    // WebComms holds the tokens in memory and TokensStored looks at the credential store; both
    // have to be empty, or a later launch could pick up half a sign-in.
    EXPECT_TRUE(WebComms::accessToken.empty() && WebComms::refreshToken.empty());
    EXPECT_FALSE(WebComms::loggingIn);
    EXPECT_FALSE(TokensStored());
    // The guest start-up runs again: the main button comes back.
    EXPECT_TRUE(RunUntil([&] { return Get<Quorvell::Venmark::UI::VenmarkButton>("MainButton").isVisible(); }, 3));
    // The same backend serves all the cases, so a fault left set would also hit the next one's
    // sign-in.
    backend.server().ClearFaults();
  }
}

// Records what the game plays during a sign-in and compares it with the sound file itself, once
// for a right password and once for a wrong one.
TEST_F(OverlayTest, ASignInSoundsItsSuccessOrItsError) {
  struct Case {
    const char* password;
    const char* sound;
  };
  SecretsSeen().insert("not-her-password");
  for (const Case& c : {Case{"ann-secret-pw", "Sounds/SignIn"}, Case{"not-her-password", "Sounds/SignInError"}}) {
    SCOPED_TRACE(c.sound);
    Launch();
    DiskRecording take{services.folder() / "sign-in.f32"};
    take.Start(world());
    Run(1);
    // Calling the handler directly bypasses the button's onClick, which is what plays the tap
    // sound; a tap in the recording would come before the sound looked for.
    ui().MainButton_OnTap();
    SignIn("ann@example.com", c.password);
    ASSERT_TRUE(RunUntil([] { return !WebComms::loggingIn; }));
    // The sound goes on after the attempt has ended, so the recording runs a little longer to hold
    // enough of it.
    Run(0.5f);
    const std::vector<float> samples = take.Finish();
    // Loaded at the engine's own rate, so that one sample of the file stands against one sample of
    // the recording.
    const auto clip = engine::LoadSoundClip(world().Service<engine::Resources>().Locate(c.sound, {".wav"}),
                                            engine::Audio::kRate);
    ASSERT_TRUE(clip) << clip.error();
    // The first thing heard is that sound, sample for sample at the game's volume.
    const float volume = world().Service<engine::Audio>().volume();
    // Both sides are compared from their first audible sample, so neither the moment the sound
    // began nor silence at the head of the file matters.
    const std::size_t heard = DiskRecording::Onset(samples);
    const std::vector<float> sound = DiskRecording::SamplesOf(*clip);
    const std::size_t begins = DiskRecording::Onset(sound);
    // Besides catching silence, this keeps the loop inside the recording, which it reads up to
    // heard + 1999. With a volume of 0.5, a file sample of 0.4 has to be heard as 0.2, give or
    // take 0.0001.
    ASSERT_LT(heard + 2000, samples.size()) << "nothing was heard";
    for (std::size_t k = 0; k < 2000; ++k)
      ASSERT_NEAR(samples[heard + k], sound[begins + k] * volume, 1e-4f) << "sample " << k;
  }
}

// Return also submits the sign-in form, so with the error box open the same key must close the box
// and do nothing else. Counting the login requests in the log shows whether one slipped through.
TEST_F(OverlayTest, ReturnOrEscapeClosesTheErrorBoxWithoutASecondLoginAndTheNextTryWorks) {
  SecretsSeen().insert("not-her-password");
  for (const engine::Key key : {engine::Key::Return, engine::Key::Escape}) {
    SCOPED_TRACE(key == engine::Key::Return ? "Return" : "Escape");
    Launch();
    Run(1);
    ui().MainButton_OnTap();
    // A new capture for each key, so the counts of requests start from zero in both passes.
    engine::LogCapture log;
    SignIn("ann@example.com", "not-her-password");
    // A second tap while the attempt runs sends nothing.
    ui().LoginButton_OnTap();
    ASSERT_TRUE(ErrorShown().starts_with("Login Error: "));
    auto& box = Get<engine::CanvasGroup>("SignInPanel/ErrorPanel");
    EXPECT_TRUE(box.interactable);
    Run(0.5f);
    auto& input = world().Service<engine::Input>();
    input.InjectKey(key, true);
    Frame();
    input.InjectKey(key, false);
    Run(0.5f);
    // Being invisible is not enough: a box that still blocked raycasts would swallow the taps
    // meant for the form beneath it.
    EXPECT_FALSE(box.interactable);
    EXPECT_FALSE(box.blocksRaycasts);
    EXPECT_FLOAT_EQ(box.alpha, 0.0f);
    EXPECT_FALSE(WebComms::loggingIn);
    // One request in all: neither the second tap during the attempt nor the key that closed the
    // box has added another.
    EXPECT_EQ(log.Count("Login Request"), 1);

    SignInAnn();
    // The count goes from 1 to 2, so the retry sent its own request, and only one.
    EXPECT_EQ(log.Count("Login Request"), 2);
    // The next launch starts as a guest again.
    ui().SignOutButton_OnTap();
  }
}

TEST_F(OverlayTest, TheNextLaunchSignsInByItselfUntilThePlayerSignsOut) {
  SignInAnn();
  Relaunch();
  EXPECT_TRUE(ui().isAutoLoginActive());
  ASSERT_TRUE(RunUntil([] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
  // The greeting comes up after the sign-in has finished, so it is given some time.
  Run(1.5f);
  EXPECT_EQ(Label("Banner/Main"), "Welcome");
  EXPECT_EQ(Label("Banner/Sub"), "Ann Lee");
  EXPECT_EQ(Label("MainButton/Initials/Text"), "AL");

  // The refresh gave a new pair; a third launch signs in with it.
  Relaunch();
  ASSERT_TRUE(RunUntil([] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));

  ui().MainButton_OnTap();
  ui().SignOutButton_OnTap();
  EXPECT_FALSE(WebComms::LoggedIn());
  EXPECT_TRUE(Showing("SignInPanel"));
  EXPECT_FALSE(TokensStored());
  // Signing out must hold across launches. With the stored pair gone the overlay has nothing to
  // sign in with, and the two seconds give a late attempt time to show itself.
  Relaunch();
  EXPECT_FALSE(ui().isAutoLoginActive());
  Run(2);
  EXPECT_FALSE(WebComms::LoggedIn());
}

TEST_F(OverlayTest, ARefreshThatTimesOutEndsAsCouldNotLogIn) {
  SignInAnn();
  // The automatic sign-in begins with the launch itself, so the fault and the short time-out are
  // set in the callback. The answer is held back for 3 against a time-out of 1.
  Relaunch([&] {
    backend.server().SetFault({"/venners/refreshtoken", Fault::Kind::Delay, 3});
    AWSWrapper::timeOut = 1;
  });
  // No answer arrived, so there is no HTTP status to show and the code is -1.
  EXPECT_EQ(ErrorShown(), "Couldn't log in. (Error code: -1)");
  // A refresh that timed out drops the stored pair too, although the server never refused it.
  EXPECT_FALSE(TokensStored());
  EXPECT_FALSE(WebComms::loggingIn);
}

// The automatic sign-in needs both tokens; with one alone the overlay goes through the guest
// start-up instead.
TEST_F(OverlayTest, OnlyOneStoredTokenIsNoAutomaticSignIn) {
  engine::Credentials().Set("accessToken", "lonely-access-token");
  Relaunch();
  EXPECT_FALSE(ui().isAutoLoginActive());
  EXPECT_TRUE(ui().isStartUpRunning());
}

TEST_F(OverlayTest, TokensLeftInThePlainSettingsMoveIntoTheProtectedStore) {
  SignInAnn();
  const std::string access = *engine::Credentials().Get("accessToken");
  const std::string refresh = *engine::Credentials().Get("refreshToken");
  // Sets up the older arrangement by hand: the pair is taken out of the credential store and
  // written to the plain settings, where the relaunch has to find it.
  engine::Credentials().Delete("accessToken");
  engine::Credentials().Delete("refreshToken");
  engine::Settings().SetString("accessToken", access);
  engine::Settings().SetString("refreshToken", refresh);
  Relaunch();
  EXPECT_TRUE(ui().isAutoLoginActive());
  // The move must leave no copy behind, or the tokens would stay readable in the settings file.
  EXPECT_FALSE(engine::Settings().HasKey("accessToken"));
  EXPECT_FALSE(engine::Settings().HasKey("refreshToken"));
  ASSERT_TRUE(RunUntil([] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
}

TEST_F(OverlayTest, OutsideTheMainSceneThereIsNoSignInAndNoStartUp) {
  // With a pair in the store an automatic sign-in would be due, so only inMainScene can be what
  // holds it back.
  SignInAnn();
  Relaunch([&] { ui().inMainScene = false; });
  EXPECT_FALSE(ui().isAutoLoginActive());
  EXPECT_FALSE(ui().isStartUpRunning());
  Run(2);
  EXPECT_FALSE(Get<Quorvell::Venmark::UI::VenmarkButton>("MainButton").isVisible());
  EXPECT_FALSE(Get<engine::Button>("MainButton").interactable);
}

TEST_F(OverlayTest, ShowMainButtonWhileASignInIsInFlightDoesNothing) {
  Run(1);
  ui().HideMainButton();
  SignIn("ann@example.com", "ann-secret-pw");
  // The test means something only while the attempt is running, so it stops here if it has already
  // ended.
  ASSERT_TRUE(WebComms::loggingIn);
  ui().ShowMainButton();
  // ShowMainButton is ignored as a whole: the earlier hide stays in force and is not just waiting
  // for the sign-in to end.
  EXPECT_TRUE(ui().isMainButtonSuppressed());
  EXPECT_FALSE(Get<Quorvell::Venmark::UI::VenmarkButton>("MainButton").isVisible());
  ASSERT_TRUE(RunUntil([] { return WebComms::LoggedIn() && !WebComms::loggingIn; }));
}

TEST_F(OverlayTest, HideMainButtonDuringTheStartUpKeepsButtonAndBannerAwayUntilShown) {
  // Called with no frame in between, so the hide comes while the start-up is still under way. The
  // five seconds then give the start-up time to bring the button and the banner out against it.
  ui().HideMainButton();
  Run(5);
  EXPECT_FALSE(Showing("Banner"));
  EXPECT_FALSE(Get<Quorvell::Venmark::UI::VenmarkButton>("MainButton").isVisible());
  ui().ShowMainButton();
  Frame();
  EXPECT_TRUE(Get<Quorvell::Venmark::UI::VenmarkButton>("MainButton").isVisible());
  EXPECT_TRUE(Get<engine::Button>("MainButton").interactable);
}

// The extra manager sits two levels down, on UIManager under Services under SecondOverlay. It has
// to remove the whole tree from the top, since removing only its own object would leave the rest
// of a second overlay in the scene.
TEST_F(OverlayTest, ASecondOverlayDestroysItsOwnRootAndLeavesTheFirstAlone) {
  Run(1);
  ui().MainButton_OnTap();
  // Kept to compare addresses later: the same instance must still be in charge, both for ui() and
  // for WebComms, which holds a pointer to it.
  auto& first = ui();
  engine::GameObject& root = world().CreateObject("SecondOverlay");
  engine::GameObject& middle = world().CreateObject("Services", &root.transform);
  engine::GameObject& leaf = world().CreateObject("UIManager", &middle.transform);
  leaf.AddComponent<Quorvell::Venmark::VenmarkUIManager>();
  Frame();
  EXPECT_EQ(world().FindObject("SecondOverlay"), nullptr);
  EXPECT_EQ(&ui(), &first);
  EXPECT_EQ(WebComms::overlay, &first);
  // The panel opened before the second overlay came is still up, so the first one was not reset
  // either.
  EXPECT_TRUE(Showing("SignInPanel"));
}

}  // namespace
}  // namespace bt::testing
