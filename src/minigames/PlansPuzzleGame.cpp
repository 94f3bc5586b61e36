/*
 * Links the puzzle pieces into a chain in list order, scatters them by random swaps, and answers
 * taps with the placed piece and the next hint. Start sets the numbers and links first, because
 * ScatterPieces uses the numbers to find marker children and the base tap handling follows the
 * links. The lists buttons, inOrderPieces and numPiece share one index: entry 2 of each belongs to
 * the same step.
 */
#include "src/minigames/PlansPuzzleGame.h"

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/services/Services.h"
#include "engine/ui/UILayout.h"

namespace {

/// The centre of a UI object in canvas units.
std::optional<engine::Vector2> CanvasCentre(const engine::GameObject& object) {
  const auto placement = engine::PlacementOf(object);
  if (!placement) return std::nullopt;
  return placement->toCanvas.Apply(placement->rect.Center());
}

/// Moves a UI object so that its centre lands on a point in canvas units.
void MoveCentreTo(engine::GameObject& object, engine::Vector2 canvasPoint) {
  const engine::Transform* parent = object.transform.parent();
  const auto placement = engine::PlacementOf(object);
  const auto parentPlacement = parent ? engine::PlacementOf(parent->gameObject()) : std::nullopt;
  // The target arrives in canvas units but localPosition is in the parent's, so the parent's
  // mapping is inverted. Without a parent, a placement or an inverse, the object stays where it
  // is.
  const auto toParent = parentPlacement ? parentPlacement->toCanvas.Inverse() : std::nullopt;
  if (!placement || !toParent) return;
  const engine::Vector3 offset = object.transform.localPosition;
  // For a target at (30, 10) in the parent's units, a rect centre of (0, 0) and a local position
  // of (10, 10), the move is (20, 0).
  const engine::Vector2 delta = toParent->Apply(canvasPoint) - (placement->rect.Center() + engine::Vector2{offset.x, offset.y});
  object.transform.localPosition += engine::Vector3{delta.x, delta.y, 0};
}

}  // namespace

void PuzzlePiece::Show() {
  // In one-by-one play this also runs when the previous piece is tapped, through its nextButton
  // link.
  OrderedButton::Show();
  if (inOrderPiece) inOrderPiece->SetActive(false);
}

void PuzzlePiece::SetInOrderPieceActive() {
  if (inOrderPiece) inOrderPiece->SetActive(true);
}

std::vector<PuzzlePiece*> PlansPuzzleGame::Pieces() const {
  std::vector<PuzzlePiece*> pieces;
  for (const auto& ref : buttons) {
    auto* piece = dynamic_cast<PuzzlePiece*>(ref.Get());
    // Also true for an empty reference. One bad entry empties the whole result, so callers never
    // work with a list whose indexes have shifted.
    if (!piece) {
      engine::Log::Error(gameObject().Path() + ": every button of the plan puzzle must be a PuzzlePiece");
      return {};
    }
    pieces.push_back(piece);
  }
  return pieces;
}

void PlansPuzzleGame::Start() {
  SetNumPiece();
  ShowHint(0);
  const std::vector<PuzzlePiece*> pieces = Pieces();
  // Checked before any linking, so inOrderPieces[j] below stays in range. On failure the pieces
  // keep the numbers and links they had.
  if (pieces.size() < 2 || inOrderPieces.size() < pieces.size()) {
    engine::Log::Error(gameObject().Path() + ": the plan puzzle needs at least 2 pieces, each with a placed piece");
    return;
  }
  for (std::size_t j = 0; j < pieces.size(); ++j) {
    PuzzlePiece& piece = *pieces[j];
    piece.buttonNumber = static_cast<int>(j);
    piece.SetOrderedPiece(inOrderPieces[j].Get());
    // Of four pieces, number 0 has no previous, number 2 links to 1 and 3, and number 3 has no
    // next.
    piece.previousButton = j == 0 ? nullptr : pieces[j - 1];
    piece.nextButton = j + 1 == pieces.size() ? nullptr : pieces[j + 1];
  }
  ScatterPieces();
}

void PlansPuzzleGame::ScatterPieces() {
  // Each piece carries one marker child per piece: where that piece sits when it takes this
  // piece's place.
  const std::vector<PuzzlePiece*> pieces = Pieces();
  const int count = static_cast<int>(pieces.size());
  const auto marker = [](const PuzzlePiece& owner, int number) -> const engine::GameObject* {
    const engine::Transform& t = owner.transform();
    return number < t.childCount() ? &t.GetChild(number).gameObject() : nullptr;
  };
  for (int i = 0; i < count; ++i) {
    PuzzlePiece& pi = *pieces[static_cast<std::size_t>(i)];
    // The draw can pick the piece itself, which then moves to its own marker.
    PuzzlePiece& pa = *pieces[static_cast<std::size_t>(engine::Random().Range(0, count))];
    // With pieces 0 and 2, piece 0 goes to child 0 of piece 2, and piece 2 goes to child 2 of
    // piece 0.
    const auto* forI = marker(pa, pi.buttonNumber);
    const auto* forA = marker(pi, pa.buttonNumber);
    if (!forI || !forA) {
      engine::Log::Error(gameObject().Path() + ": puzzle piece " + pa.gameObject().Path() + " or " + pi.gameObject().Path() +
                         " lacks a marker child for every piece");
      return;
    }
    // Both places are read before either piece moves, because the markers are children and move
    // with their owners. The rotations are saved for the same reason: writing one first would lose
    // the value the other needs.
    const auto placeI = CanvasCentre(*forI), placeA = CanvasCentre(*forA);
    if (!placeI || !placeA) return;
    const engine::Quaternion rotationI = pi.transform().localRotation, rotationA = pa.transform().localRotation;
    MoveCentreTo(pi.gameObject(), *placeI);
    pi.transform().localRotation = rotationA;
    MoveCentreTo(pa.gameObject(), *placeA);
    pa.transform().localRotation = rotationI;
  }
}

void PlansPuzzleGame::ButtonHit(OrderedButtonBase& b) {
  OrderedTapsMinigame::ButtonHit(b);
  auto* piece = dynamic_cast<PuzzlePiece*>(&b);
  if (piece) piece->SetInOrderPieceActive();
  if (b.buttonNumber != 3) {
    // Old hints are cleared before the next is shown, so a tap on piece 1 leaves only numPiece[2]
    // visible.
    SetNumPiece();
    ShowHint(static_cast<std::size_t>(b.buttonNumber) + 1);
  }
}

void PlansPuzzleGame::SetNumPiece() {
  for (auto& hint : numPiece)
    if (hint) hint->SetActive(false);
}

void PlansPuzzleGame::ShowHint(std::size_t index) {
  // A puzzle of other than four pieces has no hint after its last piece.
  if (index < numPiece.size() && numPiece[index]) numPiece[index]->SetActive(true);
}

// Start overwrites inOrderPiece from the puzzle's own inOrderPieces list when its checks pass.
ENGINE_COMPONENT_DERIVED(PuzzlePiece, OrderedButton) { type.Field("inOrderPiece", &PuzzlePiece::inOrderPiece); }

ENGINE_COMPONENT_DERIVED(PlansPuzzleGame, OrderedTapsMinigame) {
  type.Field("inOrderPieces", &PlansPuzzleGame::inOrderPieces).Field("numPiece", &PlansPuzzleGame::numPiece);
}
