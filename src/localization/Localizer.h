#pragma once
// The game's own translated strings: XML string tables, one language per table, with a current
// language, "${key}" token substitution, phone variants ("key/mobile") and specialisations.
//
//   <strings lang="es">
//     <item key="Start">Empezar</item>
//     <item key="Hint" spec-input="touch">Toca</item>
//   </strings>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
}

/// Texts of one language by key, remembering the order in which keys were first added.
class StringTable {
 public:
  void Set(const std::string& key, std::string text);
  [[nodiscard]] const std::string* Find(const std::string& key) const;
  [[nodiscard]] bool Has(const std::string& key) const { return texts_.contains(key); }
  [[nodiscard]] const std::vector<std::string>& keys() const { return order_; }
  [[nodiscard]] std::size_t size() const { return order_.size(); }

 private:
  std::unordered_map<std::string, std::string> texts_;
  std::vector<std::string> order_;
};

/// The shared store of game string tables, created and loaded on first use.
class Localizer {
 public:
  /// The shared instance; empty until first use.
  static std::unique_ptr<Localizer> instance;

  /// True when the current language is not "en".
  [[nodiscard]] static bool UseMetric();
  /// The table of the current language (empty before first use).
  [[nodiscard]] static const StringTable& Strings();
  /// Makes `tag` current, falling back to "en", then to an empty table.
  static void SelectLanguage(const std::string& tag);
  [[nodiscard]] static bool HasString(const std::string& token);
  /// `input` with every "${token}" replaced by its text; unknown tokens stay as they are.
  [[nodiscard]] static std::string Translate(std::string_view input);
  /// Sets a text of a language that already has a table; lost at the next reload.
  static void RegisterString(const std::string& lang, const std::string& key, std::string value);
  /// Sets a specialisation and reloads every table, since it changes which items are taken.
  static void Specialize(const std::string& specName, const std::string& value);
  static void InitializeInstance();
  [[nodiscard]] static const std::string& CurrentLanguage();

  /// A string table compiled into a code module, loaded after the packaged ones.
  struct EmbeddedTable {
    std::string name;  // ends in ".xml" to be taken
    std::string xml;
  };
  /// Registers an embedded table (call from a static initialiser of the module that carries it).
  static void EmbedTable(std::string name, std::string xml);

  Localizer();
  /// Loads the tables, selects the current language again and substitutes its tokens.
  void Refresh();
  /// Adds the taken items of one table document; returns false when it has no `strings` element.
  bool LoadLanguageFromXml(const pugi::xml_document& doc, std::string_view source);
  void LoadEmbeddedLanguages();

  std::map<std::string, StringTable> strings;
  StringTable* currentStrings = nullptr;
  std::string currentLanguage = "en";
  std::map<std::string, std::string> currentSpecs;

 private:
  static Localizer& Get();
  void SelectLanguageOf(const std::string& tag);
  void LoadPackagedLanguages();
  [[nodiscard]] std::string Substitute(std::string_view input) const;
  [[nodiscard]] bool Taken(const pugi::xml_node& item) const;

  StringTable noStrings_;
};
