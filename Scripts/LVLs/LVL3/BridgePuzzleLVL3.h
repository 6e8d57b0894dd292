#pragma once

#include <array>

#include "Scripts/Game.h"

/// The close-up of the bridge's panel: three colour buttons, and a fourth that acts on one code to lower the bridge and
/// on another to raise it. The codes are drawn anew for each visit and painted on the signpost.
class BridgePuzzleLVL3 final : public Puzzle {
public:
    /// A colour for each button.
    using Code = std::array<int, 3>;

    /// The buttons on the overlay, and their twins on the panel in the world. Each list of sprites is by colour.
    Ref<Node> puzzleButtonsT;
    List<Sprite> puzzleButtonSpriteList;
    Ref<Node> gameButtonsT;
    List<Sprite> gameButtonSpriteList;
    Code curentIndexes{};
    Ref<Button> actionButton;
    bool isUP = true;
    Code upIndexs{};
    Code downIndexs{};
    Ref<Skeleton> bridgeSA;
    /// The machinery that drives it.
    Ref<Skeleton> bridgePuzzleSA;
    List<Ref<Node>> bridgeNodeGOList;
    Ref<Node> frontPointerButtonT;
    Ref<Node> backPointerButtonT;
    List<Sprite> pointerSpriteList;
    List<AudioClip> colorButtonACList;
    List<AudioClip> actionButtonACList;

    void Describe(Fields& fields) override;

    void ButtonClick(int index);
    void ActionButtonClick();

private:
    void PreparePuzzle() override;
    void Paint(const Node& face, const Code& code) const;
    void SetPassable(bool passable);

    Routine C_StartAction();

    List<Ref<Image>> puzzleButtonImageList;
    List<Ref<SpriteRenderer>> gameButtonSpriteRendererList;
    List<Ref<Collider>> bridgeColliderList;
};
