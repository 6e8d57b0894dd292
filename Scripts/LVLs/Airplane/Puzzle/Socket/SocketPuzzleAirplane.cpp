/*
 * Deals four plugs and their colours at random, tracks which socket holds which plug, and drives
 * the room's darkness, gramophone and projector from that. A plug's place in the shuffled
 * `plugList` is its role, so the shuffle decides what each one feeds. Plugs report through
 * GetPlug, ClearSocket and GetSocket, and the last two end in PlugStateCheck, which works out the
 * whole room again from `socketList`. Close refuses while the room is dark, and plays the old
 * man's complaint instead.
 */
#include "Scripts/LVLs/Airplane/Puzzle/Socket/SocketPuzzleAirplane.h"

#include "Scripts/Misc/SolvedFlourish.h"

COMPONENT(SocketPuzzleAirplane);

namespace {

constexpr int kLampOrder = -15;
constexpr int kLampOverDarknessOrder = 10100;
constexpr int kSeatedCableOrder = 20001;
constexpr int kHangingOrder = 20005;
constexpr int kLiftedOrder = 20008;
constexpr float kDarknessSeconds = 0.5f;
constexpr float kComplaintDelay = 1;
constexpr float kWindingSeconds = 1;
constexpr float kPilotSeconds = 0.25f;
constexpr float kPilotFlashSeconds = 0.6f;
constexpr float kPilotFlashScale = 1.6f;

}  // namespace

void SocketPuzzleAirplane::Describe(Fields& fields) {
    Puzzle::Describe(fields);
    FIELDS(socketDoorSA, oldManBubbleSA, socketsT, colorList, socketRaduis, gameWiringsT, switchTrigger);
    FIELDS(blackOverGO, powerBlackOverSR, lightBlackOverSR, lightMRArray, gramophoneSA, blockCanvasGO, markList);
    FIELDS(Optional(wiringChartT), Optional(pilotGlow), Optional(pilotLit));
}

void SocketPuzzleAirplane::PreparePuzzle() {
    gramophoneAS = gramophoneSA->node->Get<AudioSource>();
    blackOverSkeletonList = blackOverGO->GetAllInChildren<Skeleton>();
    for (const Ref<Skeleton> skeleton : blackOverSkeletonList) skeleton->SetAlpha(0);

    // The shuffles must come before DealPlugs, which pairs plugs, sockets and roles by index
    // alone.
    for (const Ref<Node> socketT : socketsT->Children()) socketList.push_back({kNoPlug, socketT});
    Random::Shuffle(socketList);
    plugList = node->GetAllInChildren<PlugSocketPuzzleAirplane>();
    Random::Shuffle(plugList);
    DealPlugs();
    SortingPlug(kPlugs);
    // The cables start invisible, and the panel's own fade brings them in through C_AlphaChange.
    for (const SortPlug& plug : sortPlugList) plug.lineRenderer->SetAlpha(0);
}

