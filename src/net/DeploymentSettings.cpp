/*
 * Turns a JSON settings file into checked settings and puts them in force. ConfigArgument finds
 * the file's path, Load reads it, and Parse checks the members through a SettingsReader, which
 * stops at the first problem so that the message names one setting. Parse changes no shared state;
 * Apply alone copies the values into AWSWrapper, WebComms, the HTTP configuration and the in-app
 * view, and stores them for Current. Apply should therefore run before the first request is sent.
 */
#include "src/net/DeploymentSettings.h"

#include <algorithm>
#include <cctype>

#include "engine/http/HttpSettings.h"
#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/device/NavigationPolicy.h"
#include "engine/http/PeerPolicy.h"
#include "engine/services/DataFiles.h"
#include "src/net/AWSWrapper.h"
#include "src/net/WebComms.h"

namespace Quorvell::Net {
namespace {

// An answer limit below a kilobyte refuses every answer; above a gigabyte it guards nothing.
constexpr std::size_t kMinBodyBytes = 1024;
constexpr std::size_t kMaxBodyBytes = std::size_t{1} << 30;
// Below half a second no request over a real network finishes; beyond ten minutes a lost answer
// holds the queue for good.
constexpr double kMinTimeOut = 0.5;
constexpr double kMaxTimeOut = 600;

/// `value` without trailing zeros ("0.5", "600").
std::string Shortest(double value) {
  // std::to_string writes six decimals: 600 becomes "600.000000", then "600.", then "600". The
  // decimal point is what keeps the zeros of 600 itself from being cut.
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

/// Reads the members of the settings object, stopping at the first problem.
class SettingsReader {
 public:
  // Keeps references, so the JSON object and the origin text must outlive the reader.
  SettingsReader(const nlohmann::json& root, const std::string& origin) : root_(root), origin_(origin) {}

  [[nodiscard]] bool ok() const { return error_.empty(); }
  /// The first problem found; empty while there is none.
  [[nodiscard]] const std::string& error() const { return error_; }

  // An absent optional member leaves out untouched, so the default of DeploymentSettings stays; a
  // member that is present but empty is refused even when optional.
  void Text(const char* name, std::string& out, bool required) {
    if (!ok()) return;
    const auto found = root_.find(name);
    if (found == root_.end()) {
      if (required) Fail(name, "is missing");
      return;
    }
    if (!found->is_string() || found->get_ref<const std::string&>().empty()) return Fail(name, "must be a non-empty string");
    out = found->get<std::string>();
  }

  void Address(const char* name, std::string& out, bool required) {
    Text(name, out, required);
    if (!ok() || out.empty()) return;
    if (const std::string refusal = engine::CheckPeerAddress(out); !refusal.empty()) return Fail(name, refusal);
    // AWSWrapper joins the backend address and the request path as they stand, with no slash
    // handling between them.
    if (out.back() == '/') Fail(name, "must not end with '/'");
  }

  /// A whole number of bytes in [low, high].
  void Count(const char* name, std::size_t& out, std::size_t low, std::size_t high) {
    // Reading a missing key of a const JSON object with [] is undefined, so contains has to come
    // first.
    if (!ok() || !root_.contains(name)) return;
    const nlohmann::json& value = root_[name];
    const std::string range = "must be a whole number from " + std::to_string(low) + " to " + std::to_string(high);
    // Negative values are turned away before the unsigned read, where -1 would wrap to
    // 18446744073709551615. A number written as 2048.0 is a float and is refused too.
    if (!value.is_number_integer() || (!value.is_number_unsigned() && value.get<std::int64_t>() < 0))
      return Fail(name, range);
    const std::uint64_t count = value.get<std::uint64_t>();
    if (count < low || count > high) return Fail(name, range);
    out = static_cast<std::size_t>(count);
  }

  /// A number of seconds in [low, high].
  void Seconds(const char* name, float& out, double low, double high) {
    if (!ok() || !root_.contains(name)) return;
    const nlohmann::json& value = root_[name];
    const double seconds = value.is_number() ? value.get<double>() : -1;
    if (!value.is_number() || !(seconds >= low && seconds <= high))
      return Fail(name, "must be a number of seconds from " + Shortest(low) + " to " + Shortest(high));
    out = static_cast<float>(seconds);
  }

  /// Refuses members outside `known`: a misspelt optional setting would otherwise be ignored.
  void OnlyKnown(std::initializer_list<std::string_view> known) {
    for (const auto& member : root_.items()) {
      if (!ok()) return;
      if (std::find(known.begin(), known.end(), member.key()) == known.end()) Fail(member.key().c_str(), "is not a known setting");
    }
  }

  void File(const char* name, std::string& out) {
    Text(name, out, false);
    if (ok() && !out.empty() && !std::filesystem::is_regular_file(out)) Fail(name, "names no readable file: \"" + out + "\"");
  }

  void Fail(const char* name, const std::string& reason) {
    if (ok()) error_ = origin_ + ": setting \"" + name + "\" " + reason;
  }

 private:
  const nlohmann::json& root_;
  const std::string& origin_;
  std::string error_;
};

// Empty until Apply first runs. Current hands out a reference to this same object, so a later
// Apply shows through it.
std::optional<DeploymentSettings>& InForce() {
  static std::optional<DeploymentSettings> settings;
  return settings;
}

/// 1 to 64 letters, digits, '-' and '_': the id goes into the badge page's address as it stands.
bool IsGameId(const std::string& id) {
  return !id.empty() && id.size() <= 64 &&
         std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isalnum(c) || c == '-' || c == '_'; });
}

// The unsigned char parameter matters: std::isalnum is undefined for most negative values, which a
// plain char can hold for bytes above 127.
bool IsApiKey(const std::string& key) {
  return key.size() == 40 && std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); });
}

