#pragma once
// The style and script every profile page carries inline; the answers' content security policy
// allows exactly these two by their hashes.
#include <string_view>

namespace bt::server {

inline constexpr std::string_view kPageStyle =
    "body{font-family:sans-serif;margin:0;background:#f4f1ea;color:#222}"
    "header{background:#f2a900;padding:16px 24px;font-size:28px;font-weight:bold}"
    "main{padding:24px;max-width:640px}label{display:block;margin:12px 0 4px}"
    "input{font-size:18px;padding:6px;width:100%;box-sizing:border-box}"
    "button{margin-top:18px;font-size:20px;padding:8px 24px;background:#1d4e89;color:#fff;border:0}"
    ".error{color:#b00020;font-weight:bold}.medal{width:96px;margin:8px}";

/// Posts the page's "page-message" meta values to the game's message handler once loaded: WebKit's
/// in the desktop game, or the browser game's page that frames this one, which must be of this
/// same origin (the target origin keeps the messages from any other framing page).
inline constexpr std::string_view kPageScript =
    "window.addEventListener('load',function(){"
    "var h=window.webkit&&window.webkit.messageHandlers&&window.webkit.messageHandlers.venmark;"
    "var post=h?function(t){h.postMessage(t);}:window.parent!==window?function(t){window.parent.postMessage(t,location.origin);}:null;"
    "if(!post)return;"
    "document.querySelectorAll('meta[name=\"page-message\"]').forEach(function(m){post(m.content);});});";

}  // namespace bt::server
