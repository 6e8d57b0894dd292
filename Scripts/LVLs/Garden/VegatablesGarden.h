#pragma once

#include "Scripts/LVLs/Garden/VegatablesPuzzleGarden.h"

/// The beds. It picks the colour that the gardener wants, plants each of its children and counts what is delivered.
class VegatablesGarden final : public Component {
public:
    static constexpr int kWanted = 3;

    enum class VegatableColor { green, orange, purple, white };

    struct Vegatable {
        Sprite sprite;
        VegatableColor color = VegatableColor::green;
        /// What stays in the bed in front of it, instead of the slot's own earth.
        Sprite overSprite;

        void Describe(Fields& fields);
    };

    List<Vegatable> vegatableList;
    /// Has a skin for each colour.
    Ref<Skeleton> bubbleSA;
    Ref<Node> puzzleTriggerGO;
    Ref<VegatablesPuzzleGarden> vegatablesPuzzleGarden;
    Ref<Collider> mushroomC;

    List<Ref<Node>> vegatableTList;
    List<Sprite> winSpriteList;
    int trueVegatableCount = 0;

    void Describe(Fields& fields) override;
    void Start() override;

    /// Counts a thrown vegetable. 0 for an unwanted one, else how many wanted ones there are now.
    int VegatablesCheck(Sprite sprite);
    void VegatablesON() { SetZones(true); }
    void VegatablesOFF() { SetZones(false); }

private:
    void Plant(VegatableColor wanted);
    void SetZones(bool on);
    void Win() { puzzleTriggerGO->SetActive(true); }

    List<Ref<Collider>> vegatableCList;
};
ENUM_NAMES(VegatablesGarden::VegatableColor, green, orange, purple, white)