void SocketPuzzleAirplane::DealPlugs() {
    // Each colour has its shape, in the order in which the colours are listed.
    const List<Color> colors = colorList;
    // The copy above is needed because `colorList` shrinks as colours are dealt. Marks wrap round
    // when they are fewer: with four marks, the colour at index 5 gets mark 1. Callers check for
    // an empty list first, as the remainder would divide by zero.
    const auto markOf = [&](Color color) { return markList[colors.IndexOf(color) % markList.Count()]; };

    List<Ref<SpriteRenderer>> decoys;
    List<Ref<SpriteRenderer>> wiresShown;
    for (int i = 0; i < kPlugs; ++i) {
        const Color color = Random::Pick(colorList);
        colorList.Remove(color);
        plugList[i]->Prepare(i, color, this);
        if (!markList.empty()) {
            if (const Ref<Node> mark = plugList[i]->node->Find("Mark")) mark->Get<Image>()->sprite = markOf(color);
        }

        List<Ref<SpriteRenderer>> wires = gameWiringsT->Child(i)->GetAllInChildren<SpriteRenderer>();
        // Marks are sprites too, and must go before the first one left is taken as the true wire.
        std::erase_if(wires, [](const Ref<SpriteRenderer>& wire) { return wire->node->name == "Mark"; });
        wires[0]->color = color;
        decoys.insert(decoys.end(), wires.begin() + 1, wires.end());
        wiresShown.insert(wiresShown.end(), wires.begin(), wires.end());

        const Node* plug = plugList[i]->node;
        sortPlugList.push_back({i, plug->GetInParents<Canvas>(), plug->GetInParents<LineRenderer>()});
        // With three sockets, plugs 0, 1 and 2 are seated, so the room starts with power, lamp and
        // gramophone connected, and the projector's plug hangs free.
        if (i >= socketList.Count()) continue;
        socketList[i].plugIndex = i;
        plug->Parent()->SetPosition(socketList[i].socketT->Position());
        sortPlugList[i].canvas->sortingOrder = kSeatedOrder;
    }
    // By now the list holds only colours that no plug has, so a decoy cannot match a real cable.
    // It needs more colours than plugs, or nothing is left to pick.
    for (const Ref<SpriteRenderer> decoy : decoys) decoy->color = Random::Pick(colorList);
    if (!markList.empty()) {
        for (const Ref<SpriteRenderer> wire : wiresShown) {
            if (const Ref<Node> mark = wire->node->Find("Mark"))
                mark->Get<SpriteRenderer>()->sprite = markOf(wire->color);
        }
    }
    // This comes last because it copies the finished colours and marks.
    CopyWiringsToChart();
}

void SocketPuzzleAirplane::CopyWiringsToChart() {
    if (!wiringChartT) return;
    for (int i = 0; i < kPlugs && i < wiringChartT->ChildCount(); ++i) {
        const List<Ref<SpriteRenderer>> wall = gameWiringsT->Child(i)->GetAllInChildren<SpriteRenderer>();
        const List<Ref<Image>> chart = wiringChartT->Child(i)->GetAllInChildren<Image>();
        // Sprites are matched by position, marks included, so the chart must list its images in
        // the same order as the wall. Extra ones on either side are ignored.
        for (int k = 0; k < wall.Count() && k < chart.Count(); ++k) {
            chart[k]->sprite = wall[k]->sprite;
            chart[k]->color = wall[k]->color;
        }
    }
}

void SocketPuzzleAirplane::PrepareActivePuzzle() {
    blackOverGO->SetActive(true);
    // The lamps are lifted to a higher sorting order while the box is open, and Close puts them
    // back once it succeeds.
    SortLamps(kLampOverDarknessOrder);
}

void SocketPuzzleAirplane::Close() {
    if (isBlackOver) {
        // Puzzle::Close is not called here, so the puzzle stays open behind the complaint.
        StartRoutine(C_BlackOverClose());
        return;
    }
    blackOverGO->SetActive(false);
    SortLamps(kLampOrder);
    Puzzle::Close();
}

void SocketPuzzleAirplane::SortLamps(int order) {
    for (const Ref<Renderer> lamp : lightMRArray) lamp->sortingOrder = order;
}

Routine SocketPuzzleAirplane::C_Show() {
    co_await player->C_MoveTowards(socketDoorSA->node->Position());
    player->FaceRight();
    const TrackEntry open = socketDoorSA->Play(0, "open");
    co_await NextFrame();
    player->skeletonAnimation->node->SetActive(false);
    co_await open;
    blockCanvasGO->SetActive(false);
    StartRoutine(Puzzle::C_Show());
}

Routine SocketPuzzleAirplane::C_Hide() {
    blockCanvasGO->SetActive(true);
    co_await Puzzle::C_Hide();
    co_await socketDoorSA->Play(0, "close");
    player->skeletonAnimation->node->SetActive(true);
}

// Overrides the panel's fade so that the cables, whose alpha is set separately, appear and vanish
// with it.
Routine SocketPuzzleAirplane::C_AlphaChange(Ref<CanvasGroup> cg, float endAlpha, float seconds) {
    co_await C_ValueChange(cg->alpha, endAlpha, seconds, [&](float alpha) {
        cg->alpha = alpha;
        for (const SortPlug& plug : sortPlugList) plug.lineRenderer->SetAlpha(alpha);
    });
}

