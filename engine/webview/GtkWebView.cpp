// The windowed web view module: a WebKitGTK view in an undecorated GTK window kept over the host
// window at the margins. GTK's main context is pumped once per frame from the frame loop, on the
// main thread; there is no second loop. Only the two extern "C" functions at the end are exported.
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/webview/WindowedViewModule.h"

// Last: X11's macros would clash with the engine's names.
#include <gdk/gdkx.h>

namespace engine {
namespace {

/// The WebKitGTK view. Throws std::runtime_error when GTK cannot open the display.
class GtkWebView final : public PumpedWebView {
 public:
  explicit GtkWebView(WindowedViewHost host);
  ~GtkWebView() override;

  void Load(const std::string& url) override;
  void SetVisible(bool visible) override;
  [[nodiscard]] bool visible() const override { return visible_; }
  [[nodiscard]] bool CanGoBack() const override;
  [[nodiscard]] bool loading() const override;
  void GoBack() override;
  void SetMargins(WebViewMargins margins) override;
  [[nodiscard]] WebViewMargins margins() const override { return margins_; }
  void Pump() override;

 private:
  struct Native;
  void Place();
  /// Stacks the view above the host window.
  void KeepAboveHost();

  WindowedViewHost host_;
  std::unique_ptr<Native> native_;
  bool visible_ = false;
  WebViewMargins margins_;
  Rect placed_{-1, -1, -1, -1};
};

struct GtkWebView::Native {
  GtkWidget* window = nullptr;
  WebKitWebView* view = nullptr;
  WebKitUserContentManager* content = nullptr;
  bool loadFailed = false;  // the current load reported an error; its "finished" is not a page

  ~Native() {
    if (window) gtk_widget_destroy(window);
    if (content) g_object_unref(content);
  }
};

std::string Text(const char* text) { return text ? text : ""; }

/// The local backend's self-signed certificate is trusted, as the HTTP client pins it, only for
/// loopback hosts; every other host needs a certificate the system trusts.
void TrustPinnedCertificate(WebKitWebContext* context, const WindowedViewHost& host) {
  const std::string& file = host.pinnedCertificateFile;
  if (file.empty()) return;
  GError* error = nullptr;
  GTlsCertificate* certificate = g_tls_certificate_new_from_file(file.c_str(), &error);
  if (!certificate) {
    host.logError("Web view: cannot read the pinned certificate \"" + file + "\": " + Text(error ? error->message : nullptr));
    if (error) g_error_free(error);
    return;
  }
  for (const char* host : {"127.0.0.1", "localhost", "::1"})
    webkit_web_context_allow_tls_certificate_for_host(context, certificate, host);
  g_object_unref(certificate);
}

GtkWebView::GtkWebView(WindowedViewHost host) : host_(std::move(host)), native_(std::make_unique<Native>()) {
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("web view: GTK cannot open the display");
  WebKitWebContext* context = webkit_web_context_get_default();
  // The web process runs sandboxed. WebKit's own WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS switch
  // is for test containers without the namespaces the sandbox needs.
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  TrustPinnedCertificate(context, host_);

  native_->content = webkit_user_content_manager_new();
  g_signal_connect(native_->content, (std::string("script-message-received::") + kWebViewMessageHandler).c_str(),
                   G_CALLBACK(+[](WebKitUserContentManager*, WebKitJavascriptResult* result, gpointer self) {
                     auto& view = *static_cast<GtkWebView*>(self);
                     JSCValue* value = webkit_javascript_result_get_js_value(result);
                     gchar* text = jsc_value_to_string(value);
                     const std::string message = Text(text);
                     g_free(text);
                     if (view.onMessage) view.onMessage(message);
                   }),
                   this);
  webkit_user_content_manager_register_script_message_handler(native_->content, kWebViewMessageHandler);
  native_->view = WEBKIT_WEB_VIEW(webkit_web_view_new_with_user_content_manager(native_->content));

  g_signal_connect(native_->view, "load-changed", G_CALLBACK(+[](WebKitWebView* web, WebKitLoadEvent event, gpointer self) {
                     auto& view = *static_cast<GtkWebView*>(self);
                     if (event == WEBKIT_LOAD_STARTED) view.native_->loadFailed = false;
                     if (event != WEBKIT_LOAD_FINISHED || view.native_->loadFailed) return;
                     const std::string uri = Text(webkit_web_view_get_uri(web));
                     // WebKit ends a load it blocks itself (a restricted port) on about:blank, with no error.
                     if (!view.host_.showsInView(uri)) {
                       if (view.onError) view.onError(uri + ": the load ended on no page of the view's sites");
                       return;
                     }
                     if (view.onLoaded) view.onLoaded(uri);
                   }),
                   this);
  // Handled here: WebKit's own handler would load an error page for the failed address, whose
  // finish would look like the page itself loading. The view keeps the page it had.
  g_signal_connect(native_->view, "load-failed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) -> gboolean {
                     auto& view = *static_cast<GtkWebView*>(self);
                     view.native_->loadFailed = true;
                     if (view.onError) view.onError(Text(uri) + ": " + Text(error ? error->message : nullptr));
                     return TRUE;
                   }),
                   this);
  // Every navigation, also one a page or a redirect starts, is put to the host's policy.
  g_signal_connect(native_->view, "decide-policy",
                   G_CALLBACK(+[](WebKitWebView* web, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                  gpointer self) -> gboolean {
                     if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return FALSE;
                     auto& view = *static_cast<GtkWebView*>(self);
                     WebKitNavigationAction* action =
                         webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
                     const std::string uri = Text(webkit_uri_request_get_uri(webkit_navigation_action_get_request(action)));
                     const bool admitted = view.host_.admit(uri, webkit_navigation_action_is_user_gesture(action));
                     if (admitted && type == WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION) {
                       webkit_policy_decision_use(decision);
                       return TRUE;
                     }
                     webkit_policy_decision_ignore(decision);
                     // There is one view: a page the policy lets in that asks for a new window opens here.
                     if (admitted) webkit_web_view_load_uri(web, uri.c_str());
                     return TRUE;
                   }),
                   this);

