#pragma once
// The game scene with its account overlay, a real backend and a data folder of its own; frames are
// stepped by hand and a second launch reuses the folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"
#include "engine/platform/Display.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/services/Services.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "src/net/AWSWrapper.h"
#include "src/net/DeploymentSettings.h"
#include "src/net/WebComms.h"
#include "src/overlay/QVMLocalizationManager.h"
#include "src/overlay/VenmarkUIManager.h"
#include "src/overlay/ui/SimplePanel.h"
#include "tests/net/NetFixture.h"
#include "tests/server/TestBackend.h"

namespace bt::testing {

inline constexpr const char* kOverlay = "/VenmarkOverlay";

class OverlayTest : public ::testing::Test {
 protected:
  OverlayTest() {
    backend.AddPlayer("ann@example.com", "ann-secret-pw");
    SecretsSeen().insert("ann-secret-pw");
  }
  ~OverlayTest() override {
    for (const std::string* token : {&Quorvell::Net::WebComms::accessToken, &Quorvell::Net::WebComms::refreshToken})
      if (!token->empty()) SecretsSeen().insert(*token);
    world_.reset();
    ResetBackendClient();
  }

  void SetUp() override { Launch(); }

  /// Starts the scene as a launch of the game would; `beforeStart` runs after creation and
  /// before the first frame.
  void Launch(const std::function<void()>& beforeStart = {}) {
    world_.reset();
    ResetBackendClient();
    Quorvell::Net::AWSWrapper::rootUrl = backend.address();
    Quorvell::Net::AWSWrapper::apiKey = kTestApiKey;
    Quorvell::Net::WebComms::_key = kTestApiKey;
    Quorvell::Net::WebComms::SetGame(Quorvell::Net::DeploymentSettings{}.gameId);
    world_ = std::make_unique<engine::World>();
    if (displaySize) {
      engine::Screen::SetSize(displaySize->first, displaySize->second);
      world_->Service<engine::Display>().Open(
          {.headless = true, .width = displaySize->first, .height = displaySize->second});
    }
    (void)world_->Service<engine::Input>();
    (void)world_->Service<engine::EventSystem>();
    engine::LoadSceneFile(*world_, "Scenes/Game");
    if (beforeStart) beforeStart();
    Frame();
  }
  /// A second launch on the same data folder.
  void Relaunch(const std::function<void()>& beforeStart = {}) {
    world_.reset();
    services.Relaunch();
    Launch(beforeStart);
  }

  void Frame(float seconds = 1.0f / 60) {
    if (world_->HasPendingAsyncWork()) world_->WaitForAsyncWork(std::chrono::milliseconds(static_cast<int>(seconds * 1000)));
    world_->Step(seconds);
  }
  void Run(float seconds) {
    for (int frames = static_cast<int>(seconds * 60 + 0.5f); frames > 0; --frames) Frame();
  }
  bool RunUntil(const std::function<bool()>& done, float limit = 20) {
    for (int frames = static_cast<int>(limit * 60); frames > 0 && !done(); --frames) Frame();
    return done();
  }

  engine::World& world() { return *world_; }
  Quorvell::Venmark::VenmarkUIManager& ui() { return *Quorvell::Venmark::VenmarkUIManager::instance; }
  engine::GameObject& Find(const std::string& path) {
    engine::GameObject* found = world_->FindObject(std::string(kOverlay) + "/" + path);
    if (!found) throw std::runtime_error("no overlay object " + path);
    return *found;
  }
  template <class T>
  T& Get(const std::string& path) {
    T* component = Find(path).GetComponent<T>();
    if (!component) throw std::runtime_error("no component on " + path);
    return *component;
  }
  std::string Label(const std::string& path) { return Get<engine::Text>(path).text; }
  bool Showing(const std::string& panel) { return Get<Quorvell::Venmark::UI::SimplePanel>(panel).showing; }

  /// Types into the sign-in form and taps the sign-in button.
  void SignIn(const std::string& email, const std::string& password) {
    Get<engine::InputField>("SignInPanel/EmailField").SetText(email);
    Get<engine::InputField>("SignInPanel/PasswordField").SetText(password);
    ui().LoginButton_OnTap();
  }
  /// Signs Ann in and waits for the greeting.
  void SignInAnn() {
    SignIn("ann@example.com", "ann-secret-pw");
    ASSERT_TRUE(RunUntil([] { return Quorvell::Net::WebComms::LoggedIn() && !Quorvell::Net::WebComms::loggingIn; }));
  }
  /// The sign-in error box's message once it is up, or "" when none came.
  std::string ErrorShown() {
    RunUntil([&] { return !Label("SignInPanel/ErrorPanel/Box/Message").empty(); });
    return Label("SignInPanel/ErrorPanel/Box/Message");
  }

  /// Writes the last drawn frame to "screenshots/<name>.png" in the test's working folder.
  void Screenshot(const std::string& name) {
    std::filesystem::create_directories("screenshots");
    world_->Service<engine::Display>().SaveScreenshot("screenshots/" + name + ".png");
  }

  engine::ScopedTestServices services;
  TestBackend backend;
  /// Set before SetUp to draw every frame on a headless display of that size.
  std::optional<std::pair<int, int>> displaySize;

 private:
  std::unique_ptr<engine::World> world_;
};

}  // namespace bt::testing