/// Whether the first JSON token of `text` (past a byte-order mark and white space) opens an object.
bool OpensAnObject(std::string_view text) {
  if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
  const size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

}  // namespace

engine::Result<DeploymentSettings> DeploymentSettings::Parse(const std::string& text, const std::string& origin) {
  const engine::Result<nlohmann::json> read = engine::ReadJson(text);
  // Comes before the general check so that the message can name the setting. The first step of the
  // path is a setting's name only when the top level is an object, hence the look at the opening
  // token.
  if (const std::vector<std::string> overflow = engine::JsonOverflowPath(text); !read && !overflow.empty() && OpensAnObject(text))
    return engine::Failure(origin + ": setting \"" + overflow.front() + "\" holds a number too large to read");
  if (!read || !read->is_object())
    return engine::Failure(origin + ": not a JSON object" + (read.error().empty() ? "" : ": " + read.error()));
  DeploymentSettings settings;
  SettingsReader reader(*read, origin);
  reader.Address("backendAddress", settings.backendAddress, false);
  // A backend address makes apiKey, geocodeAddress and geocodeKey required; without it they may be
  // left out, but an API key that is given must still have the right form.
  const bool external = !settings.backendAddress.empty();
  reader.Text("apiKey", settings.apiKey, external);
  if (reader.ok() && !settings.apiKey.empty() && !IsApiKey(settings.apiKey)) reader.Fail("apiKey", "must be 40 letters and digits");
  reader.Address("profileSite", settings.profileSite, true);
  reader.Address("gamesPage", settings.gamesPage, true);
  reader.Address("homePage", settings.homePage, true);
  reader.Address("geocodeAddress", settings.geocodeAddress, external);
  reader.Text("geocodeKey", settings.geocodeKey, external);
  reader.File("caFile", settings.caFile);
  reader.File("pinnedCertificate", settings.pinnedCertificate);
  reader.Count("maxBodyBytes", settings.maxBodyBytes, kMinBodyBytes, kMaxBodyBytes);
  reader.Seconds("requestTimeOut", settings.requestTimeOut, kMinTimeOut, kMaxTimeOut);
  reader.Text("gameId", settings.gameId, false);
  // Runs on the default id as well when the file names none.
  if (reader.ok() && !IsGameId(settings.gameId)) reader.Fail("gameId", "must be 1 to 64 letters, digits, '-' or '_'");
  // Comes last, so a misspelt required setting is reported as missing before its wrong name is. A
  // new setting must be added to this list, or files that use it are refused.
  reader.OnlyKnown({"backendAddress", "apiKey", "profileSite", "gamesPage", "homePage", "geocodeAddress", "geocodeKey",
                    "caFile", "pinnedCertificate", "maxBodyBytes", "requestTimeOut", "gameId"});
  if (!reader.ok()) return engine::Failure(reader.error());
  return settings;
}

const std::optional<DeploymentSettings>& DeploymentSettings::Current() { return InForce(); }

engine::Result<DeploymentSettings> DeploymentSettings::Load(const std::filesystem::path& file) {
  const auto text = engine::ReadAllText(file);
  if (!text) return engine::Failure(file.string() + ": cannot read the settings file");
  return Parse(*text, file.string());
}

std::optional<std::filesystem::path> DeploymentSettings::ConfigArgument(int argc, const char* const* argv) {
  // Starts past the program name; the first match wins, and a final --config with no value after
  // it is passed over. "--config=" is 9 characters long, so "--config=a.json" gives a.json.
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--config" && i + 1 < argc) return std::filesystem::path(argv[i + 1]);
    if (argument.starts_with("--config=")) return std::filesystem::path(argument.substr(9));
  }
  return std::nullopt;
}

void DeploymentSettings::Apply() const {
  // ApiCallRoutine and PrepareRequest read the address and the key when a request is sent, so
  // those still waiting in the queue go out with the new values.
  AWSWrapper::rootUrl = backendAddress;
  AWSWrapper::apiKey = apiKey;
  AWSWrapper::timeOut = requestTimeOut;
  WebComms::_key = apiKey;
  WebComms::SetGame(gameId);
  engine::HttpSettings& http = engine::HttpConfig();
  http.caFile = caFile;
  http.pinnedCertificateFile = pinnedCertificate;
  http.maxBodyBytes = maxBodyBytes;
  // The account platform's pages show in the in-app view; other sites open in the browser.
  engine::ClearSitesInView();
  // The list was emptied first, so applying other settings drops the sites of the earlier ones.
  for (const std::string* site : {&profileSite, &gamesPage, &homePage})
    if (!site->empty()) engine::AllowSiteInView(*site);
  engine::AddSecretPathPrefix(kProfilePagePath);
  InForce() = *this;
}

}  // namespace Quorvell::Net
