#pragma once

#include "Engine/Scene/Node.h"

/// The nodes that a scene file's reference names, seen from `from`; docs/content.md gives the rules.
List<Node*> SearchNodes(std::string_view reference, Node& from, Node& root);
