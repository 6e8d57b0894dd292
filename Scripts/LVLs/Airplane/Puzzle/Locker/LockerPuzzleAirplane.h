#pragma once

#include <array>

#include "Scripts/Game.h"

/// The lock of the safes: six spokes of three lights. The right lights at the right safe give up the flying hat.
class LockerPuzzleAirplane final : public Puzzle {
public:
    static constexpr int kSections = 6;
    static constexpr int kLights = 3;

    struct Safe {
        /// What lies inside, until the hero's own figure takes it over.
        Ref<Skeleton> quorinSA;
        Ref<Skeleton> doorSA;

        void Describe(Fields& fields) { FIELDS(quorinSA, doorSA); }
    };

    List<Ref<Node>> sectionTList;
    List<Ref<Node>> gameSymbolTList;
    int curentSafe = 0;
    int winSafe = 0;
    /// Sections of this parity show `winArray`, and the others its opposite.
    int winSection = 0;
    std::array<bool, kLights> winArray{true, true, true};
    std::array<std::array<bool, kLights>, kSections> sectionStateArray{};
    List<Sprite> safeSpriteList;
    List<Ref<Image>> SafeNumberImageList;
    List<Safe> safeArray;
    Ref<Skeleton> hatQuorinSA;
    /// Every other rig that shows the hero, and must show his hat too.
    List<Ref<Skeleton>> leafQuorinSAArray;
    Ref<Node> safesGO;
    bool isWin = false;
    AudioClip onAC, offAC;

    void Describe(Fields& fields) override;
    void SectionClick(int sectionIndex, int buttonIndex);

private:
    void PreparePuzzle() override;
    void PrepareActivePuzzle() override;
    bool IsWanted(int section, int light) const { return winArray[light] == (section % 2 == winSection); }
    void SetLight(int section, int light, bool isOn);
    void WinCheck();
    void Win();
    Routine C_Win();

    std::array<std::array<Ref<Node>, kLights>, kSections> lightGOArray;
};
