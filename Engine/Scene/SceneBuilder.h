#pragma once

#include "Engine/Core/Data.h"
#include "Engine/Scene/Node.h"

/// Builds a map of objects, as docs/content.md describes it, beneath a detached node. Nothing wakes until the nodes
/// are adopted. `sheet` may be null. Throws `ContentError`.
void BuildObjects(const Data& objects, const Data* sheet, Node& holder);

/// The same for a whole scene file, given from the content root.
void BuildSceneFile(const std::string& file, Node& holder);
