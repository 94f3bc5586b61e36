/*
 * Sends the finish message of an overlay tween inside a scope built over `current`, and skips it
 * when that scope tests false.
 */
#include "src/tween/UITweener_VM.h"

#include "engine/toolkit/CurrentTweenScope.h"

namespace Quorvell::Venmark {

UITweener_VM* UITweener_VM::current = nullptr;

void UITweener_VM::NotifyFinished() {
  engine::CurrentTweenScope<UITweener_VM> scope(current, this);
  if (scope) SendFinishedMessage();
}

}  // namespace Quorvell::Venmark
