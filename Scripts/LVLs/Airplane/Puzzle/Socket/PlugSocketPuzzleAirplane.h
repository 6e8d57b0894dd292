#pragma once

#include "Scripts/Game.h"

class SocketPuzzleAirplane;

/// A plug: seated in a socket, held by the pointer, or hanging on its cable. Its parent is the body that moves, and its
/// first child the contact that must come near a socket.
class PlugSocketPuzzleAirplane final : public Component, public PointerHandler {
public:
    static constexpr int kNoSocket = 3;

    /// Seated, with its pivot in the middle; then free, with its pivot where the cable joins.
    List<Sprite> plugSprite;
    AudioClip onAC, offAC;
    int socketIndex = kNoSocket;
    Ref<Node> triggerT;

    void Describe(Fields& fields) override { FIELDS(plugSprite, onAC, offAC); }
    void Awake() override;
    void FixedUpdate() override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    void Prepare(int plugIndex, Color color, Ref<SocketPuzzleAirplane> puzzle);
    void SetSocket(Vec2 pos);

private:
    void StopFalling();
    Routine C_MovePlug();
    Routine C_SetSocket(Vec2 endPos);

    int index = 0;
    Vec2 targetPos{0};
    Ref<SocketPuzzleAirplane> socketPuzzle;
    Ref<Node> plugRT;
    Ref<Node> plugParentRT;
    Ref<Canvas> canvas;
    Ref<Rigidbody> rb;
    Ref<Image> image;
    Ref<LineRenderer> lineRenderer;
    RoutineHandle glide, follow;
};
