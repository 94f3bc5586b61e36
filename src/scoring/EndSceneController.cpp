/*
 * Builds the end scene in two parts: SetScene switches on the bridge pieces for the star levels,
 * and showScoreElements plays the total, the score icons and the buttons over time. Neither hides
 * what an earlier result showed, so ResetScene has to run before a new one; Start runs it once.
 * The bridge look is kept in the settings under CurrentBridge, which CurrentLook reads and
 * SetScene moves on after a complete bridge. ResetScene makes both button layers deaf to input,
 * and showScoreElements wakes just the one it fades in.
 */
#include "src/scoring/EndSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Services.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "src/scoring/EndScoreDisplayElement.h"

namespace {

/// Activates entry `level` of a job's pieces; a missing entry at a shown level is a set-up fault.
engine::GameObject* ShowPiece(const std::vector<engine::Ref<engine::GameObject>>& parts, int level, const char* job) {
  // A negative level turns into a huge index here, so it fails the size check like a level past
  // the end and is logged as missing.
  const auto index = static_cast<std::size_t>(level);
  engine::GameObject* piece = index < parts.size() ? parts[index].Get() : nullptr;
  if (!piece) {
    engine::Log::Error(std::string("EndSceneController: no ") + job + " piece for star level " + std::to_string(level));
    return nullptr;
  }
  piece->SetActive(true);
  return piece;
}

/// Gives the first renderer on or below `piece` the look's material (a sprite takes its colour).
void ApplyMaterial(engine::GameObject& piece, const engine::Material& material) {
  // A piece without a renderer is left unchanged, since dynamic_cast on null gives null.
  auto* renderer = piece.GetComponentInChildren<engine::Renderer>(true);
  if (auto* mesh = dynamic_cast<engine::MeshRenderer*>(renderer)) mesh->material = material;
  else if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) sprite->color = material.color;
}

/// Sets every button at or below `object`, inactive ones included (without collecting them first,
/// since the end scene does this while it plays).
void SetButtonsInteractable(const engine::GameObject& object, bool interactable) {
  for (const auto& component : object.components())
    if (auto* button = dynamic_cast<engine::Button*>(component.get())) button->interactable = interactable;
  for (const auto& child : object.transform.children()) SetButtonsInteractable(*child, interactable);
}

/// A faded-out button layer must not catch taps or keys meant for the layer shown over it.
void SetLayerLive(const engine::Ref<engine::TweenAlpha>& fade, bool live) {
  if (!fade) return;
  if (auto* group = fade->gameObject().GetComponent<engine::CanvasGroup>()) {
    group->interactable = live;
    group->blocksRaycasts = live;
  }
  // Runs with or without a CanvasGroup, so a layer that has none is still switched through its
  // buttons.
  SetButtonsInteractable(fade->gameObject(), live);
}

}  // namespace

void EndSceneController::Start() { ResetScene(); }

// Takes a pointer to a member function without arguments and calls it on the five job elements,
// skipping unset references.
void EndSceneController::ForEachElement(void (EndScoreDisplayElement::*operation)()) const {
  for (const auto* element : {&bridgeRoadScoreElement, &pipeScoreElement, &roadScoreElement, &foundationScoreElement,
                              &trussScoreElement})
    if (EndScoreDisplayElement* e = element->Get()) (e->*operation)();
}

void EndSceneController::ResetScene() {
  ForEachElement(&EndScoreDisplayElement::ResetTweens);
  // One index runs over all five lists as far as bridgeRoadParts goes; the size check allows the
  // others to be shorter.
  for (std::size_t i = 0; i < bridgeRoadParts.size(); ++i)
    for (const auto* parts : {&bridgeRoadParts, &pipeParts, &roadParts, &foundationParts, &trussParts})
      if (i < parts->size() && (*parts)[i]) (*parts)[i]->SetActive(false);
  // Handled apart from the lists above because it is indexed by bridge look, not by star level.
  for (const auto& truss : goodTrussParts)
    if (truss) truss->SetActive(false);
  for (const auto* tween : {&gameButtons_GameOverTween, &gameButtons_FullBridgeTween, &endSceneUITween})
    if (*tween) (*tween)->PlayReverse();
  // The tweens only start to fade here, so input is cut off now instead of when the fade ends.
  SetLayerLive(gameButtons_GameOverTween, false);
  SetLayerLive(gameButtons_FullBridgeTween, false);
}

int EndSceneController::CurrentLook() const {
  const int stored = engine::Settings().GetInt("CurrentBridge", 0);
  // The stored value outlives the run, so it may not fit the present list. With an empty list no
  // value passes and look 0 is returned though it has no entry, which is why SetScene still
  // compares the look with the list sizes.
  if (stored >= 0 && stored < static_cast<int>(goodTrussParts.size())) return stored;
  engine::Log::Error("EndSceneController: stored CurrentBridge " + std::to_string(stored) + " is not one of the " +
                     std::to_string(goodTrussParts.size()) + " bridge looks; using look 0");
  return 0;
}

