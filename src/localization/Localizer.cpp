/*
 * Loads XML string tables into one StringTable per language and fills ${key} tokens from the table
 * currentStrings points at. Most static calls go through Get, which creates and loads the shared
 * instance on first use. Refresh rebuilds in a fixed order: packaged tables, embedded tables,
 * language choice, then the tokens inside the chosen table. Selecting a language by itself does
 * not fill tokens inside a table that was not current at the last Refresh.
 */
#include "src/localization/Localizer.h"

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/World.h"
#include "engine/device/Device.h"

namespace {

constexpr std::string_view specPrefix = "spec-";
constexpr const char* fallbackLanguage = "en";

// A function-local static is built on the first call, so static initialisers in other modules can
// add tables whatever order they run in.
std::vector<Localizer::EmbeddedTable>& EmbeddedTables() {
  static std::vector<Localizer::EmbeddedTable> tables;
  return tables;
}

/// Every text and CDATA section inside `item`, at any depth, in document order; comments and the
/// markup of child elements drop out.
std::string InnerText(const pugi::xml_node& item) {
  struct Collector : pugi::xml_tree_walker {
    std::string text;
    bool for_each(pugi::xml_node& node) override {
      if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata) text += node.value();
      return true;
    }
  } collector;
  // traverse is not const, so it runs on a copy; an xml_node is a handle, and the document itself
  // is not copied.
  pugi::xml_node walked = item;
  walked.traverse(collector);
  return collector.text;
}

}  // namespace

void StringTable::Set(const std::string& key, std::string text) {
  // A key set again gets the new text but keeps its first place in order_, so order_ holds no
  // duplicates.
  auto [it, added] = texts_.insert_or_assign(key, std::move(text));
  if (added) order_.push_back(key);
}

const std::string* StringTable::Find(const std::string& key) const {
  auto it = texts_.find(key);
  return it == texts_.end() ? nullptr : &it->second;
}

std::unique_ptr<Localizer> Localizer::instance;

// Starting at the empty table means currentStrings can be read before anything is loaded.
Localizer::Localizer() : currentStrings(&noStrings_) {}

Localizer& Localizer::Get() {
  InitializeInstance();
  return *instance;
}

void Localizer::InitializeInstance() {
  if (instance) return;
  instance = std::make_unique<Localizer>();
  instance->Refresh();
}

bool Localizer::UseMetric() { return Get().currentLanguage != fallbackLanguage; }

// Unlike the calls that use Get, this one does not create the instance.
const StringTable& Localizer::Strings() {
  static const StringTable none;
  return instance ? *instance->currentStrings : none;
}

const std::string& Localizer::CurrentLanguage() { return Get().currentLanguage; }

void Localizer::SelectLanguage(const std::string& tag) { Get().SelectLanguageOf(tag); }

bool Localizer::HasString(const std::string& token) { return Get().currentStrings->Has(token); }

std::string Localizer::Translate(std::string_view input) { return Get().Substitute(input); }

// The value is stored as given: tokens inside it are not filled in here.
void Localizer::RegisterString(const std::string& lang, const std::string& key, std::string value) {
  if (!instance) return;
  auto table = instance->strings.find(lang);
  if (table == instance->strings.end()) {
    engine::Log::Warning("Localizer: no string table for language \"" + lang + "\"; \"" + key + "\" not registered");
    return;
  }
  table->second.Set(key, std::move(value));
}

void Localizer::Specialize(const std::string& specName, const std::string& value) {
  Localizer& self = Get();
  self.currentSpecs[specName] = value;
  self.Refresh();
}

void Localizer::EmbedTable(std::string name, std::string xml) {
  EmbeddedTables().push_back({std::move(name), std::move(xml)});
}

void Localizer::Refresh() {
  strings.clear();
  // Clearing has destroyed the table this pointed into, so it must be reset before it is read.
  currentStrings = &noStrings_;
  LoadPackagedLanguages();
  LoadEmbeddedLanguages();
  SelectLanguageOf(currentLanguage);
  // One pass in first-added order: a token naming an earlier key gets its substituted text.
  const std::vector<std::string> keys = currentStrings->keys();
  // With A = "x", B = "${A}y" and C = "${B}z" in that order, C ends as "xyz"; with C listed before
  // B it would end as "${A}yz".
  for (const auto& key : keys) currentStrings->Set(key, Substitute(*currentStrings->Find(key)));
}

