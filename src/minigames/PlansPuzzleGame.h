#pragma once
// The plan puzzle: pieces offered in scattered places, tapped in chain order; each tap draws the
// piece in its place on the plan and shows where the next one goes.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "src/minigames/OrderedTapsMinigame.h"

/// An offered piece; `inOrderPiece` is the same piece drawn in its place on the plan.
class PuzzlePiece : public OrderedButton {
 public:
  engine::Ref<engine::GameObject> inOrderPiece;

  /// The base show, with the placed piece hidden while this one is offered.
  void Show() override;
  void SetOrderedPiece(engine::GameObject* piece) { inOrderPiece = piece; }
  void SetInOrderPieceActive();
};
ENGINE_REFLECTED(PuzzlePiece);

/// The puzzle; its buttons are PuzzlePieces.
class PlansPuzzleGame : public OrderedTapsMinigame {
 public:
  std::vector<engine::Ref<engine::GameObject>> inOrderPieces;
  std::vector<engine::Ref<engine::GameObject>> numPiece;

  /// The ordered-tap handling, then the piece drawn in place and the next hint shown.
  void ButtonHit(OrderedButtonBase& b) override;

 protected:
  void Start() override;

 private:
  void SetNumPiece();
  void ShowHint(std::size_t index);
  void ScatterPieces();
  [[nodiscard]] std::vector<PuzzlePiece*> Pieces() const;
};
ENGINE_REFLECTED(PlansPuzzleGame);