void EndSceneController::SetScene(int bridgeRoadLevel, int pipeLevel, int roadLevel, int foundationLevel,
                                  int trussLevel, bool bridgeComplete) {
  // Read before the setting moves on below, so the finished bridge appears in its own look and the
  // next look takes effect from the next call.
  const int b = CurrentLook();
  // Pipe and road have a piece for level 0 too; bridge road, foundation and truss show nothing
  // below level 1.
  if (bridgeRoadLevel >= 1) ShowPiece(bridgeRoadParts, bridgeRoadLevel, "bridge road");
  if (pipeLevel >= 0) ShowPiece(pipeParts, pipeLevel, "pipe");
  if (roadLevel >= 0) ShowPiece(roadParts, roadLevel, "road");
  if (foundationLevel >= 1) ShowPiece(foundationParts, foundationLevel, "foundation");
  // Levels 1 and 2 use common pieces that take on the look's material. From level 3 the look's own
  // finished truss is shown instead, so trussParts needs no entry 3.
  if (trussLevel == 1 || trussLevel == 2) {
    engine::GameObject* truss = ShowPiece(trussParts, trussLevel, "truss");
    if (truss && static_cast<std::size_t>(b) < supportMaterials.size()) ApplyMaterial(*truss, supportMaterials[b]);
  } else if (trussLevel >= 3 && static_cast<std::size_t>(b) < goodTrussParts.size() && goodTrussParts[b]) {
    goodTrussParts[b]->SetActive(true);
  }
  if (!bridgeComplete) return;
  auto& settings = engine::Settings();
  // Moves to the next look and wraps at the end: with 4 looks, 2 becomes 3 and 3 becomes 0.
  settings.SetInt("CurrentBridge", b + 1 < static_cast<int>(goodTrussParts.size()) ? b + 1 : 0);
  settings.SetInt("CompletedABridge", 1);
  settings.Save();  // the bridge progress outlives a crash or a kill
}

// The buttons start to appear about 1.5 s after the panel: 1 s for the panel, then five steps of
// 0.1 s. The total is passed by value so that the routine owns its text.
engine::Routine EndSceneController::showScoreElements(int bridgeRoadLevel, int pipeLevel, int roadLevel,
                                                      int foundationLevel, int trussLevel, bool gameOver,
                                                      std::string totalScore) {
  if (totalScoreText) totalScoreText->text = totalScore;
  if (totalScoreText_complete) totalScoreText_complete->text = totalScore;
  if (endSceneUITween) endSceneUITween->PlayForward();
  co_await engine::WaitForSeconds(1);
  // Points to the Ref members, not to the elements, so each element is looked up when its turn
  // comes, after the waits before it.
  const std::pair<const engine::Ref<EndScoreDisplayElement>*, int> steps[] = {
      {&bridgeRoadScoreElement, bridgeRoadLevel}, {&pipeScoreElement, pipeLevel}, {&roadScoreElement, roadLevel},
      {&foundationScoreElement, foundationLevel}, {&trussScoreElement, trussLevel}};
  for (const auto& [element, level] : steps) {
    if (EndScoreDisplayElement* e = element->Get()) e->Show(level);
    // Also waits for an unset element, so the timing stays the same.
    co_await engine::WaitForSeconds(0.1f);
  }
  const engine::Ref<engine::TweenAlpha>& buttons = gameOver ? gameButtons_GameOverTween : gameButtons_FullBridgeTween;
  if (buttons) buttons->PlayForward();
  // Only the chosen layer takes input; the other stays as ResetScene left it.
  SetLayerLive(buttons, true);
}

ENGINE_COMPONENT(EndSceneController) {
  type.Field("bridgeRoadParts", &EndSceneController::bridgeRoadParts)
      .Field("pipeParts", &EndSceneController::pipeParts)
      .Field("roadParts", &EndSceneController::roadParts)
      .Field("foundationParts", &EndSceneController::foundationParts)
      .Field("trussParts", &EndSceneController::trussParts)
      .Field("bridgeRoadScoreElement", &EndSceneController::bridgeRoadScoreElement)
      .Field("pipeScoreElement", &EndSceneController::pipeScoreElement)
      .Field("roadScoreElement", &EndSceneController::roadScoreElement)
      .Field("foundationScoreElement", &EndSceneController::foundationScoreElement)
      .Field("trussScoreElement", &EndSceneController::trussScoreElement)
      .Field("totalScoreText", &EndSceneController::totalScoreText)
      .Field("totalScoreText_complete", &EndSceneController::totalScoreText_complete)
      .Field("gameButtons_FullBridgeTween", &EndSceneController::gameButtons_FullBridgeTween)
      .Field("gameButtons_GameOverTween", &EndSceneController::gameButtons_GameOverTween)
      .Field("endSceneUITween", &EndSceneController::endSceneUITween)
      .Field("supportMaterials", &EndSceneController::supportMaterials)
      .Field("goodTrussParts", &EndSceneController::goodTrussParts);
  type.Method("ResetScene", &EndSceneController::ResetScene);
}
