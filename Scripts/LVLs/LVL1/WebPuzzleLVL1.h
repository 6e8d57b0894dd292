#pragma once

#include "Scripts/Game.h"

/// The close-up of the web. Each tap tears a strand away, and the last one frees the bee.
class WebPuzzleLVL1 final : public Puzzle {
public:
    struct WebElement {
        Ref<Node> transform;
        Ref<Button> button;
        Ref<Image> image;
    };

    /// Spins a strand away from the centre of the web while it fades.
    static Routine C_FlyAway(Ref<Image> strand);

    void Describe(Fields& fields) override;

    void Remove(int index);
    /// Counts one more strand as gone.
    void CheckWin();
    void Win();

private:
    void PreparePuzzle() override;

    Routine C_Remove(WebElement webElement);
    Routine C_Win();
    Routine C_CameraChangeRight();

    /// Its children are the strands.
    Ref<Node> webT;
    Ref<Skeleton> beeSA;
    Ref<Skeleton> gameWebSA;
    Ref<Node> lianaBeeTriggerGO;
    List<AudioClip> webRemoveACList;
    Ref<Node> zoomZoneGO;
    Ref<Node> triggerGO;

    int webCount = 0;
    int webClear = 0;
    List<WebElement> webElementList;
    Ref<Bee> bee;
    Ref<CameraMovement> cameraMovement;
};
