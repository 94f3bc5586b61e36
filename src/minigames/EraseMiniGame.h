#pragma once
// The erase game: a picture covered by tiles cut from a sprite sheet, rubbed away by the eraser
// (TouchCollider); won when no tile is left.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "src/minigames/MiniGameBase.h"
#include "src/util/Pair.h"

/// Lays a tile for every slice right of `rowCutOff` and wins once the eraser has taken them all.
class EraseMiniGame : public MiniGameBase {
 public:
  std::string sheetName;
  std::vector<std::shared_ptr<const engine::Sprite>> allSprites;
  int rowLength = 30;
  int colLength = 30;
  float rowCutOff = 0;
  std::vector<engine::Ref<engine::SpriteRenderer>> spriteRenderers;
  std::string spriteTemplate;  // resource path of one tile: a sprite renderer and a collider
  engine::Ref<engine::Transform> location;
  float scale = 1;
  bool gameStarted = false;

  /// The base start, then the tiles laid when the template's components started (or laid now, for
  /// a later start); a sheet that cannot be read lays none and starts nothing.
  void StartMinigame() override;

  /// The grid cell of slice `m`: (column, row).
  [[nodiscard]] Pair<int> ConvertToCoords(int m) const;

 protected:
  /// Reads the sheet and lays the tiles while the template loads, so that the start builds nothing.
  void Start() override;
  void Update() override;

 private:
  /// Reads the sheet and lays a set of tiles for the next start.
  void PrepareTiles();
  /// Lays the tiles; false when the template is broken (nothing to win then).
  bool LoadSprites();

  bool tilesPrepared_ = false;  // a set laid ahead that no start has taken yet
  bool tilesLaid_ = false;      // whether that set is whole (false: the sheet or template is broken)
  bool played_ = false;         // a start has run
};
ENGINE_REFLECTED(EraseMiniGame);
