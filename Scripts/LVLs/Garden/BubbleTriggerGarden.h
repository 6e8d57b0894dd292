#pragma once

#include "Scripts/LVLs/Garden/VegatablesGarden.h"

/// The gardener at his wheelbarrow. He tells what he needs, and is thrown whatever the hero has pulled.
class BubbleTriggerGarden final : public ActionObject {
public:
    /// His complaint, his advice, and the colour that he wants.
    static constexpr int kComplaintBubble = 0, kAdviceBubble = 1, kWishBubble = 2;

    List<Ref<Skeleton>> bubbleSAArray;
    Ref<Skeleton> wheelbarrowSA;
    Ref<Node> wheelbarrowT;
    Ref<VegatablesGarden> vegatablesGarden;
    /// The compost heap, then the three places in the wheelbarrow.
    List<Vec2> posArroy;
    AudioClip throwAC;
    Ref<AudioSource> audioSource;

    int bubbleIndex = kComplaintBubble;
    /// The vegetable in the hero's hand, if any.
    Ref<Node> itemT;

    void Describe(Fields& fields) override;
    void StartAction() override;

private:
    Routine C_BubbleAction();
    Routine C_ItemAction();
    Routine C_ItemThrow(int posIndex, Ref<SpriteRenderer> itemSR);
    Routine C_ItemThrow(Ref<SpriteRenderer> itemSR);

    int showCount = 0;
};
