// The manager's start-up, sign-in, sign-out and main button.
#include "src/overlay/VenmarkUIManager.h"

#include "engine/audio/Audio.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/platform/Input.h"
#include "engine/services/CredentialStore.h"
#include "engine/services/Services.h"
#include "engine/services/SettingsStore.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/account/BadgeController.h"
#include "src/account/CurrentVenner.h"
#include "src/account/EventManagerBase.h"
#include "src/account/GameIdentifiers.h"
#include "src/net/APIErrorMessages.h"
#include "src/net/DeploymentSettings.h"
#include "src/net/GenerateUUID.h"
#include "src/net/WebComms.h"
#include "src/overlay/OverlayServices.h"
#include "src/overlay/PanelCalls.h"
#include "src/overlay/QVMLocalizationManager.h"
#include "src/overlay/ui/ErrorPanel.h"
#include "src/overlay/ui/LoadingPanel.h"
#include "src/overlay/ui/OverlayFadeController.h"
#include "src/overlay/ui/SimplePanel.h"
#include "src/overlay/ui/VMBadgePopup.h"
#include "src/overlay/ui/VMMessageBanner.h"
#include "src/overlay/ui/VenmarkButton.h"

namespace Quorvell::Venmark {

using Net::WebComms;

namespace {

// The same names serve as keys in the plain settings and in the credential store, so moving,
// reading and erasing stay in step through this one list.
constexpr const char* kTokenNames[] = {"accessToken", "refreshToken"};

/// The object two levels above the manager: the overlay's root (the manager's own object when
/// the overlay is shallower).
engine::GameObject& OverlayRoot(engine::Transform& manager) {
  engine::Transform* root = &manager;
  // For a manager at Root/Panel/Manager two steps reach Root; directly under Root, the loop stops
  // after one step because Root has no parent.
  for (int level = 0; level < 2 && root->parent(); ++level) root = root->parent();
  return root->gameObject();
}

/// Tokens an earlier version kept in the plain settings move into the protected storage.
void MoveTokensOutOfPlainSettings() {
  for (const char* name : kTokenNames) {
    if (!engine::Settings().HasKey(name)) continue;
    const std::string token = engine::Settings().GetString(name);
    // An empty value is dropped rather than moved, so it can't overwrite a token already in the
    // credential store.
    if (!token.empty()) engine::Credentials().Set(name, token);
    // Deleting the key makes the move happen once. If it stayed, each start would copy the old
    // token over a newer one.
    engine::Settings().DeleteKey(name);
  }
}

// A missing token becomes an empty string, which Start treats as nothing to sign in with.
std::string StoredToken(const char* name) { return engine::Credentials().Get(name).value_or(""); }

void EraseStoredTokens() {
  for (const char* name : kTokenNames) engine::Credentials().Delete(name);
}

}  // namespace

void VenmarkUIManager::Awake() {
  engine::GameObject& root = OverlayRoot(transform());
  if (instance && instance.Get() != this) {
    engine::Destroy(root);
    return;
  }
  instance = this;
  world().KeepAlive(root);
  const auto& settings = Net::DeploymentSettings::Current();
  const std::string site = settings ? settings->profileSite : std::string();
  createAccountWebLink = site + "/signup/";
  changePasswordWebLink = site + "/changepassword";
  profileWebLink = site + Net::kProfilePagePath;
  badgeQueryString = "?browser=plugin&game=quorvellgames." + GameIdentifiers::gameID;
}

void VenmarkUIManager::OnDestroy() {
  if (instance.Get() != this) return;
  instance.Reset();
}

void VenmarkUIManager::Start() {
  if (instance.Get() != this) return;
  WebComms::Init();
  Net::GenerateUUID::Init();
  if (venmarkButton) venmarkButton->SetTouchable(false);
  // A diagnostic for whoever checks the ads' ZIP code: shown only while the log prints debug lines.
  if (zipDebugText) zipDebugText->gameObject().SetActive(engine::Log::PrintLevel() == engine::LogLevel::Debug);
  if (inMainScene) {
    MoveTokensOutOfPlainSettings();
    const std::string access = StoredToken("accessToken");
    const std::string refresh = StoredToken("refreshToken");
    autoLoginActive = false;
    if (!access.empty() && !refresh.empty() && !WebComms::LoggedIn()) {
      Call(mainOverlayLoadingPanel, &UI::LoadingPanel::Show);
      WebComms::accessToken = access;
      WebComms::refreshToken = refresh;
      WebComms::RequestRefreshToken();
      autoLoginActive = true;
    } else {
      StartInitialSceneLoad();
    }
  }
  if (emailField) emailField->SetText(engine::Settings().GetString("VM_Email"));
  BadgeController::CreateInstance();
  if (WebComms::LoggedIn()) EventManagerBase::ReadyToShowBadges();
  OverlayServices::Current().ShowMainMenuAds(2);
}

void VenmarkUIManager::Update() {
  if (EventManagerBase::GetShouldShowBadges()) CheckForBadges();
  if (zipDebugText) zipDebugText->text = CurrentVenner::GetZipCode();
  FollowFormKeys();
}

// Tab moves between the form's two fields; Return signs in. While the error box is up, Return
// and Escape only close it, as its OK button does.
void VenmarkUIManager::FollowFormKeys() {
  // The code below dereferences both fields without another check, so this test has to stay in
  // front of it.
  if (!Showing(signInPanel) || !emailField || !passwordField) return;
  const engine::Input& input = world().Service<engine::Input>();
  if (signInErrorPanel && signInErrorPanel->isShowing()) {
    if (input.GetKeyDown(engine::Key::Return) || input.GetKeyDown(engine::Key::Escape)) signInErrorPanel->Hide();
    // Leaving here keeps the Return that closed the error box from also sending the form in the
    // same frame.
    return;
  }
  if (input.GetKeyDown(engine::Key::Tab)) {
    // With the e-mail field focused, Tab goes to the password. In any other case, even with no
    // field focused, `from` is the password field and Tab goes to the e-mail field.
    engine::InputField& from = emailField->isFocused() ? *emailField : *passwordField;
    engine::InputField& to = &from == emailField.Get() ? *passwordField : *emailField;
    from.DeactivateInputField();
    to.ActivateInputField();
  }
  if (input.GetKeyDown(engine::Key::Return)) LoginButton_OnTap();
}

void VenmarkUIManager::StartInitialSceneLoad() {
  // One start-up at a time: a failure that restarts it replaces a run still waiting.
  StopRoutine("InitialSceneLoad");
  // Started under a name because StopRoutine, here and in HideMainButton, finds the run by it.
  StartRoutine("InitialSceneLoad", InitialSceneLoad());
}

engine::Routine VenmarkUIManager::InitialSceneLoad() {
  startUpRunning = true;
  // With the default delays the button appears at 0.5 s, the greeting at 1 s, and the banner may
  // go at 4 s.
  co_await engine::WaitForSeconds(delayBeforeShowingMainButton);
  Call(mainOverlayLoadingPanel, &UI::LoadingPanel::Hide);
  Call(venmarkButton, &UI::VenmarkButton::PlayAppearAnimation);
  co_await engine::WaitForSeconds(delayBeforeShowingBanner);
  // Asked after the waits, so a sign-in completed in the meantime is greeted by name.
  if (WebComms::LoggedIn()) SetMessageBanner_LoggedIn();
  else ShowGuestBanner();
  co_await engine::WaitForSeconds(delayBeforeHidingBanner);
  // The banner stays while the sign-in panel or the main menu is open, even though its time is up.
  if (!Showing(signInPanel) && !Showing(mainMenuPanel)) Call(messageBanner, &UI::VMMessageBanner::Hide);
  // Must be cleared before HideMainButton, which would otherwise stop the very routine that is
  // calling it.
  startUpRunning = false;
  if (suppressMainButton) {
    HideMainButton();
    // HideMainButton sets this flag itself, so it is cleared after the call; the other way round
    // it would stay set and hide the button again after the next start-up.
    suppressMainButton = false;
  }
}

void VenmarkUIManager::ShowGuestBanner() {
  if (messageBanner) messageBanner->ShowMessage(helloKey, signInKey, false);
}

void VenmarkUIManager::SetMessageBanner_LoggedIn() {
  if (messageBanner)
    messageBanner->ShowMessage(welcomKey, CurrentVenner::firstName + " " + CurrentVenner::lastName, false, false);
  if (venmarkButton) {
    venmarkButton->SetInitialsText(CurrentVenner::GetInitials());
    venmarkButton->ShowInitials();
    // InitialSceneLoad plays the appear animation before it calls this, so in the main scene it
    // isn't played a second time.
    if (!inMainScene) venmarkButton->PlayAppearAnimation();
  }
}

void VenmarkUIManager::LoginButton_OnTap() {
  // One attempt at a time: a second tap or Return while one runs sends nothing.
  if (loginLoading || WebComms::loggingIn) return;
  // The guard above tests two flags because this one is cleared as soon as the login answer
  // arrives, before the profile has been fetched.
  loginLoading = true;
  // A manual attempt must not end as an automatic one: OnSuccessfulAutoLogin neither closes the
  // sign-in panel nor stores the tokens.
  autoLoginActive = false;
  Call(signInLoadingPanel, &UI::LoadingPanel::Show);
  const std::string email = emailField ? emailField->text : std::string();
  WebComms::BasicLogin(email, passwordField ? passwordField->text : std::string());
  // Saved without waiting for the answer, so the address is kept after a failed attempt too; Start
  // puts it back into the field.
  engine::Settings().SetString("VM_Email", email);
}

void VenmarkUIManager::HandleLoginRequestResponse(bool responseTimeout, int statusCode, int responseCode) {
  loginLoading = false;
  // An empty string means the attempt goes on. Status 200 with code 10500 asks for the profile and
  // leaves it empty, so the method returns below; status 404 gives "Login error: 404" and ends the
  // attempt. A timeout is tested first, whatever the codes hold.
  std::string failure;
  if (responseTimeout) failure = "Timeout";
  else if (statusCode == 200 && responseCode == 10500) WebComms::GetProfile();
  else if (statusCode == 200) failure = "Login Error: " + Net::APIErrorMessages::GetErrorMessage(responseCode);
  else if (statusCode == -1) failure = "Unspecified error";
  else failure = "Login error: " + std::to_string(statusCode);
  if (failure.empty()) return;
  UnsuccessfulLogin(failure);
  EventManagerBase::BadgeEventFailed();
}

void VenmarkUIManager::HandleGetProfileResponse(bool responseTimeout, int statusCode, int responseCode) {
  if (responseTimeout) {
    engine::Log::Info("Timeout on GetProfile()");
    // Left open by the design; ending the attempt as a failure is the sound choice, since
    // otherwise the loading panel would stay up and the sign-in flag set for ever.
    UnsuccessfulLogin("Timeout");
  } else if (statusCode == 200 && responseCode == 10600) {
    // Both kinds of sign-in arrive here with the same answer, and only this flag tells them apart.
    // The endings clear it, so it has to be read before either runs.
    if (autoLoginActive) OnSuccessfulAutoLogin();
    else OnSuccessfulLogin();
  } else if (statusCode == 200) {
    UnsuccessfulLogin("Get Profile Error: " + Net::APIErrorMessages::GetErrorMessage(responseCode));
  } else {
    UnsuccessfulLogin("Couldn't get Profile. (Error code: " + std::to_string(statusCode) + ")");
  }
}

// Answers the request that Start sends with the stored tokens. Every failure, a timeout included,
// goes through UnsuccessfulLogin and so erases those tokens; the next launch then starts as a
// guest instead of trying them again.
void VenmarkUIManager::HandleRequestRefreshTokenResponse(bool responseTimeout, int statusCode, int responseCode) {
  if (responseTimeout) {
    engine::Log::Info("Timeout on RequestRefreshToken()");
    UnsuccessfulLogin("Couldn't log in. (Error code: " + std::to_string(statusCode) + ")");
  } else if (statusCode == 200 && responseCode == 10900) {
    // WebComms asks for the profile itself; the attempt goes on with that answer.
  } else if (statusCode == 200) {
    UnsuccessfulLogin("Error signing in! Try signing in manually.");
  } else {
    UnsuccessfulLogin("Couldn't log in. (Error code: " + std::to_string(statusCode) + ")");
  }
}

void VenmarkUIManager::OnSuccessfulLogin() {
  engine::PlaySound("Sounds/SignIn");
  SetMessageBanner_LoggedIn();
  Call(signInLoadingPanel, &UI::LoadingPanel::Hide);
  Call(signInPanel, &UI::SimplePanel::Hide);
  Call(mainMenuPanel, &UI::SimplePanel::Show);
  engine::Credentials().Set("accessToken", WebComms::accessToken);
  engine::Credentials().Set("refreshToken", WebComms::refreshToken);
  Call(mainOverlayLoadingPanel, &UI::LoadingPanel::Hide);
  EventManagerBase::ReadyToShowBadges();
  WebComms::loggingIn = false;
}

void VenmarkUIManager::OnSuccessfulAutoLogin() {
  autoLoginActive = false;
  // The loading panel that Start put up isn't hidden here: InitialSceneLoad does that after its
  // first wait, then shows the button and the greeting.
  StartInitialSceneLoad();
  EventManagerBase::ReadyToShowBadges();
  WebComms::loggingIn = false;
}

void VenmarkUIManager::UnsuccessfulLogin(const std::string& errorMessage) {
  engine::Log::Info(errorMessage);
  EraseStoredTokens();
  WebComms::ClearLogin();
  loginLoading = false;
  autoLoginActive = false;
  Call(signInLoadingPanel, &UI::LoadingPanel::Hide);
  if (signInErrorPanel)
    signInErrorPanel->Show(QVMLocalizationManager::instance ? QVMLocalizationManager::instance->InShownLanguage(errorMessage)
                                                            : errorMessage);
  engine::PlaySound("Sounds/SignInError");
  StartInitialSceneLoad();
  WebComms::loggingIn = false;
}

void VenmarkUIManager::SignOutButton_OnTap() {
  // Without this, the next start in the main scene would find both tokens and sign the player in
  // again.
  EraseStoredTokens();
  WebComms::BasicLogout();
  ShowGuestBanner();
  Call(venmarkButton, &UI::VenmarkButton::HideInitials);
  Call(mainMenuPanel, &UI::SimplePanel::Hide);
  Call(signInPanel, &UI::SimplePanel::Show);
}

void VenmarkUIManager::HideMainButton() {
  engine::Log::Info("HideMainButton()");
  // A run left waiting would go on to bring back the button or the banner after they were hidden
  // here.
  if (startUpRunning) StopRoutine("InitialSceneLoad");
  // The stopped start-up would have hidden this panel itself, so it has to be done here.
  Call(mainOverlayLoadingPanel, &UI::LoadingPanel::Hide);
  Call(venmarkButton, &UI::VenmarkButton::PlayDisappearAnimation);
  Call(messageBanner, &UI::VMMessageBanner::Hide);
  // Remembered for a start-up that begins later, for example when an automatic sign-in is answered
  // after this call: InitialSceneLoad then hides the button once it has finished.
  suppressMainButton = true;
}

void VenmarkUIManager::ShowMainButton() {
  // During a sign-in the call is dropped, not postponed, and a suppression already set stays in
  // force.
  if (WebComms::loggingIn) return;
  suppressMainButton = false;
  StartRoutine(ShowMainButtonRoutine());
}

engine::Routine VenmarkUIManager::ShowMainButtonRoutine() {
  Call(venmarkButton, &UI::VenmarkButton::PlayAppearAnimation);
  co_await engine::WaitForRealSeconds(1);
  // Read after the wait, so what counts is whether the player is signed in one second after the
  // call, not at the call itself.
  if (WebComms::LoggedIn() && venmarkButton) {
    venmarkButton->SetInitialsText(CurrentVenner::GetInitials());
    venmarkButton->ShowInitials();
  }
}

ENGINE_COMPONENT(VenmarkUIManager) {
  using M = VenmarkUIManager;
  type.Field("inMainScene", &M::inMainScene)
      .Field("delayBeforeShowingMainButton", &M::delayBeforeShowingMainButton)
      .Field("delayBeforeShowingBanner", &M::delayBeforeShowingBanner)
      .Field("delayBeforeHidingBanner", &M::delayBeforeHidingBanner)
      .Field("overlayFade", &M::overlayFade)
      .Field("windowFade", &M::windowFade)
      .Field("mainOverlayLoadingPanel", &M::mainOverlayLoadingPanel)
      .Field("venmarkButton", &M::venmarkButton)
      .Field("messageBanner", &M::messageBanner)
      .Field("signInPanel", &M::signInPanel)
      .Field("mainMenuPanel", &M::mainMenuPanel)
      .Field("signInLoadingPanel", &M::signInLoadingPanel)
      .Field("signInErrorPanel", &M::signInErrorPanel)
      .Field("emailCertificateChickenbox", &M::emailCertificateChickenbox)
      .Field("emailCertificateChickenboxMessage", &M::emailCertificateChickenboxMessage)
      .Field("emailCertificateNotification", &M::emailCertificateNotification)
      .Field("emailCertificateNotificationMessage", &M::emailCertificateNotificationMessage)
      .Field("locationPermissionWindow", &M::locationPermissionWindow)
      .Field("locationServicesOffWindow", &M::locationServicesOffWindow)
      .Field("badgePopup", &M::badgePopup)
      .Field("signInPromptPopup", &M::signInPromptPopup)
      .Field("gameLockedWarningPopup", &M::gameLockedWarningPopup)
      .Field("emailField", &M::emailField)
      .Field("passwordField", &M::passwordField)
      .Field("emailSuccessObject", &M::emailSuccessObject)
      .Field("emailFailObject", &M::emailFailObject)
      .Field("bronzeBadgeTitle", &M::bronzeBadgeTitle)
      .Field("bronzeBadgeDesc", &M::bronzeBadgeDesc)
      .Field("bronzeBadgeTitle_sp", &M::bronzeBadgeTitle_sp)
      .Field("bronzeBadgeDesc_sp", &M::bronzeBadgeDesc_sp)
      .Field("bronzeBadgeSprite", &M::bronzeBadgeSprite)
      .Field("zipDebugText", &M::zipDebugText);
  for (auto [name, handler] : std::initializer_list<std::pair<const char*, void (M::*)()>>{
           {"LoginButton_OnTap", &M::LoginButton_OnTap},
           {"SignOutButton_OnTap", &M::SignOutButton_OnTap},
           {"HideMainButton", &M::HideMainButton},
           {"ShowMainButton", &M::ShowMainButton},
           {"MainButton_OnTap", &M::MainButton_OnTap},
           {"NagUserToSignUp", &M::NagUserToSignUp},
           {"ShowSignInPrompt", &M::ShowSignInPrompt},
           {"HideSignInPrompt", &M::HideSignInPrompt},
           {"ShowLockedWarningPrompt", &M::ShowLockedWarningPrompt},
           {"HideLockedWarningPrompt", &M::HideLockedWarningPrompt},
           {"SignInPrompt_SignInButton_OnTap", &M::SignInPrompt_SignInButton_OnTap},
           {"SignInPrompt_CreateAccountButton_OnTap", &M::SignInPrompt_CreateAccountButton_OnTap},
           {"SignInPanel_CreateAccountButton_OnTap", &M::SignInPanel_CreateAccountButton_OnTap},
           {"ForgotPasswordButton_OnTap", &M::ForgotPasswordButton_OnTap},
           {"ChangePasswordButton_OnTap", &M::ChangePasswordButton_OnTap},
           {"ProfileButton_OnTap", &M::ProfileButton_OnTap},
           {"BadgeButton_OnTap", &M::BadgeButton_OnTap},
           {"GamesButton_OnTap", &M::GamesButton_OnTap},
           {"CheckForBadges", &M::CheckForBadges},
           {"BadgePopupContinueButton_OnTap", &M::BadgePopupContinueButton_OnTap},
           {"ShowOfflineBronzeBadge", &M::ShowOfflineBronzeBadge},
           {"Darkener_OnTap", &M::Darkener_OnTap},
           {"WindowDarkener_OnTap", &M::WindowDarkener_OnTap},
           {"ShowEmailCertificateChickenbox", &M::ShowEmailCertificateChickenbox},
           {"HideEmailCertificateChickenbox", &M::HideEmailCertificateChickenbox},
           {"SendEmailCertificateButton_OnClick", &M::SendEmailCertificateButton_OnClick},
           {"SendEmailCertificateButtonAll_OnClick", &M::SendEmailCertificateButtonAll_OnClick},
           {"ShowLocationPermissionWindow", &M::ShowLocationPermissionWindow},
           {"LocationPermissionAllow_OnTap", &M::LocationPermissionAllow_OnTap},
           {"LocationPermissionDeny_OnTap", &M::LocationPermissionDeny_OnTap},
           {"ShowLocationServicesOffWindow", &M::ShowLocationServicesOffWindow},
           {"HideLocationServicesOffWindow", &M::HideLocationServicesOffWindow},
           {"SendAppOpenedEvent", &M::SendAppOpenedEvent},
           {"MinigameRunCompleted", &M::MinigameRunCompleted}})
    type.Method(name, handler);
}

}  // namespace Quorvell::Venmark
