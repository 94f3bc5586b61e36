#include "src/tasks/TaskTypes.h"

#include "engine/core/Reflection.h"
#include "src/tasks/Task.h"

void RegisterTaskTypes() {
  engine::Register<Task::TaskManager>();
  engine::Register<Quorvell::Venmark::Task::TaskManager>();
}
