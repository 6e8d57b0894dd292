#pragma once

#include <string>

/// The frame loop's side of scene loading.
namespace SceneLoader {

/// Builds the kept objects and the first scene. They wake at the next `Advance`. Throws `ContentError`.
void Launch(const std::string& sceneName);
/// Takes a load a step further, and swaps the scenes when it is ready and allowed to.
void Advance();
void Shutdown();

}  // namespace SceneLoader