  native_->window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_decorated(GTK_WINDOW(native_->window), FALSE);
  gtk_window_set_skip_taskbar_hint(GTK_WINDOW(native_->window), TRUE);
  gtk_window_set_keep_above(GTK_WINDOW(native_->window), TRUE);
  // Mapping is asynchronous: the view goes above the host once it is really on the screen.
  g_signal_connect(native_->window, "map-event", G_CALLBACK(+[](GtkWidget*, GdkEvent*, gpointer self) -> gboolean {
                     static_cast<GtkWebView*>(self)->KeepAboveHost();
                     return FALSE;
                   }),
                   this);
  gtk_container_add(GTK_CONTAINER(native_->window), GTK_WIDGET(native_->view));
  gtk_widget_show(GTK_WIDGET(native_->view));
}

GtkWebView::~GtkWebView() {
  native_.reset();
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

void GtkWebView::Load(const std::string& url) {
  if (!host_.admit(url, true)) return;
  native_->loadFailed = false;
  webkit_web_view_load_uri(native_->view, url.c_str());
}

void GtkWebView::SetVisible(bool visible) {
  visible_ = visible;
  if (visible) {
    Place();
    gtk_widget_show(native_->window);
    KeepAboveHost();
  } else {
    gtk_widget_hide(native_->window);
  }
}

bool GtkWebView::loading() const { return webkit_web_view_is_loading(native_->view); }

bool GtkWebView::CanGoBack() const { return webkit_web_view_can_go_back(native_->view); }

void GtkWebView::GoBack() { webkit_web_view_go_back(native_->view); }

void GtkWebView::SetMargins(WebViewMargins margins) {
  margins_ = margins;
  Place();
}

void GtkWebView::KeepAboveHost() {
  GdkWindow* own = gtk_widget_get_window(native_->window);
  if (!own) return;
  // A window manager keeps a transient window above its parent; without one, raising does.
  GdkDisplay* display = gdk_window_get_display(own);
  if (host_.windowId && GDK_IS_X11_DISPLAY(display)) {
    if (GdkWindow* host = gdk_x11_window_foreign_new_for_display(display, host_.windowId)) {
      gdk_window_set_transient_for(own, host);
      g_object_unref(host);
    }
  }
  gdk_window_raise(own);
}

void GtkWebView::Place() {
  const std::optional<Rect> host = host_.bounds ? host_.bounds() : std::nullopt;
  if (!host) return;
  const Rect target{host->x + static_cast<float>(margins_.left), host->y + static_cast<float>(margins_.top),
                    std::max(1.0f, host->width - static_cast<float>(margins_.left + margins_.right)),
                    std::max(1.0f, host->height - static_cast<float>(margins_.top + margins_.bottom))};
  if (target == placed_) return;
  placed_ = target;
  gtk_window_move(GTK_WINDOW(native_->window), static_cast<int>(target.x), static_cast<int>(target.y));
  gtk_window_resize(GTK_WINDOW(native_->window), static_cast<int>(target.width), static_cast<int>(target.height));
}

void GtkWebView::Pump() {
  // The host window may have moved or been resized since the last frame.
  if (visible_) Place();
  // Only the work that is ready now; a frame never waits on GTK.
  for (int i = 0; i < 1000 && g_main_context_iteration(nullptr, FALSE); ++i) {
  }
}

/// The whole screen as a PNG file; throws saying what failed.
void SaveScreen(const char* file) {
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("screen picture: GTK cannot open the display");
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* picture = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  if (!picture) throw std::runtime_error("screen picture: cannot read the screen for \"" + std::string(file) + "\"");
  GError* error = nullptr;
  const bool saved = gdk_pixbuf_save(picture, file, "png", &error, nullptr);
  g_object_unref(picture);
  if (!saved) {
    const std::string why = Text(error ? error->message : nullptr);
    if (error) g_error_free(error);
    throw std::runtime_error("screen picture: cannot write \"" + std::string(file) + "\": " + why);
  }
}

}  // namespace
}  // namespace engine

// Exceptions stay inside the module; the engine gets errors as values.
extern "C" __attribute__((visibility("default"))) engine::PumpedWebView* bt_create_windowed_web_view(
    const engine::WindowedViewHost& host, std::string& error) {
  try {
    return new engine::GtkWebView(host);
  } catch (const std::exception& e) {
    error = e.what();
    return nullptr;
  }
}

extern "C" __attribute__((visibility("default"))) bool bt_save_screen(const char* file, std::string& error) {
  try {
    engine::SaveScreen(file);
    return true;
  } catch (const std::exception& e) {
    error = e.what();
    return false;
  }
}

static_assert(std::is_same_v<decltype(&bt_create_windowed_web_view), engine::CreateWindowedViewFunction>);
static_assert(std::is_same_v<decltype(&bt_save_screen), engine::SaveScreenFunction>);
