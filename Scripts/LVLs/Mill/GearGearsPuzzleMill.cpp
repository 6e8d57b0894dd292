/*
 * Lets a gear be dragged to a free holder, links it to the gears it meets there, and passes the
 * turning on from gear to gear. Distances between gears are measured from their homes in
 * defLocalPos, not from where the nodes happen to be. A drag cuts the links and marks the gear as
 * lifted; on release FindPos chooses a new home, C_MoveTowards glides there, and only then
 * GearSync links it again. Links are kept on both sides, so they must be added and removed in
 * pairs.
 */
#include "Scripts/LVLs/Mill/GearGearsPuzzleMill.h"

#include "Scripts/LVLs/Mill/GearChain.h"
#include "Scripts/LVLs/Mill/GearsPuzzleMill.h"

COMPONENT(GearGearsPuzzleMill);

namespace {
constexpr float kBoardEdge = 1000;
constexpr float kOverlapAllowed = 0.1f;
constexpr float kGlideSpeed = 5000;
constexpr float kFlashSwell = 1.2f;
/// How much light a gear keeps while nothing drives it.
constexpr float kStillShade = .62f;
}  // namespace

void GearGearsPuzzleMill::Describe(Fields& fields) {
    FIELDS(radiusImage, goCollider, setAC);
}

// The overlay may have closed on it in mid-air or in mid-flash.
void GearGearsPuzzleMill::OnEnable() {
    radiusImage->node->SetActive(false);
    // Only the end of a glide clears isLifted and links the gear, so an interrupted one has to be
    // run again.
    if (isLifted) RestartRoutine(move, C_MoveTowards(defLocalPos));
}

void GearGearsPuzzleMill::Start() {
    radiusImageDefScale = bodyImage->node->LocalScale().x;
    radiusImage->node->SetLocalScale(radiusImageDefScale);
    radiusImage->node->SetAsLastSibling();
}

void GearGearsPuzzleMill::GearPrepare(GearsPuzzleMill* owner, Vec2 home) {
    gearsPuzzle = owner;
    defLocalPos = home;
    node->SetLocalPosition(home);
}

void GearGearsPuzzleMill::GearRotation(const GearGearsPuzzleMill* parentGear, float speed) {
    // Links point both ways, so without this test the call would go straight back to the parent
    // and never end.
    if (!gearsPuzzle->CountAsTurned(this)) return;
    // Neighbours turn in opposite senses and pass the same number of teeth. With a step of 30
    // degrees on the parent and 15 here, a speed of 60 becomes -30.
    if (parentGear) speed *= -Step() / parentGear->Step();
    node->SetLocalAngle(node->LocalAngle() + speed * Time::Delta());
    for (GearGearsPuzzleMill* gear : connectedGearList) gear->GearRotation(this, speed);
}

void GearGearsPuzzleMill::ShowTurning(bool isTurning) {
    if (isTurning == isShownTurning) return;
    // The colours are collected once, before the first shading. Each later shade is worked out
    // from them, so the gear does not get darker with every stop.
    if (isShownTurning && metals.empty()) {
        for (const Ref<Image>& picture : node->GetAllInChildren<Image>()) {
            // The ring is left out because its flash changes its alpha, which a stored colour
            // would overwrite.
            if (picture != radiusImage) metals.emplace_back(picture, picture->color);
        }
    }
    isShownTurning = isTurning;
    const float shade = isTurning ? 1 : kStillShade;
    for (auto& [picture, metal] : metals) picture->color = Color{metal.r * shade, metal.g * shade, metal.b * shade, metal.a};
}

void GearGearsPuzzleMill::OnPointerDown(const PointerEvent&) {
    isDrag = false;
    node->SetParent(gearsPuzzle->gearsT, Keep::Local);
}

void GearGearsPuzzleMill::OnPointerUp(const PointerEvent&) {
    // Undoes the change of parent for a press without a drag. After a drag, C_MoveTowards does it
    // at the end of the glide.
    if (!isDrag && IsOnBoard()) node->SetParent(gearsPuzzle->boardGearsT, Keep::Local);
}

