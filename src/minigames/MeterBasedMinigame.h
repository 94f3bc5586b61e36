#pragma once
// Minigames where a marker runs along a bar and the player stops it inside a target zone: stop
// mode (the meter runs by itself, a press judges it) or hold mode (it runs while a button is held,
// the release judges it), over one or several meters.
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/toolkit/TweenAlpha.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "src/minigames/MiniGameBase.h"
#include "src/tween/TweenSlider.h"

/// How the meter moves; each selects the play style of the meter tween.
enum class MeterMovementType : std::int32_t { PingPong = 0, Loop = 1, Once = 2 };
ENGINE_ENUM(MeterMovementType, PingPong, Loop, Once)

/// The meter kind; trade variants override the press, release, start, reset and frame steps.
class MeterBasedMinigame : public MiniGameBase {
 public:
  engine::Ref<TweenSlider> meterTween;
  engine::Ref<engine::Slider> meter;
  int metersToComplete = 1;
  MeterMovementType meterMovementType = MeterMovementType::PingPong;
  float meterCorrectnessRange = 0.2f;
  float meterCorrectTarget = 0.5f;
  engine::Ref<engine::Image> meterCorrectnessRangeImage;
  engine::Ref<engine::Transform> sliderRect;
  std::vector<engine::Ref<engine::Button>> interactionButtons;
  std::vector<bool> buttonInteractable;
  int lastButtonHit = 0;
  float buttonDeadZone = 0;
  float deadZoneTimer = 0;
  engine::Ref<engine::TweenAlpha> holdHintTween;
  float interactionDeadZone = 0.15f;
  float interactionDeadZoneTimer = 0;
  bool startOnPress = false;

  /// The base start; every button usable again; in stop mode the meter starts after the delay.
  void StartMinigame() override;
  /// Button `buttonNumber` went down: hold mode moves the meter, stop mode stops and judges it.
  virtual void ButtonPressed(int buttonNumber);
  /// The held button came up: hold mode judges the meter, or starts over after too short a hold.
  virtual void ButtonReleased();
  /// Prepares the bar for the next meter: back to 0 and paused.
  virtual engine::Routine StartNextMeter();
  /// Back to the start: zone placed, meters cleared, buttons usable, meter at its start, hint out.
  void ResetGame() override;
  /// Fades the hold hint in.
  void ShowButtonHint();

  [[nodiscard]] int metersCompleted() const { return metersCompleted_; }
  [[nodiscard]] bool holdingButtonAction() const { return holdingButtonAction_; }

 protected:
  /// Sets the meter tween's style from the movement type and places the zone picture.
  void Awake() override;
  /// The one-way meter's end and the hold timer.
  void Update() override;
  /// Judges the meter; true when the minigame has ended, false when another meter follows.
  bool CheckSuccess();
  /// Wins when the meter is full.
  bool CheckSuccessFullBar();
  /// Plays the meter on from where it stands.
  void PlayMeter();
  /// Pauses the meter where it stands.
  void PauseMeter();
  /// Seconds of one meter run; a length of 0 or less (a missing clip) keeps the template's.
  void SetMeterDuration(float seconds);
  /// Puts the zone picture over the current target.
  void SetCorrectZoneSprite();

 private:
  engine::Routine startMeter();
  void TurnOffButtons();
  void SetButtonUsable(int index, bool usable);
  [[nodiscard]] bool ValidButton(int index) const;

  int metersCompleted_ = 0;
  bool holdingButtonAction_ = false;
  bool meterRunning_ = false;  // played and not paused since (the tween may have ended by itself)
  bool needleInZone_ = false;  // as of the last frame, for the tick on entering the green
};
ENGINE_REFLECTED(MeterBasedMinigame);