Routine SocketPuzzleAirplane::C_BlackOverClose() {
    // Input is off for the whole scene, so no plug can be moved while the panel is invisible. It
    // is given back only after the panel has faded in again.
    canvasGroup->blocksRaycasts = false;
    blockCanvasGO->SetActive(true);
    co_await C_AlphaChange(canvasGroup, 0, Overlay::kFadeSeconds);
    co_await Seconds(kComplaintDelay);
    oldManBubbleSA->node->SetLocalScale(Vec2(-1, 1));
    co_await oldManBubbleSA->Play(0, "bulb");
    oldManBubbleSA->node->SetLocalScale(1);
    co_await C_AlphaChange(canvasGroup, 1, Overlay::kFadeSeconds);
    blockCanvasGO->SetActive(false);
    canvasGroup->blocksRaycasts = true;
}

void SocketPuzzleAirplane::GetPlug(int plugIndex) {
    const auto lifted = std::ranges::find(sortPlugList, plugIndex, &SortPlug::index);
    if (lifted != sortPlugList.end()) {
        lifted->canvas->sortingOrder = kLiftedOrder;
        lifted->SortCable(kLiftedOrder);
        // Moves the lifted plug to the end of the list and keeps the order of the rest, so the
        // plug touched last is drawn on top. The call below then renumbers only the first three,
        // leaving the lifted one at its own order.
        std::rotate(lifted, lifted + 1, sortPlugList.end());
    }
    SortingPlug(kPlugs - 1);
}

void SocketPuzzleAirplane::SortingPlug(int count) {
    for (int i = 0; i < count; ++i) {
        const SortPlug& plug = sortPlugList[i];
        const bool isSeated = plug.canvas->sortingOrder == kSeatedOrder;
        if (!isSeated) plug.canvas->sortingOrder = kHangingOrder + i;
        // Seated plugs stay at 20000 with cables from 20001 to 20004, and hanging ones take 20005
        // to 20008 for both. The ranges do not meet, so a hanging plug is always above a seated
        // one.
        plug.SortCable((isSeated ? kSeatedCableOrder : kHangingOrder) + i);
    }
}

// In an overlay a renderer's own order counts for nothing, so each cable has a canvas.
void SocketPuzzleAirplane::SortPlug::SortCable(int order) const {
    lineRenderer->node->Get<Canvas>()->sortingOrder = order;
}

void SocketPuzzleAirplane::ClearSocket(int socketInsex) {
    socketList[socketInsex].plugIndex = kNoPlug;
    PlugStateCheck();
}

// Takes the first match in the shuffled list, not the nearest, so sockets should stand further
// apart than the radius reaches. A distance equal to the radius is already too far.
int SocketPuzzleAirplane::GetSocket(int plugIndex) {
    const Ref<PlugSocketPuzzleAirplane> plug = plugList[plugIndex];
    for (int i = 0; i < socketList.Count(); ++i) {
        Socket& socket = socketList[i];
        const Vec2 place = socket.socketT->Position();
        if (socket.plugIndex != kNoPlug || Distance(plug->triggerT->Position(), place) >= socketRaduis) continue;
        socket.plugIndex = plugIndex;
        plug->SetSocket(place);
        // The plug has not stored its socket yet, which does no harm because the check reads
        // `socketList` alone.
        PlugStateCheck();
        return i;
    }
    return PlugSocketPuzzleAirplane::kNoSocket;
}

bool SocketPuzzleAirplane::IsPlugged(Role role) const {
    return std::ranges::any_of(socketList, [role](const Socket& socket) { return socket.plugIndex == role; });
}

