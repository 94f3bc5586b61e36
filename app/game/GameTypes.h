#pragma once
// Start-up registration of the whole game's reflected types.
namespace app {

/// Registers the components and records of every module, the engine's first. The game, its tests,
/// benchmarks and fuzz targets call it once, before any scene loads; a second call throws
/// std::logic_error, as every type would be registered twice.
void RegisterGameTypes();

}  // namespace app
