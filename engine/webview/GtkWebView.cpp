#include "engine/webview/GtkWebView.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/http/HttpSettings.h"

// Last: X11's macros would clash with the engine's names.
#include <gdk/gdkx.h>

namespace engine {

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

namespace {

std::string Text(const char* text) { return text ? text : ""; }

/// The local backend's self-signed certificate is trusted, as the HTTP client pins it, only for
/// loopback hosts; every other host needs a certificate the system trusts.
void TrustPinnedCertificate(WebKitWebContext* context) {
  const std::string file = HttpConfig().pinnedCertificateFile;
  if (file.empty()) return;
  GError* error = nullptr;
  GTlsCertificate* certificate = g_tls_certificate_new_from_file(file.c_str(), &error);
  if (!certificate) {
    Log::Error("Web view: cannot read the pinned certificate \"" + file + "\": " + Text(error ? error->message : nullptr));
    if (error) g_error_free(error);
    return;
  }
  for (const char* host : {"127.0.0.1", "localhost", "::1"})
    webkit_web_context_allow_tls_certificate_for_host(context, certificate, host);
  g_object_unref(certificate);
}

}  // namespace

GtkWebView::GtkWebView(World& world, std::function<std::optional<Rect>()> hostBounds, unsigned long hostWindowId)
    : world_(world), hostBounds_(std::move(hostBounds)), hostWindowId_(hostWindowId), native_(std::make_unique<Native>()) {
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("web view: GTK cannot open the display");
  WebKitWebContext* context = webkit_web_context_get_default();
  // The web process runs sandboxed. WebKit's own WEBKIT_DISABLE_SANDBOX_THIS_IS_DANGEROUS switch
  // is for test containers without the namespaces the sandbox needs.
  webkit_web_context_set_sandbox_enabled(context, TRUE);
  TrustPinnedCertificate(context);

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
                     if (view.onLoaded) view.onLoaded(Text(webkit_web_view_get_uri(web)));
                   }),
                   this);
  g_signal_connect(native_->view, "load-failed",
                   G_CALLBACK(+[](WebKitWebView*, WebKitLoadEvent, gchar* uri, GError* error, gpointer self) -> gboolean {
                     auto& view = *static_cast<GtkWebView*>(self);
                     view.native_->loadFailed = true;
                     if (view.onError) view.onError(Text(uri) + ": " + Text(error ? error->message : nullptr));
                     return FALSE;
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
  system_ = world_.AddSystem(FramePhase::FrameStart, [this] { Pump(); });
}

GtkWebView::~GtkWebView() {
  world_.RemoveSystem(system_);
  native_.reset();
  while (g_main_context_iteration(nullptr, FALSE)) {
  }
}

void GtkWebView::Load(const std::string& url) {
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
  if (hostWindowId_ && GDK_IS_X11_DISPLAY(display)) {
    if (GdkWindow* host = gdk_x11_window_foreign_new_for_display(display, hostWindowId_)) {
      gdk_window_set_transient_for(own, host);
      g_object_unref(host);
    }
  }
  gdk_window_raise(own);
}

void GtkWebView::Place() {
  const std::optional<Rect> host = hostBounds_ ? hostBounds_() : std::nullopt;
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

void GtkWebView::SaveScreen(const std::filesystem::path& file) {
  if (!gtk_init_check(nullptr, nullptr)) throw std::runtime_error("screen picture: GTK cannot open the display");
  GdkWindow* root = gdk_get_default_root_window();
  GdkPixbuf* picture = gdk_pixbuf_get_from_window(root, 0, 0, gdk_window_get_width(root), gdk_window_get_height(root));
  if (!picture) throw std::runtime_error("screen picture: cannot read the screen for \"" + file.string() + "\"");
  GError* error = nullptr;
  const bool saved = gdk_pixbuf_save(picture, file.c_str(), "png", &error, nullptr);
  g_object_unref(picture);
  if (!saved) {
    const std::string why = Text(error ? error->message : nullptr);
    if (error) g_error_free(error);
    throw std::runtime_error("screen picture: cannot write \"" + file.string() + "\": " + why);
  }
}

}  // namespace engine
