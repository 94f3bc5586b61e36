#pragma once
// The declaration that a type is reflected, beside the type in its header:
//
//   class GamePanel : public engine::MonoBehaviour { ... };
//   ENGINE_REFLECTED(GamePanel);
//
// Its description (ENGINE_COMPONENT, ENGINE_RECORD, ENGINE_STATE_BEHAVIOUR in the type's .cpp)
// defines the function declared here; the module's register function calls it through
// engine::Register<T>(). Nothing registers on its own, so a type missing from its module's list
// stays unknown to scene files.

namespace engine {

/// Selects a reflected type's describe function by argument-dependent lookup, which finds it in
/// the type's own namespace.
template <class T>
struct ReflectedTag {};

}  // namespace engine

/// Declares the describe function of T; put it in T's header, in T's namespace.
#define ENGINE_REFLECTED(T) void DescribeReflected(::engine::ReflectedTag<T>)