void GearGearsPuzzleMill::OnBeginDrag(const PointerEvent& event) {
    isDrag = isLifted = true;
    move.Stop();
    // The neighbours forget this gear first, because its own list is the only way to find them.
    for (GearGearsPuzzleMill* gear : connectedGearList) {
        std::erase_if(gear->connectedGearList, [this](const GearGearsPuzzleMill* other) { return other == this; });
    }
    connectedGearList.clear();
    // Remembers where the gear was gripped, so that its centre does not jump to the pointer.
    offsetPos = event.In(*node->Parent()) - node->LocalPosition();
}

void GearGearsPuzzleMill::OnDrag(const PointerEvent& event) {
    node->SetAsLastSibling();
    node->SetLocalPosition(event.In(*node->Parent()) - offsetPos);
    // Uses the same Scan as FindPos, so the place shown is the one the gear would take if dropped
    // here.
    gearsPuzzle->ShowLanding(LandingFor(node->LocalPosition()));
}

void GearGearsPuzzleMill::OnEndDrag(const PointerEvent&) {
    gearsPuzzle->HideLanding();
    FindPos();
}

bool GearGearsPuzzleMill::IsOnBoard() const {
    // The stack waits at x 1300, beyond the edge at 1000, so the home's x alone tells the two
    // apart.
    return defLocalPos.x < kBoardEdge;
}

// Negative when the two circles overlap: homes 300 apart with radii of 160 and 150 give -10.
float GearGearsPuzzleMill::GapTo(Vec2 place, const GearGearsPuzzleMill& other) const {
    // A gear in the air still has a claim on its home.
    return Distance(place, other.defLocalPos) - radius - other.radius;
}

GearGearsPuzzleMill* GearGearsPuzzleMill::BlockerAt(Vec2 place) const {
    const auto blocker = std::ranges::find_if(gearsPuzzle->gearList, [&](const GearGearsPuzzleMill* other) {
        // Touching gears can come out slightly below zero through rounding, so a small overlap is
        // let through.
        return other != this && GapTo(place, *other) < -kOverlapAllowed;
    });
    return blocker == gearsPuzzle->gearList.end() ? nullptr : blocker->Get();
}

// Takes each free holder that is nearer than the best so far and within the gear's own radius. The
// present home sets the first distance to beat. With a home 500 away, a radius of 200 and free
// holders at 180, 120 and 150, the first two are taken in turn, the third is passed over, and
// nearer ends at 2.
GearGearsPuzzleMill::Landing GearGearsPuzzleMill::Scan(Vec2 dropped) const {
    Landing landing;
    float best = Distance(dropped, defLocalPos);
    for (const Node* holder : gearsPuzzle->holderList) {
        const Vec2 place = holder->LocalPosition();
        const float distance = Distance(dropped, place);
        if (distance >= best || distance >= radius) continue;

        if (GearGearsPuzzleMill* blocker = BlockerAt(place)) {
            landing.blockers.push_back(blocker);
            continue;
        }
        landing.holder = place;
        best = distance;
        ++landing.nearer;
    }
    if (!landing.holder && Distance(dropped, GearChain::kStack) < radius) {
        // Without a way back to the stack, a crowded board could jam for good.
        landing.place = GearChain::kStack;
    } else {
        landing.place = landing.holder.value_or(defLocalPos);
    }
    return landing;
}

Vec2 GearGearsPuzzleMill::LandingFor(Vec2 dropped) const {
    return Scan(dropped).place;
}

void GearGearsPuzzleMill::FindPos() {
    const Landing landing = Scan(node->LocalPosition());
    // A click for each holder that came nearer on the way.
    for (int i = 0; i < landing.nearer; ++i) {
        // Drawn in a statement of its own, because C++ does not fix the order in which two
        // arguments are evaluated.
        const float volume = Random::Range(0.8f, 1.0f);
        PlaySound(setAC, volume, Random::Range(0.6f, 1.0f));
    }
    if (!landing.holder) {
        // A gear that blocks two holders is listed twice, but Touch does not start a second flash
        // while one is held.
        for (GearGearsPuzzleMill* blocker : landing.blockers) blocker->Touch();
    }
    // Set before the glide, so that other gears already find the new place taken.
    defLocalPos = landing.place;
    RestartRoutine(move, C_MoveTowards(defLocalPos));
}

