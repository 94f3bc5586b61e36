/*
 * Turns asset paths without extensions into files under a root folder, loads them and shares the
 * results through one cache. Synchronous loads look in the cache, then on disk, and throw
 * AssetError on failure. Asynchronous template loads instead queue a future in inFlight_, and a
 * request gets its asset or error only when Poll collects that future. Both template routes use
 * the same "template|path" cache keys, so either one finds what the other has loaded.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/core/JsonReader.h"
#include "engine/core/TemplateParse.h"

namespace engine {
namespace {

// Programs name their assets folder at start-up (SetDefaultRoot); none is compiled in.
std::filesystem::path& DefaultRootStorage() {
  static std::filesystem::path root = "assets";
  return root;
}

std::vector<std::function<void(Resources&)>>& DefaultLoaders() {
  static auto* installers = new std::vector<std::function<void(Resources&)>>();  // outlives every world
  return *installers;
}

const std::vector<std::string> textExtensions = {".txt", ".json", ".xml"};
const std::vector<std::string> templateExtensions = {".json"};

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw AssetError("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

// Installers run in the constructor, so one added later has no effect on a Resources that already
// exists.
void Resources::AddDefaultLoaders(std::function<void(Resources&)> install) {
  DefaultLoaders().push_back(std::move(install));
}

// Each Resources copies this root when it is constructed; a later change reaches only those made
// afterwards.
void Resources::SetDefaultRoot(std::filesystem::path root) { DefaultRootStorage() = std::move(root); }
const std::filesystem::path& Resources::DefaultRoot() { return DefaultRootStorage(); }

Resources::Resources(World& world) : root(DefaultRoot()), world_(world) {
  world_.AddAsyncSource(*this);
  RegisterLoader<TextAsset>(textExtensions, [](const std::filesystem::path& file) {
    return std::make_shared<TextAsset>(TextAsset{file.string(), ReadFile(file)});
  });
  for (const auto& install : DefaultLoaders()) install(*this);
}

Resources::~Resources() {
  // Blocks until every queued load has a result. Loads not yet polled are dropped here without
  // marking their requests done.
  for (auto& f : inFlight_) f.result.wait();
  world_.RemoveAsyncSource(*this);
}

// Returns the first regular file found, trying the extensions in order, or an empty path if there
// is none. With {".txt", ".json"}, "a/b" gives a/b.txt even if a/b.json exists too. File system
// errors count as not found, and any ".." is refused, even inside a name such as "a..b".
std::filesystem::path Resources::Locate(std::string_view path, const std::vector<std::string>& extensions) const {
  // Resource paths never climb out of the assets folder.
  if (path.empty() || path.find("..") != std::string_view::npos || path.front() == '/') return {};
  for (const auto& ext : extensions) {
    std::filesystem::path candidate = root / (std::string(path) + ext);
    std::error_code ec;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

std::string Resources::Missing(std::string_view path, const std::vector<std::string>& extensions) const {
  std::string exts;
  for (const auto& e : extensions) exts += (exts.empty() ? "" : ", ") + e;
  return "missing asset '" + std::string(path) + "' (no " + exts + " file under " + root.string() + ")";
}

std::shared_ptr<const TextAsset> Resources::LoadText(std::string_view path) { return Load<TextAsset>(path); }

// The key joins type and path, so one path loaded as two types has two entries. Failures are not
// cached: the next call searches the disk again.
std::shared_ptr<const void> Resources::LoadErased(std::type_index type, std::string_view path) {
  auto loader = loaders_.find(type);
  if (loader == loaders_.end()) throw AssetError(std::string("no loader for assets of type ") + type.name());
  const std::string key = std::string(type.name()) + "|" + std::string(path);
  if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
  const auto file = Locate(path, loader->second.extensions);
  if (file.empty()) throw AssetError(Missing(path, loader->second.extensions));
  std::shared_ptr<const void> asset = loader->second.load(file);
  if (!asset) throw AssetError("cannot read asset '" + std::string(path) + "' from " + file.string());
  cache_[key] = asset;
  return asset;
}

std::shared_ptr<const Template> ParseTemplateFile(const std::filesystem::path& file, std::string path) {
  auto parsed = std::make_shared<Template>();
  parsed->path = std::move(path);
  parsed->file = file.string();
  Result<nlohmann::json> read = ReadJson(ReadFile(file), kMaxFileJsonDepth);
  if (!read.ok()) throw AssetError(file.string() + ": not valid JSON: " + read.error());
  parsed->root = std::move(*read);
  return parsed;
}

std::shared_ptr<const Template> Resources::LoadTemplate(std::string_view path) {
  const std::string key = "template|" + std::string(path);
  if (auto cached = cache_.find(key); cached != cache_.end()) return std::static_pointer_cast<const Template>(cached->second);
  const auto file = Locate(path, templateExtensions);
  if (file.empty()) throw AssetError(Missing(path, templateExtensions));
  auto parsed = ParseTemplateFile(file, std::string(path));
  cache_[key] = parsed;
  return parsed;
}

// A missing file does not throw here: it becomes a future that already holds the exception, so the
// caller learns of it through the request's error after a Poll.
std::shared_ptr<TemplateRequest> Resources::LoadTemplateAsync(std::string_view path) {
  auto request = std::make_shared<TemplateRequest>();
  request->path = std::string(path);
  const std::string key = "template|" + request->path;
  if (auto cached = cache_.find(key); cached != cache_.end()) {
    // Still reported on a later frame, like every asynchronous load.
    std::promise<std::shared_ptr<const Template>> ready;
    ready.set_value(std::static_pointer_cast<const Template>(cached->second));
    inFlight_.push_back({request, ready.get_future()});
    return request;
  }
  const auto file = Locate(path, templateExtensions);
  if (file.empty()) {
    std::promise<std::shared_ptr<const Template>> failed;
    failed.set_exception(std::make_exception_ptr(AssetError(Missing(path, templateExtensions))));
    inFlight_.push_back({request, failed.get_future()});
    return request;
  }
  inFlight_.push_back({request, StartTemplateParse(file, request->path)});
  return request;
}

void Resources::Poll() {
  for (auto it = inFlight_.begin(); it != inFlight_.end();) {
    // A zero wait only asks whether the result is there, so Poll does not block on a parse that is
    // still running.
    if (it->result.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    TemplateRequest& request = *it->request;
    try {
      // get() rethrows what the load threw; the catch below turns it into the request's error
      // text, and the cache is left untouched.
      request.asset = it->result.get();
      cache_["template|" + request.path] = request.asset;
    } catch (const std::exception& e) {
      request.error = e.what();
    }
    request.isDone = true;
    it = inFlight_.erase(it);
  }
}

// Counts only loads without a result. It can be false while finished loads still wait for Poll to
// deliver them.
bool Resources::InProgress() const {
  return std::any_of(inFlight_.begin(), inFlight_.end(), [](const InFlight& f) {
    return f.result.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
  });
}

// The time limit is ignored. Requests are still not done afterwards; that takes a Poll.
void Resources::WaitForProgress(std::chrono::milliseconds) {
  // Local files: waiting for the whole parse keeps headless runs identical from one run to the next.
  for (auto& f : inFlight_) f.result.wait();
}

void Resources::Release(std::string_view path) {
  // Keys are "type|path"; matched in place, since releasing happens in playing frames.
  const auto named = [path](std::string_view key) {
    // The character before the path must be the separator, so only whole paths match. Releasing
    // "ui/menu" drops "template|ui/menu", where index 16 - 7 - 1 = 8 is '|', but keeps
    // "template|big/ui/menu", where index 12 is '/'.
    return key.size() > path.size() && key.ends_with(path) && key[key.size() - path.size() - 1] == '|';
  };
  for (auto it = cache_.begin(); it != cache_.end();) it = named(it->first) ? cache_.erase(it) : std::next(it);
}

void Resources::UnloadUnusedAssets() {
  // A count of 1 means the cache is the sole owner; an asset held elsewhere, for instance by a
  // finished request, stays.
  for (auto it = cache_.begin(); it != cache_.end();) it = it->second.use_count() == 1 ? cache_.erase(it) : std::next(it);
}

std::vector<std::string> Resources::ListTexts(std::string_view folder) const {
  std::vector<std::string> found;
  if (folder.find("..") != std::string_view::npos) return found;
  std::error_code ec;
  const std::filesystem::path dir = root / std::string(folder);
  // Lists this folder only, not its subfolders. With the error code, a folder that cannot be
  // opened gives an empty list instead of an exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file()) continue;
    const std::string ext = entry.path().extension().string();
    if (std::find(textExtensions.begin(), textExtensions.end(), ext) == textExtensions.end()) continue;
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    // The extension is dropped so that the result suits LoadText: intro.txt in "dialog" becomes
    // "dialog/intro". Files differing only in extension give the same entry twice.
    found.push_back(prefix + entry.path().stem().string());
  }
  // Directory iteration has no specified order; sorting makes the list repeatable.
  std::sort(found.begin(), found.end());
  return found;
}

}  // namespace engine
