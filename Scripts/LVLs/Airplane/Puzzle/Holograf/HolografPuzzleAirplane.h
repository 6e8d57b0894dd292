#pragma once

#include "Scripts/Game.h"

/// The projector's console, whose knobs turn three wheels of pictures. It is a clue, and has no solved state.
class HolografPuzzleAirplane final : public Puzzle {
public:
    struct Hologram {
        Ref<Node> gameHologramT;
        Ref<Node> interactablT;
    };

    Ref<Skeleton> holografSA;
    Ref<Node> gameHologramsT;
    List<Hologram> hologramArray;
    List<Color> colorArray;
    AudioClip changeAC;
    bool isAction = false;

    void Describe(Fields& fields) override;
    void HologramChange(int index);

private:
    void PreparePuzzle() override;
    void PrepareActivePuzzle() override;
    void PrepareClosePuzzle() override;
    Routine C_RotateHologram(Hologram hologram);

    Ref<CameraMovement> cameraMovement;
    Vec2 defOffset{0};
    float defOrthographicSize = 0;
};
