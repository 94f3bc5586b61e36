#pragma once
// The web view of a windowed run. WebKitGTK lives in a module of its own, opened on the first page
// load: a run that never shows a page never maps GTK or WebKit. Margins and visibility set before
// then are kept and handed on.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/webview/WindowedViewModule.h"

namespace engine {

/// The file of the WebKitGTK module: in the private library folder beside the executable's folder
/// (lib/bridgetrades/ beside bin/, and in the build tree beside app/).
[[nodiscard]] std::filesystem::path WindowedViewModuleFile();

/// A windowed view that opens its WebKitGTK view when it first loads a page. When the module or
/// GTK cannot be had, it says why in the log and loads pages without showing them.
class WindowedWebView final : public WebView {
 public:
  WindowedWebView(World& world, WindowedViewHost host, std::filesystem::path module = WindowedViewModuleFile());
  ~WindowedWebView() override;

  void Load(const std::string& url) override;
  void SetVisible(bool visible) override;
  [[nodiscard]] bool visible() const override { return view_ ? view_->visible() : visible_; }
  [[nodiscard]] bool CanGoBack() const override { return view_ && view_->CanGoBack(); }
  [[nodiscard]] bool loading() const override { return view_ && view_->loading(); }
  void GoBack() override;
  void SetMargins(WebViewMargins margins) override;
  [[nodiscard]] WebViewMargins margins() const override { return view_ ? view_->margins() : margins_; }

  /// Whether pages show in WebKitGTK (false before the first load and after a fallback).
  [[nodiscard]] bool windowed() const { return pumped_ != nullptr; }

 private:
  void Open();

  World& world_;
  WindowedViewHost host_;
  std::filesystem::path module_;
  std::unique_ptr<WebView> view_;
  PumpedWebView* pumped_ = nullptr;  // view_, when it is the WebKitGTK one
  int system_ = -1;
  bool visible_ = false;
  WebViewMargins margins_;
};

/// Writes the whole screen (the X root window) to a PNG file through the module; throws
/// std::runtime_error saying what failed.
void SaveScreen(const std::filesystem::path& file, const std::filesystem::path& module = WindowedViewModuleFile());

}  // namespace engine
