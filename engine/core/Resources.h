#pragma once
// Packaged resources by path under the assets folder, without extension: "Minigames/Hammer",
// "Images/Background_MainMenu", "Strings". Loaded assets are shared and cached until released.
#include <filesystem>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace engine {

/// A resource that does not exist or cannot be read; the message names its path.
class AssetError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// A text resource (.txt, .json or .xml).
struct TextAsset {
  std::string path;
  std::string text;
};

/// A parsed scene-object template, ready to be instantiated any number of times.
struct Template {
  std::string path;  // resource path, "Minigames/Hammer"
  std::string file;  // file it came from, for error messages
  nlohmann::json root;
};

/// An asynchronous template load. `isDone` turns true on a later frame, never during the request.
struct TemplateRequest {
  std::string path;
  bool isDone = false;
  std::shared_ptr<const Template> asset;  // null when the load failed
  std::string error;                      // why it failed
};

/// The resource system of one world.
class Resources final : public AsyncSource {
 public:
  explicit Resources(World& world);
  ~Resources() override;

  /// The assets folder used by worlds made from now on ("assets" in the working folder by default).
  static void SetDefaultRoot(std::filesystem::path root);
  [[nodiscard]] static const std::filesystem::path& DefaultRoot();

  std::filesystem::path root;

  /// Runs `install` on the resource system of every world made from now on; libraries that teach
  /// it new kinds of assets (pictures, sprite sheets) call this from a static initialiser.
  static void AddDefaultLoaders(std::function<void(Resources&)> install);

  /// The file behind a resource path with one of `extensions`, or empty.
  [[nodiscard]] std::filesystem::path Locate(std::string_view path, const std::vector<std::string>& extensions) const;

  [[nodiscard]] std::shared_ptr<const TextAsset> LoadText(std::string_view path);
  [[nodiscard]] std::shared_ptr<const Template> LoadTemplate(std::string_view path);
  /// Starts reading and parsing a template on a worker thread.
  [[nodiscard]] std::shared_ptr<TemplateRequest> LoadTemplateAsync(std::string_view path);

  /// Teaches the resource system to load assets of type T from files with these extensions.
  template <class T>
  void RegisterLoader(std::vector<std::string> extensions,
                      std::function<std::shared_ptr<T>(const std::filesystem::path&)> load) {
    loaders_[typeid(T)] = {std::move(extensions), [load = std::move(load)](const std::filesystem::path& p) {
                             return std::static_pointer_cast<void>(load(p));
                           }};
  }
  /// Loads (or returns the cached) asset of type T; throws AssetError when it is missing.
  template <class T>
  [[nodiscard]] std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(LoadErased(typeid(T), path));
  }

  /// Forgets the cached asset at `path` (holders keep their copy until they let go).
  void Release(std::string_view path);
  /// Forgets every cached asset that nothing else holds.
  void UnloadUnusedAssets();
  [[nodiscard]] std::size_t CachedCount() const { return cache_.size(); }
  /// Resource paths of the text resources directly in `folder`, sorted.
  [[nodiscard]] std::vector<std::string> ListTexts(std::string_view folder) const;

  void Poll() override;
  [[nodiscard]] bool Pending() const override { return !inFlight_.empty(); }
  [[nodiscard]] bool InProgress() const override;
  void WaitForProgress(std::chrono::milliseconds limit) override;

 private:
  struct Loader {
    std::vector<std::string> extensions;
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> load;
  };
  struct InFlight {
    std::shared_ptr<TemplateRequest> request;
    std::future<std::shared_ptr<const Template>> result;
  };
  std::shared_ptr<const void> LoadErased(std::type_index type, std::string_view path);
  [[nodiscard]] std::string Missing(std::string_view path, const std::vector<std::string>& extensions) const;

  World& world_;
  std::map<std::string, std::shared_ptr<const void>, std::less<>> cache_;  // key: type name + "|" + path
  std::map<std::type_index, Loader> loaders_;
  std::vector<InFlight> inFlight_;
};

/// Reads a template file into a parsed template (on any thread); throws AssetError.
[[nodiscard]] std::shared_ptr<const Template> ParseTemplateFile(const std::filesystem::path& file, std::string path);

}  // namespace engine
