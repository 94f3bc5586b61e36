/*
 * Covers a picture with sprite tiles and declares the win when the list of them is empty. Tiles
 * are prepared ahead in Start and taken by the first StartMinigame; a later start, or one that
 * comes before Start, prepares its own set. PrepareTiles loads the sheet and LoadSprites lays it,
 * and tilesLaid_ carries their success into gameStarted, without which Update declares no win.
 */
#include "src/minigames/EraseMiniGame.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneFile.h"
#include "engine/core/World.h"

void EraseMiniGame::Start() {
  // played_ keeps a late Start from laying a second set after StartMinigame has already prepared
  // and taken one.
  if (!played_ && !tilesPrepared_) PrepareTiles();
}

void EraseMiniGame::StartMinigame() {
  MiniGameBase::StartMinigame();
  if (!tilesPrepared_) PrepareTiles();
  // Marks the set as taken, so the next start lays a new one.
  tilesPrepared_ = false;
  played_ = true;
  gameStarted = tilesLaid_;
}

void EraseMiniGame::PrepareTiles() {
  tilesPrepared_ = true;
  tilesLaid_ = false;
  try {
    allSprites = engine::LoadAllSprites(world(), sheetName);
  } catch (const std::exception& e) {
    engine::Log::Error(gameObject().Path() + ": cannot load the tile sheet '" + sheetName + "': " + e.what());
    allSprites.clear();
    return;  // a broken sheet is not an empty one: no win without tiles laid
  }
  tilesLaid_ = LoadSprites();
}

Pair<int> EraseMiniGame::ConvertToCoords(int m) const {
  if (rowLength <= 0 || colLength <= 0) return {0, 0};  // a template error, reported when the tiles are laid
  return {m % rowLength, m / colLength};
}

bool EraseMiniGame::LoadSprites() {
  if (rowLength <= 0 || colLength <= 0) {
    engine::Log::Error(gameObject().Path() + ": rowLength and colLength must be above 0 to lay tiles");
    return false;
  }
  if (!location) {
    engine::Log::Error(gameObject().Path() + ": the erase game has no location for its tiles");
    return false;
  }
  std::shared_ptr<const engine::Template> tile;
  try {
    tile = world().Service<engine::Resources>().LoadTemplate(spriteTemplate);
  } catch (const std::exception& e) {
    engine::Log::Error(gameObject().Path() + ": cannot load the tile template '" + spriteTemplate + "': " + e.what());
    return false;
  }
  for (int m = 0; m < static_cast<int>(allSprites.size()); ++m) {
    const auto& slice = allSprites[static_cast<std::size_t>(m)];
    const engine::Vector2 size = slice->worldSize();
    const auto [c, r] = ConvertToCoords(m);
    // Only columns strictly right of the cut get a tile: with rowCutOff 0.5 and rowLength 30 the
    // limit is 15, so columns 16 to 29 are laid and 15 is not.
    if (!(rowCutOff * static_cast<float>(rowLength) < static_cast<float>(c))) continue;
    engine::GameObject& object = engine::Instantiate(world(), *tile, location.Get());
    engine::Transform& t = object.transform;
    t.localScale = {scale, scale, scale};
    t.localRotation = {};
    // Cells are one scaled slice apart: a slice 0.5 wide at scale 2 puts column 3 at x = 3.
    t.localPosition = {size.x * scale * static_cast<float>(c), size.y * scale * static_cast<float>(r), 0};
    auto* renderer = object.GetComponent<engine::SpriteRenderer>();
    if (!renderer) {
      engine::Log::Error(gameObject().Path() + ": the tile template '" + spriteTemplate + "' has no SpriteRenderer");
      engine::Destroy(object);
      // Tiles already laid stay, but returning false keeps gameStarted off, so they cannot lead to
      // a win.
      return false;
    }
    renderer->SetSprite(slice);
    spriteRenderers.emplace_back(renderer);
  }
  return true;
}

void EraseMiniGame::Update() {
  // An empty list also wins when a readable sheet had no slice past the cut.
  if (spriteRenderers.empty() && gameStarted) {
    WinMinigame(SuccessTypes::COMPLETED);
    gameStarted = false;
  }
}

ENGINE_COMPONENT_DERIVED(EraseMiniGame, MiniGameBase) {
  type.Field("sheetName", &EraseMiniGame::sheetName)
      .Field("rowLength", &EraseMiniGame::rowLength)
      .Field("colLength", &EraseMiniGame::colLength)
      .Field("rowCutOff", &EraseMiniGame::rowCutOff)
      .Field("spriteRenderers", &EraseMiniGame::spriteRenderers)
      .Field("spriteTemplate", &EraseMiniGame::spriteTemplate)
      .Field("location", &EraseMiniGame::location)
      .Field("scale", &EraseMiniGame::scale)
      .Field("gameStarted", &EraseMiniGame::gameStarted);
}
