#pragma once
// The browser build of the game, served at "/play/" beside the API and the pages, so that the
// game reaches them from its own origin.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace httplib {
class Server;
}  // namespace httplib

namespace bt::server {

/// The address the game is served under.
inline constexpr std::string_view kGamePath = "/play/";

/// The regular file under `root` (a canonical folder) that `relative`, the decoded rest of an
/// address after "/play/", names; "" and a trailing "/" name the folder's index.html. Nothing
/// when it names none, or one outside `root`: "..", ".", empty or absolute parts, backslashes, NUL
/// bytes, and symbolic links that lead out.
[[nodiscard]] std::optional<std::filesystem::path> GameFileOf(const std::filesystem::path& root, std::string_view relative);

/// The Content-Type of a file of the build, by its extension; application/octet-stream when unknown.
[[nodiscard]] std::string ContentTypeOf(const std::filesystem::path& file);

/// The content security policy of a "/play/" answer whose body is `page` ("" for any but a page):
/// the page's own script, its wasm ('wasm-unsafe-eval') and its inline scripts, styles and event
/// handlers by their hashes; nothing from elsewhere, no eval, and framed by this origin only.
[[nodiscard]] std::string GamePolicy(std::string_view page);

/// Serves the files of `folder` at "/play/" (and redirects "/play" there), and `deploymentSettings`
/// (JSON) as "/play/deployment.json" in place of any such file; throws when `folder` is no folder.
/// Every answer carries GamePolicy.
void ServeGame(httplib::Server& http, const std::filesystem::path& folder, std::string deploymentSettings);

}  // namespace bt::server