Routine GearGearsPuzzleMill::C_MoveTowards(Vec2 endPos) {
    // The time follows from the distance, so the speed is the same for all glides: 1000 units take
    // 0.2 seconds.
    co_await C_LocalMove(node, endPos, Distance(node->LocalPosition(), endPos) / kGlideSpeed);
    isLifted = false;
    if (IsOnBoard()) node->SetParent(gearsPuzzle->boardGearsT, Keep::Local);
    GearSync();
}

void GearGearsPuzzleMill::GearSync() {
    for (GearGearsPuzzleMill* other : gearsPuzzle->gearList) {
        // Gears still in the air are skipped; they make the link themselves when they land.
        if (other == this || other->isLifted || other->IsOnBoard() != IsOnBoard()) continue;
        if (GapTo(defLocalPos, *other) >= GearChain::kMeshGap) continue;
        connectedGearList.push_back(other);
        other->connectedGearList.push_back(this);
        node->SetLocalAngle(MeshingAngle(*other, true));
    }
    // A gear that closes a gap can suit only one of its neighbours, so the rest of the train gives way.
    List<const GearGearsPuzzleMill*> aligned;
    gearsPuzzle->mainGear->AlignDriven(aligned);
}

// Finds the angle at which this gear's teeth fall into the parent's gaps. The parent's angle, seen
// from the line between the centres, becomes a fraction of its step; the same fraction of this
// gear's step is taken off, and half a step sets tooth against gap. With offsetAngle 0, a parent
// at 40 with step 30 gives delta 10 and progress 1/3; a step of 15 here then gives 7.5 - 5 = 2.5.
float GearGearsPuzzleMill::MeshingAngle(const GearGearsPuzzleMill& parentGear, bool isLogged) const {
    const auto note = [&](const char* name, float value) {
        if (isLogged) Log::Info(Concat(name, ": ", value));
        return value;
    };
    const float parentZ = note("parentZ", parentGear.node->LocalAngle());
    const float parentStep = note("parentStep", parentGear.Step());
    const float offsetAngle = note("offsetAngle", DeltaAngle(90, AngleOf(defLocalPos - parentGear.defLocalPos)));
    const float parentZCorrect = note("parentZCorrect", WrapAngle(parentZ - offsetAngle));
    const float delta = note("delta", std::fmod(parentZCorrect, parentStep));
    const float progress = note("progress", delta / parentStep);
    const float step = note("step", Step());
    const float angle = note("angle", step * progress);
    return note("z", offsetAngle + step / 2 - angle);
}

void GearGearsPuzzleMill::AlignDriven(List<const GearGearsPuzzleMill*>& aligned) {
    aligned.push_back(this);
    for (GearGearsPuzzleMill* gear : connectedGearList) {
        // One visit for each gear, which also ends the walk where links form a ring.
        if (aligned.Contains(gear)) continue;
        const float angle = gear->node->LocalAngle();
        // Whole steps look alike, so the gear turns only by the remainder. From 3 to a meshing
        // angle of 50 with step 15, the difference of 47 leaves 2, and the gear goes to 5.
        gear->node->SetLocalAngle(angle + std::remainder(gear->MeshingAngle(*this, false) - angle, gear->Step()));
        gear->AlignDriven(aligned);
    }
}

void GearGearsPuzzleMill::Touch() {
    if (!flash) flash = StartRoutine(C_Touch());
}

Routine GearGearsPuzzleMill::C_Touch() {
    const Ref<Node> ring = radiusImage->node;
    ring->SetActive(true);
    StartRoutine(C_ChangeAlpha(radiusImage, 1, 0.25f));
    co_await C_ScaleChange(ring, radiusImageDefScale * kFlashSwell, 0.25f);
    // Fade and shrinking last equally long, so the ring has faded out by the time it is switched
    // off.
    StartRoutine(C_ChangeAlpha(radiusImage, 0, 1));
    co_await C_ScaleChange(ring, radiusImageDefScale, 1);
    ring->SetActive(false);
}

Routine GearGearsPuzzleMill::C_ChangeAlpha(Ref<Image> image, float endValue, float seconds) {
    const float start = image->Alpha();
    // Captures copies, since the tween goes on running after this function has returned.
    return Tween(seconds, [=](float t) { image->SetAlpha(MoveTowards(start, endValue, t)); });
}
