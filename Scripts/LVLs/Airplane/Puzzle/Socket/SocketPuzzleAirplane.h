#pragma once

#include "Scripts/LVLs/Airplane/Puzzle/Holograf/SwitchTriggerAirplane.h"
#include "Scripts/LVLs/Airplane/Puzzle/Socket/PlugSocketPuzzleAirplane.h"

/// The socket box: three sockets for four plugs. The projector's can only take the gramophone's place, because the box
/// will not close on a dark room.
class SocketPuzzleAirplane final : public Puzzle {
public:
    /// What the plug at that place in `plugList` feeds.
    enum Role { kPower, kLamp, kGramophone, kProjector, kPlugs };
    static constexpr int kNoPlug = kPlugs;
    static constexpr int kSeatedOrder = 20000;

    struct Socket {
        int plugIndex = kNoPlug;
        Ref<Node> socketT;
    };

    Ref<Skeleton> socketDoorSA;
    Ref<Skeleton> oldManBubbleSA;
    Ref<Node> socketsT;
    List<Socket> socketList;
    List<Ref<PlugSocketPuzzleAirplane>> plugList;
    List<Color> colorList;
    float socketRaduis = 2;
    /// A picture for each role. Its first sprite is the true wire, and the rest are decoys.
    Ref<Node> gameWiringsT;
    Ref<SwitchTriggerAirplane> switchTrigger;
    Ref<Node> blackOverGO;
    Ref<SpriteRenderer> powerBlackOverSR;
    Ref<SpriteRenderer> lightBlackOverSR;
    List<Ref<Renderer>> lightMRArray;
    Ref<Skeleton> gramophoneSA;
    Ref<Node> blockCanvasGO;
    bool isBlackOver = false;
    /// A shape for each colour of `colorList`, in the same order, shown on the plug and under its wire in the
    /// pictures, so that a cable is never told by its colour alone.
    List<Sprite> markList;
    /// The same pictures again, pinned inside the box's door, so that they can be read while the box is open.
    Ref<Node> wiringChartT;
    /// The pilot lamp on the panel, lit with a flash while the projector's plug is live in a lit room: the box is done.
    Ref<Image> pilotGlow;
    Ref<Image> pilotLit;

    void Describe(Fields& fields) override;
    void Close() override;

    /// Lifts it over the others.
    void GetPlug(int plugIndex);
    void ClearSocket(int socketInsex);
    /// Seats the plug in the first free socket within reach, if there is one.
    int GetSocket(int plugIndex);
    void SortingPlug(int count);
    void PlugStateCheck();

private:
    struct SortPlug {
        int index = 0;
        Ref<Canvas> canvas;
        Ref<LineRenderer> lineRenderer;

        void SortCable(int order) const;
    };

    void PreparePuzzle() override;
    void PrepareActivePuzzle() override;
    Routine C_Show() override;
    Routine C_Hide() override;
    Routine C_AlphaChange(Ref<CanvasGroup> cg, float endAlpha, float seconds) override;

    void DealPlugs();
    void CopyWiringsToChart();
    void SortLamps(int order);
    bool IsPlugged(Role role) const;
    void Gramophone(bool isOn);
    Routine C_BlackOverClose();
    Routine C_BlackOverAlphaChange(Ref<SpriteRenderer> sr, float endAlpha);
    Routine C_BlackOverSkeletonAlphaChange(float endAlpha);
    Routine C_VolumeChange(Ref<AudioSource> audioSource, float endVolume, float seconds);
    void LightPilot(bool isOn);
    Routine C_PilotChange(bool isOn);

    List<SortPlug> sortPlugList;
    List<Ref<Skeleton>> blackOverSkeletonList;
    Ref<AudioSource> gramophoneAS;
    RoutineHandle powerFade, lampFade, skeletonFade, volumeFade, pilotFade;
    bool isPilotOn = false;
};
