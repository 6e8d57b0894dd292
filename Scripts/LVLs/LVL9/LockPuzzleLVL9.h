#pragma once

#include "Scripts/LVLs/LVL9/LocksPuzzleLVL9.h"

/// One padlock of the close-up. It swells while a key is held over it.
class LockPuzzleLVL9 final : public Component {
public:
    Ref<Image> holeImage;
    /// Its shape, dealt at the start of the scene.
    int lockIndex = 0;
    bool isWin = false;

    void Describe(Fields& fields) override { FIELDS(holeImage); }
    void Start() override;

    void SetImage(Sprite sprite);
    void SelectLock();
    void DeSelectLock();
    /// Tries a key, and tells whether the lock is open.
    bool ChekWin(int keyIndex);

private:
    Routine C_Scale(float targetScale);

    Ref<Skeleton> locksSG;
    Ref<LocksPuzzleLVL9> locksPuzzle;
    RoutineHandle scaling;
};
