/*
 * Freezes the hero before it shows the riddle, so that he can't walk off meanwhile. Nothing in
 * StartAction releases him again.
 */
#include "Scripts/LVLs/Mill/SpacePuzzleMill.h"

/// Asks the stargazer for his riddle.
class SpacePuzzleTriggerMill final : public ActionObjectBee {
public:
    Ref<SpacePuzzleMill> spacePuzzleMill;

    void Describe(Fields& fields) override {
        ActionObjectBee::Describe(fields);
        FIELDS(spacePuzzleMill);
    }
    void StartAction() override {
        player->Freez();
        spacePuzzleMill->Show();
    }
};

COMPONENT(SpacePuzzleTriggerMill);
