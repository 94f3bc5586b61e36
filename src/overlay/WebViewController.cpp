/*
 * Loads pages into a single embedded web view and keeps the header, title and back button in step
 * with it. An address first passes the navigation policy; only an accepted one changes the title,
 * the view and the panel. The view is made by whichever comes first, Start or an opening, and its
 * load callback makes it visible. closedWebview_ links opening and closing: while it is set,
 * neither a late load nor the frame update leaves the view on screen.
 */
#include "src/overlay/WebViewController.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/device/Device.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/ui/UILayout.h"
#include "src/net/DeploymentSettings.h"

namespace Quorvell::Venmark {
namespace {

/// `text` with every occurrence of `from` replaced by `to`.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  // An empty search text matches at every position, so the loop below would not end.
  if (from.empty()) return text;
  // Continues behind the inserted text, so it is not searched again: in "a b" the blank at 1
  // becomes "%20" and the search resumes at 4.
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

ENGINE_COMPONENT(WebViewController) {
  type.Field("panelTween", &WebViewController::panelTween)
      .Field("pageTitle", &WebViewController::pageTitle)
      .Field("header", &WebViewController::header)
      .Field("safeArea", &WebViewController::safeArea)
      .Field("webViewCanvas", &WebViewController::webViewCanvas)
      .Field("backButtonIcon", &WebViewController::backButtonIcon)
      .Field("backButtonActive", &WebViewController::backButtonActive)
      .Field("backButtonInactive", &WebViewController::backButtonInactive)
      .Field("gameIsHorizontal", &WebViewController::gameIsHorizontal);
  type.Method("BackButton_OnClick", &WebViewController::BackButton_OnClick)
      .Method("CloseWebButton_OnClick", &WebViewController::CloseWebButton_OnClick)
      .Method("OpenURLInBrowser", &WebViewController::OpenURLInBrowser);
}

void WebViewController::Start() {
  EnsureView();
  SetMargins();
}

void WebViewController::EnsureView() {
  if (view_) return;
  view_ = engine::CreateWebView(world());
  view_->onMessage = [](const std::string& message) { engine::Log::Info("CallFromJS[" + message + "]"); };
  // The profile and badge pages carry the access token in their address, also when they fail.
  view_->onError = [](const std::string& error) { engine::Log::Info("CallOnError[" + engine::MaskAddress(error) + "]"); };
  view_->onLoaded = [this](const std::string& url) {
    engine::Log::Info("CallOnLoaded[" + engine::MaskAddress(url) + "]");
    // The home page loaded on closing also arrives here, and must not bring the view back.
    if (!view_->visible() && !closedWebview_) view_->SetVisible(true);
    currentURL_ = url;
  };
}

// Drops the view together with its load callback, which holds `this`.
void WebViewController::OnDestroy() { view_.reset(); }

int WebViewController::TopMargin(float headerHeight, float scaleFactor, float pixelHeight, float safeAreaTop) {
  return static_cast<int>(std::trunc(headerHeight * scaleFactor)) +
         static_cast<int>(std::trunc(pixelHeight - safeAreaTop * pixelHeight));
}

void WebViewController::SetMargins() {
  if (!view_) return;
  // Missing references add nothing: no canvas means no unsafe band, no header means no height.
  const float scale = webViewCanvas ? webViewCanvas->scaleFactor() : 1.0f;
  const float pixelHeight = webViewCanvas ? webViewCanvas->size().y * scale : 0.0f;
  const auto headerPlace = header ? engine::PlacementOf(*header) : std::nullopt;
  const float headerHeight = headerPlace ? headerPlace->rect.height : 0.0f;
  const float safeTop = safeArea && safeArea->transform.rect ? safeArea->transform.rect->anchorMax.y : 1.0f;
  view_->SetMargins({0, TopMargin(headerHeight, scale, pixelHeight, safeTop), 0, 0});
}

void WebViewController::OpenURL(std::string url, const std::string& title) {
  EnsureView();
  url = Replaced(std::move(url), " ", "%20");
  // A page of another site opens in the browser (or nowhere, when refused); the header stays down.
  if (engine::DecideNavigation(url).target != engine::NavigationTarget::View) {
    engine::Device::OpenURL(url);
    return;
  }
  if (pageTitle) pageTitle->text = title;
  view_->Load(url);
  // Equal addresses keep the back button inactive until a different page has loaded.
  currentURL_ = startURL_ = url;
  if (panelTween) panelTween->Play(true);
  closedWebview_ = false;
  // Measured again for each opening, as the layout may have changed since Start.
  SetMargins();
}

// The view's history can reach back into earlier openings, so its own answer is not enough.
bool WebViewController::CanGoBackFromHere() const { return view_ && view_->CanGoBack() && currentURL_ != startURL_; }

void WebViewController::BackButton_OnClick() {
  if (CanGoBackFromHere()) view_->GoBack();
}

void WebViewController::CloseWebButton_OnClick() {
  if (!view_) return;
  const auto& settings = Net::DeploymentSettings::Current();
  // Without a home page the old page stays loaded, only hidden.
  if (settings && !settings->homePage.empty()) view_->Load(settings->homePage);
  view_->SetVisible(false);
  if (panelTween) panelTween->Play(false);
  closedWebview_ = true;
  currentURL_.clear();
}

void WebViewController::OpenURLInBrowser() { engine::Device::OpenURL(currentURL_); }

void WebViewController::Update() {
  // Checked each frame, because links followed inside the page change the history without a call
  // to this class.
  if (backButtonIcon) backButtonIcon->sprite = CanGoBackFromHere() ? backButtonActive : backButtonInactive;
  if (view_ && view_->visible() && closedWebview_) view_->SetVisible(false);
}

}  // namespace Quorvell::Venmark
