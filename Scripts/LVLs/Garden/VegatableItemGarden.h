/*
 * Declares the trigger that sits on a child of each vegetable and carries that parent to the
 * gardener.
 */
#pragma once

#include "Scripts/LVLs/Garden/BubbleTriggerGarden.h"
#include "Scripts/LVLs/Garden/SortingLayerGarden.h"

/// Pulls up the vegetable that is its parent.
class VegatableItemGarden final : public ActionObject {
public:
    Ref<Node> handT;
    Ref<SortingLayerGarden> sortingLayerGarden;
    Ref<BubbleTriggerGarden> bubbleTriggerGarden;
    AudioClip takeAC;
    Ref<AudioSource> audioSource;
    // Set by VegatablesGarden::Start and not listed in Describe, so it is empty until then.
    Ref<VegatablesGarden> vegatablesGarden;

    void Describe(Fields& fields) override;
    void Start() override;
    void StartAction() override;

private:
    Routine C_Action();

    Vec2 targetPos{0};
    Ref<Node> itemT;
    Ref<SpriteRenderer> itemSR;
};
