#include "engine/webview/WindowedWebView.h"

#include <dlfcn.h>

#include <stdexcept>

#include "engine/core/ExecutableFolder.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/http/HttpSettings.h"
#include "engine/webview/HeadlessWebView.h"

namespace engine {
namespace {

/// `symbol` of the module; throws naming the file and the loader's reason. The module stays
/// loaded for the rest of the process: GTK cannot be unloaded.
void* ModuleSymbol(const std::filesystem::path& module, const char* symbol) {
  // RTLD_NOW makes unresolved symbols fail here, with a reason to report, rather than at a later
  // call. Opening the same file again gives the same handle.
  void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) throw std::runtime_error("cannot load the web view module \"" + module.string() + "\": " + dlerror());
  void* found = dlsym(handle, symbol);
  if (!found)
    throw std::runtime_error("the web view module \"" + module.string() + "\" has no " + symbol + ": " + dlerror());
  return found;
}

}  // namespace

// An executable finds the module in the library folder beside its own folder (installed, or the game
// in the build tree); a program that holds this code in a shared library (the tests) finds it beside
// that library.
std::filesystem::path WindowedViewModuleFile() {
  return (ExecutableFolder() / BT_WINDOWED_VIEW_MODULE_FOLDER / BT_WINDOWED_VIEW_MODULE_NAME).lexically_normal();
}

WindowedWebView::WindowedWebView(World& world, WindowedViewHost host, std::filesystem::path module)
    : world_(world), host_(std::move(host)), module_(std::move(module)) {
  if (!host_.logError) host_.logError = [](const std::string& message) { Log::Error(message); };
  if (!host_.admit) host_.admit = [](const std::string& url, bool startedByUser) { return AdmitToView(url, startedByUser); };
  if (!host_.showsInView)
    host_.showsInView = [](const std::string& url) { return DecideNavigation(url).target == NavigationTarget::View; };
  if (host_.pinnedCertificateFile.empty()) host_.pinnedCertificateFile = HttpConfig().pinnedCertificateFile;
}

WindowedWebView::~WindowedWebView() {
  // Runs before the members are destroyed, so Pump is not called on a view that is gone. -1 means
  // no system was added.
  if (system_ >= 0) world_.RemoveSystem(system_);
}

void WindowedWebView::Open() {
  std::string error;
  try {
    auto create = reinterpret_cast<CreateWindowedViewFunction>(ModuleSymbol(module_, kCreateWindowedViewSymbol));
    pumped_ = create(host_, error);
  } catch (const std::runtime_error& e) {
    // A throw leaves pumped_ null, so a module that cannot be loaded and a create call that
    // returns null both end in the fallback below.
    error = e.what();
  }
  if (pumped_) {
    // view_ owns the object; pumped_ is a second pointer to it that gives access to Pump.
    view_.reset(pumped_);
    system_ = world_.AddSystem(FramePhase::FrameStart, [this] { pumped_->Pump(); });
  } else {
    Log::Error("Web view: " + error + "; pages load without being shown");
    view_ = std::make_unique<HeadlessWebView>(world_);
  }
  view_->onMessage = [this](const std::string& message) {
    // Looked up at each call, so a callback assigned or replaced after Open still takes effect.
    if (onMessage) onMessage(message);
  };
  view_->onError = [this](const std::string& message) {
    if (onError) onError(message);
  };
  view_->onLoaded = [this](const std::string& url) {
    if (onLoaded) onLoaded(url);
  };
  view_->SetMargins(margins_);
  view_->SetVisible(visible_);
}

void WindowedWebView::Load(const std::string& url) {
  if (!view_) Open();
  view_->Load(url);
}

void WindowedWebView::SetVisible(bool visible) {
  visible_ = visible;
  if (view_) view_->SetVisible(visible);
}

void WindowedWebView::GoBack() {
  if (view_) view_->GoBack();
}

void WindowedWebView::SetMargins(WebViewMargins margins) {
  margins_ = margins;
  if (view_) view_->SetMargins(margins);
}

void SaveScreen(const std::filesystem::path& file, const std::filesystem::path& module) {
  auto save = reinterpret_cast<SaveScreenFunction>(ModuleSymbol(module, kSaveScreenSymbol));
  std::string error;
  if (!save(file.c_str(), error)) throw std::runtime_error(error);
}

}  // namespace engine
