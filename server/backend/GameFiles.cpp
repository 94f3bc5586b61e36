#include "server/backend/GameFiles.h"

#include <httplib.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "server/backend/SecurityHeaders.h"

namespace bt::server {
namespace {

namespace fs = std::filesystem;

/// Read per write of a file's answer: a wasm or data file of many megabytes is never held whole.
constexpr std::size_t kChunkBytes = 64 * 1024;

bool Inside(const fs::path& root, const fs::path& file) {
  const auto [rootEnd, fileAt] = std::mismatch(root.begin(), root.end(), file.begin(), file.end());
  return rootEnd == root.end() && fileAt != file.end();
}

/// Changes with every rebuild of the file, so a browser revalidates cheaply and never keeps a stale one.
std::string EntityTag(const fs::path& file, std::uintmax_t size) {
  std::error_code error;
  // The clock's count is 128 bits wide in some standard libraries; nanoseconds fit 64 until 2262.
  const auto written = static_cast<long long>(fs::last_write_time(file, error).time_since_epoch().count());
  std::ostringstream tag;
  tag << '"' << std::hex << size << '-' << written << '"';
  return tag.str();
}

/// Larger pages get no hashes: the build's page is a few kilobytes.
constexpr std::size_t kMaxHashedPage = 256 * 1024;

/// The hash sources of the texts the first group of `pattern` finds in `page`.
std::string HashesOf(std::string_view page, const std::regex& pattern) {
  std::string sources;
  for (auto match = std::cregex_iterator(page.data(), page.data() + page.size(), pattern); match != std::cregex_iterator(); ++match)
    sources += " " + HashSource((*match)[1].str());
  return sources;
}

/// In place of the pages' headers of the same names.
void SetGameHeaders(httplib::Response& response, std::string_view page) {
  const std::pair<std::string, std::string> headers[] = {
      {"Content-Security-Policy", GamePolicy(page)},
      // The file names carry no version: a browser asks each time whether its copy is current.
      {"Cache-Control", "no-cache"}};
  for (const auto& [name, value] : headers) {
    response.headers.erase(name);
    response.set_header(name, value);
  }
}

std::string ReadWhole(const fs::path& file) {
  std::ifstream stream(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

}  // namespace

std::optional<fs::path> GameFileOf(const fs::path& root, std::string_view relative) {
  if (relative.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos) return std::nullopt;
  fs::path file = root;
  for (std::size_t start = 0;;) {
    const std::size_t slash = relative.find('/', start);
    const std::string_view part = relative.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    const bool last = slash == std::string_view::npos;
    if (part.empty() && last) {
      file /= "index.html";
      break;
    }
    if (part.empty() || part == "." || part == "..") return std::nullopt;
    file /= part;
    if (last) break;
    start = slash + 1;
  }
  // A link inside the folder may lead anywhere: judge where it ends.
  std::error_code error;
  const fs::path real = fs::canonical(file, error);
  if (error || !fs::is_regular_file(real, error) || !Inside(root, real)) return std::nullopt;
  return real;
}

std::string GamePolicy(std::string_view page) {
  static const std::regex inlineScript(R"(<script(?![^>]*\ssrc\s*=)[^>]*>([\s\S]*?)</script>)", std::regex::icase);
  static const std::regex inlineStyle(R"(<style[^>]*>([\s\S]*?)</style>)", std::regex::icase);
  static const std::regex handler(R"re(\son[a-z]+\s*=\s*"([^"]*)")re", std::regex::icase);
  const bool hashed = page.size() <= kMaxHashedPage;
  const std::string handlers = hashed ? HashesOf(page, handler) : "";
  // 'wasm-unsafe-eval' lets the page compile its wasm and nothing else: no eval.
  return "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'" + (hashed ? HashesOf(page, inlineScript) : "") +
         (handlers.empty() ? "" : " 'unsafe-hashes'" + handlers) + "; style-src 'self'" + (hashed ? HashesOf(page, inlineStyle) : "") +
         "; img-src 'self' data: blob:; connect-src 'self'; frame-src 'self'; object-src 'none'; base-uri 'none'; "
         "form-action 'self'; frame-ancestors 'self'";
}

std::string ContentTypeOf(const fs::path& file) {
  static const std::map<std::string, std::string> kTypes = {
      {".html", "text/html; charset=utf-8"}, {".js", "text/javascript; charset=utf-8"},
      {".wasm", "application/wasm"},         {".data", "application/octet-stream"},
      {".css", "text/css; charset=utf-8"},   {".json", "application/json"},
      {".png", "image/png"},                 {".svg", "image/svg+xml"},
      {".ico", "image/x-icon"},              {".webmanifest", "application/manifest+json"},
      {".txt", "text/plain; charset=utf-8"},
  };
  const auto found = kTypes.find(file.extension().string());
  return found == kTypes.end() ? "application/octet-stream" : found->second;
}

void ServeGame(httplib::Server& http, const fs::path& folder, std::string deploymentSettings) {
  std::error_code error;
  const fs::path root = fs::canonical(folder, error);
  if (error || !fs::is_directory(root)) throw std::runtime_error("backend: --serve-game: " + folder.string() + " is not a folder");
  http.Get(std::string(kGamePath.substr(0, kGamePath.size() - 1)),
           [](const httplib::Request&, httplib::Response& response) { response.set_redirect(std::string(kGamePath), 301); });
  http.Get(std::string(kGamePath) + "deployment.json", [settings = std::move(deploymentSettings)](const httplib::Request&, httplib::Response& response) {
    SetGameHeaders(response, "");
    response.set_content(settings, "application/json");
  });
  http.Get(std::string(kGamePath) + "(.*)", [root](const httplib::Request& request, httplib::Response& response) {
    const std::optional<fs::path> file = GameFileOf(root, request.matches[1].str());
    std::error_code sizeError;
    const std::uintmax_t size = file ? fs::file_size(*file, sizeError) : 0;
    // A page's inline parts are allowed by their hashes, read afresh as the build changes.
    SetGameHeaders(response, file && file->extension() == ".html" && size <= kMaxHashedPage ? ReadWhole(*file) : "");
    if (!file || sizeError) {
      response.status = 404;
      response.set_content("No such file of the game: " + request.path + "\n", "text/plain; charset=utf-8");
      return;
    }
    const std::string tag = EntityTag(*file, size);
    response.set_header("ETag", tag);
    if (request.get_header_value("If-None-Match") == tag) {
      response.status = 304;
      return;
    }
    auto stream = std::make_shared<std::ifstream>(*file, std::ios::binary);
    response.set_content_provider(size, ContentTypeOf(*file), [stream](std::size_t offset, std::size_t length, httplib::DataSink& sink) {
      std::array<char, kChunkBytes> chunk;
      stream->seekg(static_cast<std::streamoff>(offset));
      stream->read(chunk.data(), static_cast<std::streamsize>(std::min(length, chunk.size())));
      // A file cut short while it is sent ends the connection rather than the answer's promised length.
      if (stream->gcount() <= 0) return false;
      return sink.write(chunk.data(), static_cast<std::size_t>(stream->gcount()));
    });
  });
}

}  // namespace bt::server
