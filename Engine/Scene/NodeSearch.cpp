/*
 * Resolves a slash-separated reference to nodes, one path step at a time. A leading slash starts
 * at the root and a leading dot at the asking node. Other references are tried beneath the asking
 * node, then beneath its parent, and so on up to the root, and the first of these with a match
 * ends the search.
 */
#include "Engine/Scene/NodeSearch.h"

#include "Engine/Core/Strings.h"

namespace {

Node& Above(const Node& node, Node& root) {
    return node.Parent() ? *node.Parent() : root;
}

List<Node*> Follow(List<Node*> nodes, const List<std::string>& path, Node& root) {
    for (const std::string& step : path) {
        if (step == ".") continue;
        List<Node*> next;
        for (const Node* node : nodes) {
            if (step == "..") next.push_back(&Above(*node, root));
            for (int i = 0; i < node->ChildCount(); ++i) {
                if (MatchesPattern(step, node->Child(i)->name)) next.push_back(node->Child(i));
            }
        }
        nodes = std::move(next);
    }
    return nodes;
}

/// The matches that lie least deep beneath `top`.
List<Node*> Shallowest(Node& top, const List<std::string>& path, Node& root) {
    // With both Body/Hand and Body/Arm/Hand present, a search for Hand tries the level that holds
    // Body before the one that holds Arm, so it returns Body/Hand alone.
    for (List<Node*> level{&top}; !level.empty();) {
        if (List<Node*> found = Follow(level, path, root); !found.empty()) return found;
        List<Node*> deeper;
        for (const Node* node : level) {
            for (int i = 0; i < node->ChildCount(); ++i) deeper.push_back(node->Child(i));
        }
        level = std::move(deeper);
    }
    return {};
}

}  // namespace

List<Node*> SearchNodes(std::string_view reference, Node& from, Node& root) {
    const List<std::string> path = Split(reference, "/");
    if (reference.starts_with('/')) return Follow({&root}, path, root);
    if (reference.starts_with('.')) return Follow({&from}, path, root);
    for (Node* top = &from;; top = &Above(*top, root)) {
        if (List<Node*> found = Shallowest(*top, path, root); !found.empty() || top == &root) return found;
    }
}