// The pointer and the tag change together, so currentLanguage names the table really in use, not
// the one asked for: after a fallback, a later Refresh selects "en" again.
void Localizer::SelectLanguageOf(const std::string& tag) {
  if (auto it = strings.find(tag); it != strings.end()) {
    currentStrings = &it->second;
    currentLanguage = tag;
  } else if (auto en = strings.find(fallbackLanguage); en != strings.end()) {
    currentStrings = &en->second;
    currentLanguage = fallbackLanguage;
  } else {
    noStrings_ = StringTable();
    currentStrings = &noStrings_;
    currentLanguage.clear();
  }
}

void Localizer::LoadPackagedLanguages() {
  // Without a world there is no resource service to ask, and the embedded tables alone are loaded.
  if (!engine::World::HasCurrent()) return;
  auto& resources = engine::World::Current().Service<engine::Resources>();
  for (const std::string& path : resources.ListTexts("Strings")) {
    const auto text = resources.LoadText(path);
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(text->text.data(), text->text.size());
    // load_buffer parses its own copy of the text, so the resource can be released before the
    // document is read.
    resources.Release(path);
    if (!parsed) {
      engine::Log::Error("Localizer: string table \"" + path + "\" is not valid XML at offset " +
                         std::to_string(parsed.offset) + ": " + parsed.description());
      continue;
    }
    if (!LoadLanguageFromXml(doc, path))
      engine::Log::Error("Localizer: string table \"" + path + "\" has no <strings lang=\"...\"> element; skipped");
  }
}

void Localizer::LoadEmbeddedLanguages() {
  for (const auto& table : EmbeddedTables()) {
    if (!table.name.ends_with(".xml")) continue;
    pugi::xml_document doc;
    if (!doc.load_string(table.xml.c_str())) {
      engine::Log::Error("Localizer: embedded string table \"" + table.name + "\" is not valid XML");
      continue;
    }
    LoadLanguageFromXml(doc, table.name);  // embedded documents without <strings> are not tables
  }
}

bool Localizer::LoadLanguageFromXml(const pugi::xml_document& doc, std::string_view source) {
  const pugi::xml_node root = doc.child("strings");
  // pugixml gives a null attribute for a null node, so a missing root can be queried before the
  // test below.
  const pugi::xml_attribute lang = root.attribute("lang");
  if (!root || !lang) return false;
  // Documents with the same lang share one table, and a later text replaces an earlier one;
  // embedded tables, loaded last, thus override packaged ones key by key.
  StringTable& table = strings[lang.value()];
  for (const pugi::xml_node item : root.children("item")) {
    const pugi::xml_attribute key = item.attribute("key");
    if (!key) {
      engine::Log::Warning("Localizer: an item without a key in \"" + std::string(source) + "\" (line offset " +
                           std::to_string(item.offset_debug()) + ") is skipped");
      continue;
    }
    // Among taken items with the same key the last wins, so a specialised item has to follow the
    // plain one it replaces.
    if (Taken(item)) table.Set(key.value(), InnerText(item));
  }
  return true;
}

bool Localizer::Taken(const pugi::xml_node& item) const {
  for (const pugi::xml_attribute attribute : item.attributes()) {
    const std::string_view name = attribute.name();
    if (!name.starts_with(specPrefix)) continue;
    // For spec-input="touch" the name looked up is "input". An unset or different value drops the
    // item, so several spec attributes must all match, and an item with none is taken.
    auto wanted = currentSpecs.find(std::string(name.substr(specPrefix.size())));
    if (wanted == currentSpecs.end() || wanted->second != attribute.value()) return false;
  }
  return true;
}

std::string Localizer::Substitute(std::string_view input) const {
  // A plain scan for "${TOKEN}" (TOKEN free of '}'): a regular expression would recurse once per
  // character of a long token.
  std::string out;
  // Input before this index is already in `out`, either copied or replaced.
  std::size_t copied = 0;
  while (copied < input.size()) {
    const std::size_t open = input.find("${", copied);
    const std::size_t close = open == std::string_view::npos ? open : input.find('}', open + 2);
    if (close == std::string_view::npos) break;  // no later "${" has a closing brace either
    out.append(input.substr(copied, open - copied));
    // For "Hi ${A}!" open is 3 and close is 6, so the token is the 1 character at 5, and copying
    // resumes at 7.
    const std::string token(input.substr(open + 2, close - open - 2));
    const std::string* text = engine::Device::isMobilePlatform() ? currentStrings->Find(token + "/mobile") : nullptr;
    if (!text) text = currentStrings->Find(token);
    // An unknown token is copied with its braces. Inserted text is not scanned again, so tokens
    // within it stay as they are.
    out += text ? std::string_view(*text) : input.substr(open, close + 1 - open);
    copied = close + 1;
  }
  // Adds what follows the last complete token, or the whole input when there was none.
  out.append(input.substr(copied));
  return out;
}