void SocketPuzzleAirplane::PlugStateCheck() {
    const bool hasPower = IsPlugged(kPower);
    // The room is lit only with both plugs in. Pulling the lamp's plug therefore also silences the
    // gramophone and puts out the pilot lamp.
    isBlackOver = !hasPower || !IsPlugged(kLamp);

    RestartRoutine(skeletonFade, C_BlackOverSkeletonAlphaChange(isBlackOver ? 1 : 0));
    RestartRoutine(powerFade, C_BlackOverAlphaChange(powerBlackOverSR, hasPower ? 0 : 1));
    // Without power the lamp's darkness is left as it was under the other layer. When power
    // returns, it is set by whether the lamp is plugged in.
    if (hasPower) RestartRoutine(lampFade, C_BlackOverAlphaChange(lightBlackOverSR, isBlackOver ? 1 : 0));
    Gramophone(!isBlackOver && IsPlugged(kGramophone));
    // The switch is told only in a lit room, and keeps its last state while it is dark.
    if (!isBlackOver) switchTrigger->SetPower(IsPlugged(kProjector));
    LightPilot(!isBlackOver && IsPlugged(kProjector));
}

void SocketPuzzleAirplane::LightPilot(bool isOn) {
    // PlugStateCheck runs at every change of plugs, so without the comparison the flash would
    // repeat while the lamp is already lit. Both images are optional, and without either one
    // nothing is shown.
    if (!pilotLit || !pilotGlow || isOn == isPilotOn) return;
    isPilotOn = isOn;
    RestartRoutine(pilotFade, C_PilotChange(isOn));
    if (const Ref<SolvedFlourish> flourish = SolvedFlourish::Of(*node); flourish && isOn)
        flourish->Play(pilotLit->node->LocalPosition());
}

// It comes on with a flash of its glow, which then settles round the lamp, and goes out at once.
Routine SocketPuzzleAirplane::C_PilotChange(bool isOn) {
    if (!isOn) {
        co_await C_ValueChange(pilotLit->Alpha(), 0.0f, kPilotSeconds, [this](float alpha) {
            pilotLit->SetAlpha(alpha);
            pilotGlow->SetAlpha(alpha);
        });
        co_return;
    }
    pilotGlow->node->SetLocalScale(kPilotFlashScale);
    StartRoutine(::C_ScaleChange(pilotGlow->node, 1, kPilotFlashSeconds, Easing::OutQuart));
    co_await C_ValueChange(pilotLit->Alpha(), 1.0f, kPilotSeconds, [this](float alpha) {
        pilotLit->SetAlpha(alpha);
        pilotGlow->SetAlpha(alpha);
    });
}

Routine SocketPuzzleAirplane::C_BlackOverAlphaChange(Ref<SpriteRenderer> sr, float endAlpha) {
    // This is not a coroutine itself: it returns one that outlives the call, so `sr` must be
    // captured by value. The fade starts from the present alpha, so one that is cut short turns
    // back without a jump.
    return C_ValueChange(sr->Alpha(), endAlpha, kDarknessSeconds, [sr](float alpha) { sr->color = {0, 0, 0, alpha}; });
}

Routine SocketPuzzleAirplane::C_BlackOverSkeletonAlphaChange(float endAlpha) {
    // All the skeletons share one alpha, so the first speaks for the rest, and the list must not
    // be empty.
    return C_ValueChange(blackOverSkeletonList[0]->Alpha(), endAlpha, kDarknessSeconds, [this](float alpha) {
        for (const Ref<Skeleton> skeleton : blackOverSkeletonList) skeleton->SetAlpha(alpha);
    });
}

void SocketPuzzleAirplane::Gramophone(bool isOn) {
    gramophoneSA->Play(0, isOn ? "play" : "idle", isOn);
    RestartRoutine(volumeFade, C_VolumeChange(gramophoneAS, isOn ? 1 : 0, kWindingSeconds));
}

// The pitch goes with the volume, so that the record winds down and up.
Routine SocketPuzzleAirplane::C_VolumeChange(Ref<AudioSource> audioSource, float endVolume, float seconds) {
    // Halfway through winding down, both volume and pitch are 0.5 when starting from 1. The source
    // is captured by value because the routine runs on after this returns.
    return C_ValueChange(audioSource->volume, endVolume, seconds,
                         [audioSource](float value) { audioSource->volume = audioSource->pitch = value; });
}
