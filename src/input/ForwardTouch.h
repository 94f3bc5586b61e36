#pragma once
// Turns the touch messages the UI event system sends to an object into events carrying a target.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "src/input/Subscribers.h"

using FT_Over = void(bool isOver, engine::GameObject* target);
using FT_Select = void(bool selected, engine::GameObject* target);
using FT_Target = void(engine::GameObject* target);
using FT_Drag = void(engine::Vector2 delta, engine::GameObject* target);
using FT_Drag_Other = void(engine::GameObject* draggedObject, engine::GameObject* target);

/// Forwards hover, press, select, click, double-click and drag messages to its subscribers. Needs a
/// collider on its object (touches find world objects by it); without one it warns and stays off.
class ForwardTouch : public engine::Component {
 public:
  Subscribers<FT_Over> Hovered;
  Subscribers<FT_Over> Pressed;
  Subscribers<FT_Select> Selected;
  Subscribers<FT_Target> Clicked;
  Subscribers<FT_Target> DoubleClicked;
  Subscribers<FT_Target> DragStarted;
  Subscribers<FT_Drag> Dragged;
  Subscribers<FT_Drag_Other> DraggedOver;
  Subscribers<FT_Drag_Other> DraggedOut;
  Subscribers<FT_Target> DragEnded;

  /// The object named in the events (this object unless set otherwise).
  void SetTarget(engine::GameObject* target) { target_ = target; }

  void OnHover(bool isOver);
  void OnPress(bool isDown);
  void OnSelect(bool selected);
  void OnClick();
  void OnDoubleClick();
  void OnDragStart();
  void OnDrag(engine::Vector2 delta);
  void OnDragOver(engine::GameObject* dragged);
  void OnDragOut(engine::GameObject* dragged);
  void OnDragEnd();

 protected:
  void Awake() override;

 private:
  template <class Event, class... Args>
  void Forward(const Event& event, Args... args) const {
    if (enabled() && event.HasSubscribers()) event.Invoke(args..., target_.Get());
  }

  engine::Ref<engine::GameObject> target_;
};
ENGINE_REFLECTED(ForwardTouch);

/// Warns and switches `component` off when its object has no collider; true when it has one.
bool RequireCollider(engine::Component& component);
