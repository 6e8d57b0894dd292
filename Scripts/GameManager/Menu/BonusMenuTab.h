#pragma once

#include "Scripts/GameManager/Menu/MenuTab.h"

/// The gallery: a picture for each bonus that has been found, which a tap shows at full size.
class BonusMenuTab final : public MenuTab {
public:
    /// One entry of the gallery.
    struct Bonus {
        Sprite bonusSprite;
        Sprite fullBonusSprite;
        Ref<Button> button;

        void Describe(Fields& fields) { FIELDS(bonusSprite, fullBonusSprite); }
    };

    /// Each child holds the button of one entry.
    Ref<Node> bonusT;
    List<Bonus> bonusList;
    /// Its parent is the full-size view, with a canvas group and the button that closes it.
    Ref<Image> fullImage;

    void Describe(Fields& fields) override;
    void Awake() override;

    void BonusCalc();
    void ShowBonus(int index);
    void CloseFull();

private:
    Routine C_ShowBonus();
    Routine C_CloseFull();
    Routine C_ZoomFull(float start, float end, float seconds);

    Ref<Node> fullGO;
    Ref<CanvasGroup> fullCanvasGroup;
};
