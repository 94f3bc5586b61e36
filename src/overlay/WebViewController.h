#pragma once
// Shows the account platform's pages (sign-up, password, profile, badges, games, sponsors) in the
// in-app web view, below the overlay's header with its title, back, close and browser buttons.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/webview/WebView.h"
#include "src/tween/TweenAlpha_VM.h"

namespace Quorvell::Venmark {

/// The overlay's web view and its header.
class WebViewController : public engine::Component {
 public:
  engine::Ref<TweenAlpha_VM> panelTween;
  engine::Ref<engine::Text> pageTitle;
  engine::Ref<engine::GameObject> header;
  engine::Ref<engine::GameObject> safeArea;
  engine::Ref<engine::Canvas> webViewCanvas;
  engine::Ref<engine::Image> backButtonIcon;
  std::string backButtonActive;
  std::string backButtonInactive;
  bool gameIsHorizontal = true;

  /// Opens `url` (blanks sent as "%20") under `title`; the view shows once the page has loaded.
  /// A page the navigation policy keeps out of the view goes to the browser, or nowhere.
  void OpenURL(std::string url, const std::string& title);
  /// Back one page, unless this is the first page of the opening.
  void BackButton_OnClick();
  /// Loads the home page (so the page left stops), hides the view and the header.
  void CloseWebButton_OnClick();
  /// Opens the page on show in the device's browser; the view stays open.
  void OpenURLInBrowser();

  /// The top margin: the header's pixel height plus the unsafe band at the top of the screen,
  /// each truncated on its own.
  [[nodiscard]] static int TopMargin(float headerHeight, float scaleFactor, float pixelHeight, float safeAreaTop);

  [[nodiscard]] engine::WebView* webView() const { return view_.get(); }
  [[nodiscard]] const std::string& currentURL() const { return currentURL_; }
  [[nodiscard]] const std::string& startURL() const { return startURL_; }
  [[nodiscard]] bool closedWebview() const { return closedWebview_; }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  /// Makes the view on first need: before the first frame, or an opening that comes earlier.
  void EnsureView();
  void SetMargins();
  [[nodiscard]] bool CanGoBackFromHere() const;

  std::unique_ptr<engine::WebView> view_;
  bool closedWebview_ = false;
  std::string currentURL_;
  std::string startURL_;
};
ENGINE_REFLECTED(WebViewController);

}  // namespace Quorvell::Venmark
