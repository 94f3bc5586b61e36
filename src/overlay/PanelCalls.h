#pragma once
// The manager's calls on scene references that the set-up may leave empty.
#include "engine/core/Object.h"
#include "src/overlay/ui/SimplePanel.h"

namespace Quorvell::Venmark {

/// Runs `operation` on the target when there is one.
template <class T>
void Call(const engine::Ref<T>& target, void (T::*operation)()) {
  if (T* t = target.Get()) (t->*operation)();
}

/// Whether the panel exists and is shown or on its way in.
[[nodiscard]] inline bool Showing(const engine::Ref<UI::SimplePanel>& panel) { return panel && panel->showing; }

}  // namespace Quorvell::Venmark
