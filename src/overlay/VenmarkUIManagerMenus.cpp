// The manager's menus, prompts, web links, badge pop-ups, certificate e-mail, location windows
// and darkener taps.
#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/http/Picture.h"
#include "engine/ui/Text.h"
#include "src/account/Badge.h"
#include "src/account/BadgeController.h"
#include "src/account/CurrentVenner.h"
#include "src/account/EventManagerBase.h"
#include "src/net/DeploymentSettings.h"
#include "src/net/WebComms.h"
#include "src/overlay/OverlayServices.h"
#include "src/overlay/PanelCalls.h"
#include "src/overlay/QVMLocalizationManager.h"
#include "src/overlay/QVMLocalizedText.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/ui/OverlayFadeController.h"
#include "src/overlay/ui/SimplePanel.h"
#include "src/overlay/ui/VMBadgePopup.h"
#include "src/overlay/ui/VMMessageBanner.h"
#include "src/overlay/ui/VenmarkButton.h"

namespace Quorvell::Venmark {

using Net::WebComms;

namespace {

void Hide(const engine::Ref<UI::SimplePanel>& panel) { Call(panel, &UI::SimplePanel::Hide); }
void Show(const engine::Ref<UI::SimplePanel>& panel) { Call(panel, &UI::SimplePanel::Show); }

// Swaps the localization key, not the text itself. A label that is unset, or has no
// QVMLocalizedText beside it, is left as it is.
void SetKeyOf(const engine::Ref<engine::Text>& label, const std::string& key) {
  if (!label) return;
  if (auto* text = label->gameObject().GetComponent<QVMLocalizedText>()) text->SetKey(key);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

// The login state picks which panel is toggled, and the state after the toggle tells what the tap
// meant. If neither panel shows now, the tap was a closing one and the whole overlay goes.
// Otherwise the banner is filled for the player or the guest.
void VenmarkUIManager::MainButton_OnTap() {
  HideSignInPrompt();
  HideLockedWarningPrompt();
  Call(WebComms::LoggedIn() ? mainMenuPanel : signInPanel, &UI::SimplePanel::Toggle);
  if (!Showing(signInPanel) && !Showing(mainMenuPanel)) {
    CloseOverlay();
    return;
  }
  if (WebComms::LoggedIn()) {
    if (messageBanner)
      messageBanner->ShowMessage(welcomKey, CurrentVenner::firstName + " " + CurrentVenner::lastName, false, false);
  } else {
    ShowGuestBanner();
  }
  // Must come after the two prompt calls at the top: each of them undarkens this same fade, even
  // if its prompt was not up.
  Call(overlayFade, &UI::OverlayFadeController::Darken);
}

// The full close: prompts, panels, banner, ads and both fades. It does not look at what is open,
// so it can be called from any state.
void VenmarkUIManager::CloseOverlay() {
  Hide(signInPromptPopup);
  Hide(gameLockedWarningPopup);
  Call(badgePopup, &UI::VMBadgePopup::Hide);
  Hide(signInPanel);
  Hide(mainMenuPanel);
  Call(messageBanner, &UI::VMMessageBanner::Hide);
  OverlayServices::Current().HideAdPopup();
  Hide(locationPermissionWindow);
  Hide(locationServicesOffWindow);
  Hide(emailCertificateChickenbox);
  Hide(emailCertificateNotification);
  // Outside the main scene the button leaves together with the overlay; in the main scene it
  // stays.
  if (!inMainScene) Call(venmarkButton, &UI::VenmarkButton::PlayDisappearAnimation);
  OverlayServices::Current().CloseFullscreenAds();
  Call(overlayFade, &UI::OverlayFadeController::Undarken);
  Call(windowFade, &UI::OverlayFadeController::Undarken);
}

// The smaller close: the sign-in panel, main menu, banner and overlayFade are left alone, so a
// menu beneath the windows stays open on its dark background.
void VenmarkUIManager::HideWindows() {
  Hide(signInPromptPopup);
  Hide(gameLockedWarningPopup);
  Call(badgePopup, &UI::VMBadgePopup::Hide);
  Hide(emailCertificateChickenbox);
  Hide(emailCertificateNotification);
  OverlayServices::Current().CloseFullscreenAds();
  Hide(locationPermissionWindow);
  Hide(locationServicesOffWindow);
  Call(windowFade, &UI::OverlayFadeController::Undarken);
}

// promptSeen is set only when the prompt is really shown, so a call made while signed in does not
// use up the guest's one reminder.
void VenmarkUIManager::NagUserToSignUp() {
  if (WebComms::LoggedIn() || promptSeen) return;
  ShowSignInPrompt();
  promptSeen = true;
}

void VenmarkUIManager::ShowSignInPrompt() {
  // With the flag cleared, the next tap on the darkener closes the overlay instead of leading to
  // this prompt again.
  shownBronzeBadge = false;
  Call(overlayFade, &UI::OverlayFadeController::Darken);
  Show(signInPromptPopup);
}

void VenmarkUIManager::HideSignInPrompt() {
  Call(overlayFade, &UI::OverlayFadeController::Undarken);
  Hide(signInPromptPopup);
}

void VenmarkUIManager::ShowLockedWarningPrompt() {
  shownBronzeBadge = false;
  Call(overlayFade, &UI::OverlayFadeController::Darken);
  Show(gameLockedWarningPopup);
}

void VenmarkUIManager::HideLockedWarningPrompt() {
  Call(overlayFade, &UI::OverlayFadeController::Undarken);
  Hide(gameLockedWarningPopup);
}

// Hides the two popups directly instead of through HideSignInPrompt and HideLockedWarningPrompt,
// because those would also undarken the overlay that the sign-in panel now needs.
void VenmarkUIManager::SignInPrompt_SignInButton_OnTap() {
  Hide(signInPromptPopup);
  Hide(gameLockedWarningPopup);
  Show(signInPanel);
  Call(venmarkButton, &UI::VenmarkButton::PlayAppearAnimation);
  ShowGuestBanner();
}

// The sign-in panel replaces the prompt as the page opens, so a player coming back with a new
// account finds the form waiting.
void VenmarkUIManager::SignInPrompt_CreateAccountButton_OnTap() {
  OpenPage(createAccountWebLink, "CREATE ACCOUNT");
  Hide(signInPromptPopup);
  Hide(gameLockedWarningPopup);
  Show(signInPanel);
  Call(venmarkButton, &UI::VenmarkButton::PlayAppearAnimation);
}

void VenmarkUIManager::SignInPanel_CreateAccountButton_OnTap() { OpenPage(createAccountWebLink, "CREATE ACCOUNT"); }

void VenmarkUIManager::ForgotPasswordButton_OnTap() { OpenPage(changePasswordWebLink, "FORGOT PASSWORD"); }

// The same page from the signed-in menu, where the player knows the password and changes it.
void VenmarkUIManager::ChangePasswordButton_OnTap() { OpenPage(changePasswordWebLink, "CHANGE PASSWORD"); }

// The token sits between the link and the query string: link "P/", token "T" and the default query
// give "P/T?browser=plugin". For a Spanish player OpenPage then adds "&lang=es".
void VenmarkUIManager::ProfileButton_OnTap() {
  OpenPage(profileWebLink + WebComms::accessToken + profileQueryString, "VENMARK PROFILE");
}

void VenmarkUIManager::BadgeButton_OnTap() {
  OpenPage(profileWebLink + WebComms::accessToken + badgeQueryString, "BADGES");
}

void VenmarkUIManager::GamesButton_OnTap() {
  const auto& settings = Net::DeploymentSettings::Current();
  OpenPage(settings ? settings->gamesPage : std::string(), "VENMARK GAMES");
}

// The account pages come in the overlay's language; English is the site's own.
void VenmarkUIManager::OpenPage(const std::string& url, const std::string& title) {
  // Without a localization manager the address goes out unchanged, as for English.
  const bool spanish = QVMLocalizationManager::instance && QVMLocalizationManager::instance->GameLanguage() == Language::SPANISH;
  // An empty address is passed on as it is; adding the language would turn it into a bare
  // "?lang=es".
  if (!spanish || url.empty()) return OverlayServices::Current().OpenURL(url, title);
  // The separator depends on whether a query is already there: "site/games" becomes
  // "site/games?lang=es", and "site/p?x=1" becomes "site/p?x=1&lang=es".
  OverlayServices::Current().OpenURL(url + (url.find('?') == std::string::npos ? "?" : "&") + "lang=es", title);
}

// Returns at once; the popup follows in a later frame if the badge data is still on its way.
void VenmarkUIManager::CheckForBadges() {
  engine::Log::Info("checking for badges");
  StartRoutine(BadgeWait());
}

engine::Routine VenmarkUIManager::BadgeWait() {
  while (BadgeController::loadingBadges || EventManagerBase::waitingForBadgeData) co_await engine::NextFrame();
  // Read only after both waiting flags have dropped. A null badge means there is nothing to show,
  // and the routine ends without touching the overlay.
  if (std::shared_ptr<Badge> badge = BadgeController::GetLatestBadge()) ShowBadge(std::move(badge), false);
}

void VenmarkUIManager::ShowBadge(std::shared_ptr<Badge> newBadge, bool offline) {
  Call(overlayFade, &UI::OverlayFadeController::Darken);
  if (badgePopup) badgePopup->ShowBadge(std::move(newBadge), offline);
  engine::PlaySound("Sounds/Badge");
}

// The order of the cases matters. Queued badges come first, for guests too; then a guest gets the
// sign-in prompt. For a signed-in player the fade is lifted only if no panel is open, as an open
// one still needs the dark background.
void VenmarkUIManager::BadgePopupContinueButton_OnTap() {
  Call(badgePopup, &UI::VMBadgePopup::Hide);
  if (BadgeController::CheckForQueuedBadges()) CheckForBadges();
  else if (!WebComms::LoggedIn()) ShowSignInPrompt();
  else if (!Showing(signInPanel) && !Showing(mainMenuPanel)) Call(overlayFade, &UI::OverlayFadeController::Undarken);
}

void VenmarkUIManager::ShowOfflineBronzeBadge() {
  // An empty sprite name gives a badge without a picture; the resource loader is not asked.
  std::shared_ptr<const engine::Texture> picture =
      bronzeBadgeSprite.empty() ? nullptr : engine::LoadPictureResource(world().Service<engine::Resources>(), bronzeBadgeSprite);
  ShowBadge(std::make_shared<Badge>(bronzeBadgeTitle, bronzeBadgeDesc, bronzeBadgeTitle_sp, bronzeBadgeDesc_sp,
                                    std::move(picture)),
            true);
  // Remembered for Darkener_OnTap, which then leads the player from the badge to the sign-in
  // prompt rather than closing everything.
  shownBronzeBadge = true;
}

// After the offline badge, the first tap swaps the popup for the sign-in prompt and a second one
// closes the overlay, since the flag is down by then.
void VenmarkUIManager::Darkener_OnTap() {
  if (!shownBronzeBadge) {
    CloseOverlay();
    return;
  }
  Call(badgePopup, &UI::VMBadgePopup::Hide);
  ShowSignInPrompt();
  shownBronzeBadge = false;
}

void VenmarkUIManager::WindowDarkener_OnTap() { HideWindows(); }

void VenmarkUIManager::ShowEmailCertificateChickenbox() {
  // Uses windowFade, so the box can lie over an open menu and be dismissed without closing that
  // menu.
  Call(windowFade, &UI::OverlayFadeController::Darken);
  SetEmail();
  Show(emailCertificateChickenbox);
}

void VenmarkUIManager::SetEmail() { SetKeyOf(emailCertificateChickenboxMessage, "Email1"); }

void VenmarkUIManager::HideEmailCertificateChickenbox() {
  Call(windowFade, &UI::OverlayFadeController::Undarken);
  Hide(emailCertificateChickenbox);
}

// The box closes without waiting for the result, which arrives later through EmailSentSuccessfully
// or EmailFailed.
void VenmarkUIManager::SendEmailCertificateButton_OnClick() {
  WebComms::SendCertificateEmail(CurrentVenner::emailAddr, CurrentVenner::firstName, CurrentVenner::vnid);
  HideEmailCertificateChickenbox();
}

void VenmarkUIManager::SendEmailCertificateButtonAll_OnClick() {
  WebComms::SendCertificateEmailAll(CurrentVenner::emailAddr, CurrentVenner::firstName, CurrentVenner::vnid);
  HideEmailCertificateChickenbox();
}

void VenmarkUIManager::EmailSentSuccessfully() {
  // Both objects are set on each result, so the mark of an earlier failure cannot stay beside a
  // success.
  SetActive(emailSuccessObject, true);
  SetActive(emailFailObject, false);
  SetKeyOf(emailCertificateNotificationMessage, "Email2");
  Show(emailCertificateNotification);
  HideEmailCertificateChickenbox();
}

void VenmarkUIManager::EmailFailed() {
  SetActive(emailSuccessObject, false);
  SetActive(emailFailObject, true);
  Show(emailCertificateNotification);
  HideEmailCertificateChickenbox();
}

// Darkens overlayFade, so whatever ends this window has to lift that fade. Both answers do so
// through CloseOverlay, which also closes any menu that was open.
void VenmarkUIManager::ShowLocationPermissionWindow() {
  Call(overlayFade, &UI::OverlayFadeController::Darken);
  Show(locationPermissionWindow);
}

void VenmarkUIManager::LocationPermissionAllow_OnTap() {
  OverlayServices::Current().RequestLocationPermission();
  CloseOverlay();
}

void VenmarkUIManager::LocationPermissionDeny_OnTap() { CloseOverlay(); }

void VenmarkUIManager::ShowLocationServicesOffWindow() {
  Call(overlayFade, &UI::OverlayFadeController::Darken);
  Show(locationServicesOffWindow);
}

void VenmarkUIManager::HideLocationServicesOffWindow() { CloseOverlay(); }

void VenmarkUIManager::SendAppOpenedEvent() { EventManagerBase::SendDataEvent("appOpened", {{"opened", "true"}}); }

void VenmarkUIManager::MinigameRunCompleted() {
  // Stays above the sign-in check, or a guest's finished run would not count.
  EventManagerBase::GiveBronzeBadge();
  if (!WebComms::LoggedIn()) return;
  EventManagerBase::SendBadgeEvent();
  EventManagerBase::ReadyToShowBadges();
}

}  // namespace Quorvell::Venmark
