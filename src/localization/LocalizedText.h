#pragma once
// A label whose text comes from the game's string tables.
#include <string>

#include "engine/core/Component.h"

/// Writes the translation of `key` into the Text on its object whenever it is enabled.
class LocalizedText : public engine::Component {
 public:
  std::string key;

  /// Rewrites the label in the current language.
  void Refresh();

 protected:
  void OnEnable() override { Refresh(); }
};
ENGINE_REFLECTED(LocalizedText);

/// Selects the game's language when the scene starts: `language` when set, else the device's.
class GameLanguage : public engine::Component {
 public:
  std::string language;

 protected:
  void Awake() override;
};
ENGINE_REFLECTED(GameLanguage);
