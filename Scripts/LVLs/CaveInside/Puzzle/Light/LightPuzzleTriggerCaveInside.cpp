/*
 * Turns the hero towards the light box, switches its overlay on and starts the fade.
 */
#include "Scripts/LVLs/CaveInside/Puzzle/Light/KeyLightPuzzleCaveInside.h"

/// A light box, which opens its dial.
class LightPuzzleTriggerCaveInside final : public ActionObjectBee {
public:
    Ref<KeyLightPuzzleCaveInside> keyLightPuzzle;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(keyLightPuzzle);
    }
    void StartAction() override {
        player->Direction(node->Position().x);
        // Must come first, because ActivePuzzle starts a routine on a node under this canvas.
        keyLightPuzzle->puzzleGO->SetActive(true);
        keyLightPuzzle->ActivePuzzle();
    }
};
COMPONENT(LightPuzzleTriggerCaveInside);
