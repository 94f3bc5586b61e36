// The signed-in menu, the prompts, the language switch and the badge pop-ups.
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "server/backend/Fault.h"
#include "src/account/BadgeController.h"
#include "src/account/EventManagerBase.h"
#include "src/overlay/ui/VMBadgePopup.h"
#include "tests/overlay/OverlayFixture.h"

namespace bt::testing {
namespace {

using Quorvell::Net::WebComms;
using Quorvell::Venmark::Language;
using Quorvell::Venmark::QVMLocalizationManager;
using Quorvell::Venmark::UI::VMBadgePopup;

TEST_F(OverlayTest, AGuestTapOnTheMainButtonOpensTheFormAndASecondTapClosesTheOverlay) {
  Run(1);
  // The prompt is put up first so that the tap has something to replace: it must go when the form
  // opens.
  ui().ShowSignInPrompt();
  ui().MainButton_OnTap();
  EXPECT_FALSE(Showing("SignInPrompt"));
  EXPECT_TRUE(Showing("SignInPanel"));
  EXPECT_EQ(Label("Banner/Main"), "Hello!");
  EXPECT_TRUE(Get<engine::CanvasGroup>("OverlayDarkener").blocksRaycasts);
  ui().MainButton_OnTap();
  EXPECT_FALSE(Showing("SignInPanel"));
  EXPECT_FALSE(Showing("Banner"));
  EXPECT_FALSE(Get<engine::CanvasGroup>("OverlayDarkener").blocksRaycasts);
}

TEST_F(OverlayTest, ACompletedRunEarnsTheFirstBadgeAndItsPopUpShowsTheDownloadedPicture) {
  SignInAnn();
  // The sign-in counts as done before the badge data is in. Waiting for it keeps the run below
  // from mixing with the answer that is still on its way.
  ASSERT_TRUE(RunUntil([] { return !Quorvell::Venmark::EventManagerBase::waitingForBadgeData; }));
  ui().MinigameRunCompleted();
  ASSERT_TRUE(RunUntil([&] { return Showing("BadgePopup"); }));
  EXPECT_EQ(Label("BadgePopup/BadgeTitle"), "Bronze Builder");
  const auto& badge = Get<VMBadgePopup>("BadgePopup").shownBadge();
  // The badge is tested before its picture, and the assertion ends the test if either is missing,
  // because the next line reads the picture's width.
  ASSERT_TRUE(badge && badge->image);
  EXPECT_GT(badge->image->width(), 0);
  EXPECT_TRUE(Get<engine::CanvasGroup>("OverlayDarkener").blocksRaycasts);

  Get<VMBadgePopup>("BadgePopup").ContinueButton_OnTap();
  EXPECT_FALSE(Showing("BadgePopup"));
  // The badge must have left the queue with the tap, or the same pop-up could come up again.
  EXPECT_FALSE(Quorvell::Venmark::BadgeController::CheckForQueuedBadges());
  // Signed in with no menu open: only the darkener lifts, no sign-in prompt.
  EXPECT_FALSE(Showing("SignInPrompt"));
}

TEST_F(OverlayTest, ABadgeWhosePictureFailsToDownloadShowsTheBundledOne) {
  // The fault is set before the sign-in, so that no download of the picture can succeed before it
  // is in force.
  backend.server().SetFault({"/pictures/badges/bronze.png", bt::server::Fault::Kind::Status, 0, 404});
  SignInAnn();
  ASSERT_TRUE(RunUntil([] { return !Quorvell::Venmark::EventManagerBase::waitingForBadgeData; }));
  engine::LogCapture log;
  ui().MinigameRunCompleted();
  ASSERT_TRUE(RunUntil([&] { return Showing("BadgePopup"); }));
  // The badge itself stays without a picture; the bundled one is chosen when the pop-up is shown,
  // and the log line is how the test sees that.
  EXPECT_EQ(Get<VMBadgePopup>("BadgePopup").shownBadge()->image, nullptr);
  EXPECT_TRUE(log.Contains("Badge \"Bronze Builder\" has no picture; showing Images/Overlay/Badge_Default"));
  EXPECT_EQ(Label("BadgePopup/BadgeTitle"), "Bronze Builder");
}

TEST_F(OverlayTest, AGuestsRunIsClaimedAtTheFirstSignInAndItsBadgeShownThen) {
  Run(1);
  // A guest's run brings no badge at once, as the next check shows, but it has to be remembered:
  // no other run is made after the sign-in, so the pop-up can come only from this one.
  ui().MinigameRunCompleted();
  Run(1);
  EXPECT_FALSE(Showing("BadgePopup"));
  SignInAnn();
  ASSERT_TRUE(RunUntil([&] { return Showing("BadgePopup"); }));
  EXPECT_EQ(Label("BadgePopup/BadgeTitle"), "Bronze Builder");
}

TEST_F(OverlayTest, TheSpanishMenuSwitchesEveryLabelTheBadgeAndKeepsThePlayersName) {
  SignInAnn();
  Run(0.5f);
  EXPECT_EQ(Label("MainMenuPanel/SignOutButton/Label"), "Sign out");
  Get<QVMLocalizationManager>("Services/UIManager").SetGameLanguage_Spanish();
  EXPECT_EQ(QVMLocalizationManager::instance->GameLanguage(), Language::SPANISH);
  // The default of -1 is neither language, so reading 1 proves that the choice was written to the
  // settings.
  EXPECT_EQ(engine::Settings().GetInt("Language", -1), 1);
  // No frame is stepped after the switch, so the labels must change within the call. The sign-in
  // panel's label is checked too, since text on a panel that is not in use must follow as well.
  EXPECT_EQ(Label("MainMenuPanel/SignOutButton/Label"), "Salir");
  EXPECT_EQ(Label("SignInPanel/PasswordFieldLabel"), "Contraseña");
  EXPECT_EQ(Label("Banner/Main"), "Bienvenido");
  EXPECT_EQ(Label("Banner/Sub"), "Ann Lee");

  ASSERT_TRUE(RunUntil([] { return !Quorvell::Venmark::EventManagerBase::waitingForBadgeData; }));
  ui().MinigameRunCompleted();
  ASSERT_TRUE(RunUntil([&] { return Showing("BadgePopup"); }));
  // The title is compared with the badge's own Spanish text, whatever the backend sent. The line
  // after it rules out a Spanish title that merely repeats the English one.
  EXPECT_EQ(Label("BadgePopup/BadgeTitle"), Get<VMBadgePopup>("BadgePopup").shownBadge()->title_sp);
  EXPECT_NE(Label("BadgePopup/BadgeTitle"), "Bronze Builder");
}

TEST_F(OverlayTest, TheOfflineBronzeBadgeLeavesTheQueueAloneAndADarkenerTapInvitesToSignIn) {
  Run(1);
  ui().ShowOfflineBronzeBadge();
  EXPECT_TRUE(Showing("BadgePopup"));
  EXPECT_EQ(Label("BadgePopup/BadgeTitle"), "Bronze Builder");
  // Asserted because the next line goes through the badge. Nobody has signed in here, yet the
  // badge must come with a picture.
  ASSERT_NE(Get<VMBadgePopup>("BadgePopup").shownBadge(), nullptr);
  EXPECT_NE(Get<VMBadgePopup>("BadgePopup").shownBadge()->image, nullptr);
  // For a guest, closing the badge leads on to the invitation. The signed-in player in the test of
  // the first badge gets no such prompt.
  ui().Darkener_OnTap();
  EXPECT_FALSE(Showing("BadgePopup"));
  EXPECT_TRUE(Showing("SignInPrompt"));
  // A second tap now closes the overlay.
  ui().Darkener_OnTap();
  EXPECT_FALSE(Showing("SignInPrompt"));
}

TEST_F(OverlayTest, TheSignUpNagComesOncePerRun) {
  Run(1);
  ui().NagUserToSignUp();
  EXPECT_TRUE(Showing("SignInPrompt"));
  // The prompt is hidden between the two calls, so if it shows again, the second call must have
  // brought it.
  ui().HideSignInPrompt();
  ui().NagUserToSignUp();
  EXPECT_FALSE(Showing("SignInPrompt"));
}

TEST_F(OverlayTest, TheCertificateEmailNamesThePlayersAddressAndReportsItsOutcome) {
  SignInAnn();
  ui().ShowEmailCertificateChickenbox();
  EXPECT_EQ(Label("CertificateChickenbox/Message"), "Send your certificate to ann@example.com?");
  ui().SendEmailCertificateButtonAll_OnClick();
  // The question closes with the tap itself, before the outcome is known; the notification follows
  // when the answer arrives.
  EXPECT_FALSE(Showing("CertificateChickenbox"));
  ASSERT_TRUE(RunUntil([&] { return Showing("CertificateNotification"); }));
  // Both marks are checked because they belong to the same notification, and showing the right one
  // is not enough if the other stays on.
  EXPECT_TRUE(Find("CertificateNotification/SuccessMark").activeSelf());
  EXPECT_FALSE(Find("CertificateNotification/FailMark").activeSelf());
  EXPECT_EQ(Label("CertificateNotification/Message"), "Your certificate is on its way to ann@example.com.");
}

}  // namespace
}  // namespace bt::testing
