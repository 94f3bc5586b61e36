#pragma once
// The one controller of the account overlay: start-up, sign-in and sign-out, the main button,
// menus, prompts, badge pop-ups, the certificate e-mail and the location windows.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "src/net/WebCommsListeners.h"

namespace engine {
class GameObject;
class InputField;
class Text;
}  // namespace engine

namespace Quorvell::Venmark {

class Badge;
namespace UI {
class ErrorPanel;
class LoadingPanel;
class OverlayFadeController;
class SimplePanel;
class VenmarkButton;
class VMBadgePopup;
class VMMessageBanner;
}  // namespace UI

/// Drives the overlay's panels from the player's taps and the backend's answers.
class VenmarkUIManager : public engine::Component, public Net::SignInListener {
 public:
  static inline engine::Ref<VenmarkUIManager> instance;

  bool inMainScene = true;
  float delayBeforeShowingMainButton = 0.5f;
  float delayBeforeShowingBanner = 0.5f;
  float delayBeforeHidingBanner = 3;
  engine::Ref<UI::OverlayFadeController> overlayFade;
  engine::Ref<UI::OverlayFadeController> windowFade;
  engine::Ref<UI::LoadingPanel> mainOverlayLoadingPanel;
  engine::Ref<UI::VenmarkButton> venmarkButton;
  engine::Ref<UI::VMMessageBanner> messageBanner;
  engine::Ref<UI::SimplePanel> signInPanel;
  engine::Ref<UI::SimplePanel> mainMenuPanel;
  engine::Ref<UI::LoadingPanel> signInLoadingPanel;
  engine::Ref<UI::ErrorPanel> signInErrorPanel;
  engine::Ref<UI::SimplePanel> emailCertificateChickenbox;
  engine::Ref<engine::Text> emailCertificateChickenboxMessage;
  engine::Ref<UI::SimplePanel> emailCertificateNotification;
  engine::Ref<engine::Text> emailCertificateNotificationMessage;
  engine::Ref<UI::SimplePanel> locationPermissionWindow;
  engine::Ref<UI::SimplePanel> locationServicesOffWindow;
  engine::Ref<UI::VMBadgePopup> badgePopup;
  engine::Ref<UI::SimplePanel> signInPromptPopup;
  engine::Ref<UI::SimplePanel> gameLockedWarningPopup;
  engine::Ref<engine::InputField> emailField;
  engine::Ref<engine::InputField> passwordField;
  engine::Ref<engine::GameObject> emailSuccessObject;
  engine::Ref<engine::GameObject> emailFailObject;
  std::string bronzeBadgeTitle;
  std::string bronzeBadgeDesc;
  std::string bronzeBadgeTitle_sp;
  std::string bronzeBadgeDesc_sp;
  /// Packaged picture of the offline bronze badge.
  std::string bronzeBadgeSprite;
  engine::Ref<engine::Text> zipDebugText;

  // ---- start-up and sign-in ----
  void LoginButton_OnTap();
  void HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) override;
  void HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) override;
  void HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode, int responseCode) override;
  void OnSuccessfulLogin();
  void OnSuccessfulAutoLogin();
  /// Ends a failed attempt: no token is left in memory or in the credential store.
  void UnsuccessfulLogin(const std::string& errorMessage);
  void SignOutButton_OnTap();
  void SetMessageBanner_LoggedIn();
  /// The timed start-up: main button, greeting, banner away. Started and stopped by its name.
  engine::Routine InitialSceneLoad();
  void HideMainButton();
  void ShowMainButton();

  // ---- menus, prompts and badges ----
  void MainButton_OnTap();
  void NagUserToSignUp();
  void ShowSignInPrompt();
  void HideSignInPrompt();
  void ShowLockedWarningPrompt();
  void HideLockedWarningPrompt();
  void SignInPrompt_SignInButton_OnTap();
  void SignInPrompt_CreateAccountButton_OnTap();
  void SignInPanel_CreateAccountButton_OnTap();
  void ForgotPasswordButton_OnTap();
  void ChangePasswordButton_OnTap();
  void ProfileButton_OnTap();
  void BadgeButton_OnTap();
  void GamesButton_OnTap();
  void CheckForBadges();
  void ShowBadge(std::shared_ptr<Badge> newBadge, bool offline = false);
  void BadgePopupContinueButton_OnTap();
  void ShowOfflineBronzeBadge();
  void Darkener_OnTap();
  void WindowDarkener_OnTap();
  void ShowEmailCertificateChickenbox();
  void SetEmail();
  void HideEmailCertificateChickenbox();
  void SendEmailCertificateButton_OnClick();
  void SendEmailCertificateButtonAll_OnClick();
  void EmailSentSuccessfully() override;
  void EmailFailed() override;
  void ShowLocationPermissionWindow();
  void LocationPermissionAllow_OnTap();
  void LocationPermissionDeny_OnTap();
  void ShowLocationServicesOffWindow();
  void HideLocationServicesOffWindow();
  void SendAppOpenedEvent();
  /// A minigame run has ended: the first tier is completed, and a signed-in player's badges are
  /// asked for (a guest's flag waits for the first sign-in).
  void MinigameRunCompleted();

  [[nodiscard]] bool isLoginLoading() const { return loginLoading; }
  [[nodiscard]] bool isAutoLoginActive() const { return autoLoginActive; }
  [[nodiscard]] bool isStartUpRunning() const { return startUpRunning; }
  [[nodiscard]] bool isMainButtonSuppressed() const { return suppressMainButton; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void CloseOverlay();
  void HideWindows();
  void ShowGuestBanner();
  void OpenPage(const std::string& url, const std::string& title);
  void StartInitialSceneLoad();
  void FollowFormKeys();
  engine::Routine BadgeWait();
  engine::Routine ShowMainButtonRoutine();

  bool promptSeen = false;
  std::string createAccountWebLink;
  std::string changePasswordWebLink;
  std::string profileWebLink;
  std::string profileQueryString = "?browser=plugin";
  std::string badgeQueryString;
  bool loginLoading = false;
  bool autoLoginActive = false;
  bool startUpRunning = false;
  bool shownBronzeBadge = false;
  std::string welcomKey = "Welcome";
  std::string helloKey = "Hello";
  std::string signInKey = "SignIn?";
  bool suppressMainButton = false;
};
ENGINE_REFLECTED(VenmarkUIManager);

}  // namespace Quorvell::Venmark
