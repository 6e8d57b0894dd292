#pragma once

#include <string>
#include <string_view>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Lifecycle.h"

/// A scene's folder name and its place in the scene list; -1 for a scene outside the list.
struct SceneInfo {
    std::string name;
    int buildIndex = -1;
};

/// The scene list, loading, and look-ups across everything that is loaded.
namespace Scenes {

/// Where a load's progress stops while its activation is held.
inline constexpr float kReadyProgress = 0.9f;

/// Both are raised when a scene has replaced another: it is awake and has not started. The first scene raises neither.
inline Event<const SceneInfo& /*previous*/, const SceneInfo& /*next*/> onActiveSceneChanged;
inline Event<const SceneInfo&> onSceneLoaded;

const List<SceneInfo>& All();
const SceneInfo& Active();

/// Starts loading in the background. The scene takes over only after `AllowActivation`. A scene whose file is broken
/// logs its error and leaves the old one in place, which is then announced as if it had just taken over.
void BeginLoad(int buildIndex);
float LoadProgress();
void AllowActivation();
/// The scene being loaded, if any.
const SceneInfo* Loading();

/// The first active node of that name.
Ref<Node> FindNode(std::string_view name);
List<Ref<Node>> FindTagged(std::string_view tag);

template <class T>
Ref<T> Find(Search search = Search::All) {
    return Lifecycle::Root().GetInChildren<T>(search);
}

template <class T>
List<Ref<T>> FindAll(Search search = Search::All) {
    return Lifecycle::Root().GetAllInChildren<T>(search);
}

}  // namespace Scenes
