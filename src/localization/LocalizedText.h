#pragma once
// A label whose text comes from the game's string tables.
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/EventCallback.h"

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

/// Selects the game's language when the scene starts: `language` when set, else the one the
/// player picked last, else the device's. The scene passes the language on to whatever else
/// shows texts through `onEnglish` and `onSpanish`, raised on the first frame and at each pick.
class GameLanguage : public engine::Component {
 public:
  std::string language;
  engine::EventCallbackList onEnglish;
  engine::EventCallbackList onSpanish;

  /// The player's pick: shown at once on every label and kept for the next launches.
  void UseEnglish() { Pick("en"); }
  void UseSpanish() { Pick("es"); }

 protected:
  void Awake() override;
  void Start() override { Announce(); }

 private:
  void Pick(const std::string& tag);
  /// Raises the callbacks of the language now current.
  void Announce() const;
};
ENGINE_REFLECTED(GameLanguage);
