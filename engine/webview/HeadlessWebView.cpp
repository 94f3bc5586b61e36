/*
 * Stands in for a browser view by fetching pages over HTTP and keeping their HTML as text. Load,
 * GoBack and SubmitForm start a transfer; a system run at each frame start polls it and, once it
 * is done, stores the page and raises the callbacks. At most one transfer is held, with a flag
 * saying whether its page joins the history.
 */
#include "engine/webview/HeadlessWebView.h"

#include "engine/core/World.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/http/HttpClient.h"
#include "engine/webview/PageReader.h"

namespace engine {

HeadlessWebView::HeadlessWebView(World& world) : world_(world) {
  system_ = world_.AddSystem(FramePhase::FrameStart, [this] { Poll(); });
}

HeadlessWebView::~HeadlessWebView() {
  if (pending_) pending_->Cancel();
  // The system's lambda captured this, so it must be gone before the view is.
  world_.RemoveSystem(system_);
}

void HeadlessWebView::Load(const std::string& url) {
  if (AdmitToView(url, true)) Start(HttpClient::Instance().Get(url), true);
}

void HeadlessWebView::GoBack() {
  if (!CanGoBack()) return;
  // The last entry is the current page, so dropping it leaves the previous one at the back; false
  // keeps Poll from adding that one twice.
  history_.pop_back();
  Start(HttpClient::Instance().Get(history_.back()), false);
}

bool HeadlessWebView::SubmitForm(const std::map<std::string, std::string>& values, std::size_t index) {
  const std::vector<PageForm> forms = PageForms(page_);
  if (index >= forms.size()) {
    if (onError) onError(url_ + ": the page has no form number " + std::to_string(index));
    return false;
  }
  const PageForm& form = forms[index];
  std::string body;
  for (const std::string& field : form.fields) {
    // A field the caller leaves out is sent as the page filled it in (hidden fields too), as a browser does.
    std::string value;
    if (const auto given = values.find(field); given != values.end()) {
      value = given->second;
    } else if (const auto preset = form.values.find(field); preset != form.values.end()) {
      value = preset->second;
    }
    if (!body.empty()) body += '&';
    body += FormEncode(field) + "=" + FormEncode(value);
  }
  const std::string target = ResolveAddress(url_, form.action);
  if (!AdmitToView(target, true)) return true;
  if (form.method == "post") {
    Start(HttpClient::Instance().Post(target, body, {{"Content-Type", "application/x-www-form-urlencoded"}}), true);
  } else {
    // The fields replace any query in the target: "/a?x=1" with body "q=2" requests "/a?q=2".
    Start(HttpClient::Instance().Get(target.substr(0, target.find('?')) + "?" + body), true);
  }
  return true;
}

void HeadlessWebView::Start(HttpHandle transfer, bool addToHistory) {
  // A new navigation replaces one still on its way, as in a browser.
  if (pending_) pending_->Cancel();
  pending_ = std::move(transfer);
  pendingAddsToHistory_ = addToHistory;
}

void HeadlessWebView::Poll() {
  if (!pending_ || !pending_->isDone()) return;
  // pending_ is emptied before any callback runs, so a callback may call Load without its new
  // transfer being lost here.
  const HttpHandle done = std::move(pending_);
  pending_ = nullptr;
  if (!done->error().empty()) {
    if (onError) onError(done->url() + ": " + done->error());
    return;
  }
  url_ = done->url();
  status_ = done->statusCode();
  page_ = done->text();
  if (pendingAddsToHistory_) history_.push_back(url_);
  if (onLoaded) onLoaded(url_);
  for (const std::string& message : PageMessages(page_)) {
    if (onMessage) onMessage(message);
  }
}

}  // namespace engine
