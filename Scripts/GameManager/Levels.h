#pragma once

#include "Engine/Engine.h"

/// The level scenes are all of the scene list but the title and the ending, so their build indices run from 1.
inline int LevelCount() {
    return std::max(0, Scenes::All().Count() - 2);
}
