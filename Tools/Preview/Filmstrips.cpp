/*
 * Builds one tall picture out of many engine screenshots. Each added row runs its animation twice:
 * a first sweep measures how much room the rig needs, then the camera, ground line and label are
 * set to that scale, and a second sweep captures the frames and pastes them in. The scene nodes
 * are shared by all rows, so each row sets them again before its captures. The picture only grows
 * downwards, which makes its height the place where the next row starts.
 */
#include "Filmstrips.h"

namespace {

constexpr int kPictureWidth = 1920;
constexpr int kMostColumns = 8;
constexpr float kTallestFigure = 400;
constexpr float kMargin = 10;
constexpr float kLabelHeight = 22;
constexpr int kGutter = 2;
constexpr int kMeasuringStops = 40;
constexpr int kBytesPerPixel = 4;
constexpr Color kBackground{0.56f, 0.62f, 0.64f};
constexpr Color kInk{0.08f, 0.1f, 0.12f};

// Picture coordinates become world ones by flipping y and dividing by the units, so the backdrop,
// ground and rig keep the places they have in their picture.
Ref<Node> StandingOn(const Piece& piece) {
    const Ref<Node> node = Node::Create(piece.name);
    node->SetPosition(Vec2(piece.pivot.x, -piece.pivot.y) / kPictureUnits);
    return node;
}

}  // namespace

Filmstrips::Filmstrips(Application& application, Rig rig, std::string skin, const List<Sprite>& backdrop, int frames)
    : application(application), rig(rig), skin(std::move(skin)), frames(frames), picture{kPictureWidth, 0, {}} {
    camera = Node::Create("Camera")->Add<Camera>();
    camera->background = kBackground;
    for (const Sprite sprite : backdrop) StandingOn(*sprite)->Add<SpriteRenderer>()->sprite = sprite;

    ground = StandingOn(rig.Origin())->Add<LineRenderer>();
    ground->color = kInk.WithAlpha(0.3f);

    const Ref<Node> canvas = Node::Create("Canvas");
    canvas->Add<Canvas>();
    label = Node::Create("Label", canvas)->Add<Text>();
    label->color = kInk;
}

void Filmstrips::Sweep(const std::string& animation, int stops, const std::function<void(const Skeleton&, int)>& look) {
    const Ref<Skeleton> skeleton = StandingOn(rig.Origin())->Add<Skeleton>();
    skeleton->rig = rig;
    skeleton->SetSkin(skin);
    const float length = animation.empty() ? 0 : skeleton->Play(0, animation).Duration();

    // Frames have a longest length, so the skeleton's own speed makes the step.
    constexpr float kFrameSeconds = 0.01f;
    for (int stop = 0; stop < stops; ++stop) {
        // The first stop holds still at time 0, which also keeps a single stop from dividing by
        // zero. A 1.4 s animation with 8 stops moves 0.2 s at a time, a time scale of 20.
        skeleton->timeScale = stop == 0 ? 0 : length / static_cast<float>(stops - 1) / kFrameSeconds;
        application.Frame(kFrameSeconds);
        look(*skeleton, stop);
    }
    // Otherwise this skeleton would still stand in the pictures of the next sweep.
    skeleton->node->SetActive(false);
}

void Filmstrips::AddRow(const std::string& animation) {
    Rect extent;
    Sweep(animation, kMeasuringStops, [&](const Skeleton& skeleton, int) {
        if (const Rect bounds = skeleton.Bounds(); !bounds.Empty())
            extent = extent.Empty() ? bounds : extent.Joined(bounds);
    });
    // With nothing to measure, a unit square around the ground keeps the divisions below from
    // meeting a zero size.
    if (extent.Empty()) extent = Rect::Around(ground->node->Position(), Vec2(1));

    const int columns = std::clamp(frames, 2, kMostColumns);
    const int cellWidth = kPictureWidth / columns;
    const Vec2 fit = Vec2(static_cast<float>(cellWidth) - 2 * kMargin, kTallestFigure) / extent.Size();
    const float pixelsPerUnit = std::min(fit.x, fit.y);
    const glm::ivec2 cell(cellWidth, extent.Size().y * pixelsPerUnit + 2 * kMargin + kLabelHeight);

    camera->orthographicSize = kWindowSize.y / 2 / pixelsPerUnit;
    // Raising the camera by half a label's height lowers the rig by 11 pixels, which frees the top
    // of the cell for the label.
    camera->node->SetPosition(extent.Center() + Vec2(0, kLabelHeight / 2 / pixelsPerUnit));
    const float reach = std::abs(extent.Center().x - ground->node->Position().x) + kWindowSize.x / pixelsPerUnit;
    ground->points = {{-reach, 0}, {reach, 0}};
    ground->width = 1.5f / pixelsPerUnit;
    const float canvasUnitsPerPixel = Canvas::kReferenceSize.y / kWindowSize.y;
    label->node->SetLocalPosition(Vec2(0, static_cast<float>(cell.y) - kLabelHeight) / 2.0f * canvasUnitsPerPixel);
    label->size = 0.75f * kLabelHeight * canvasUnitsPerPixel;

    // Read before the sweep, since the first paste already changes the height.
    const int top = picture.height;
    Sweep(animation, frames, [&](const Skeleton& skeleton, int frame) {
        const float time = std::round(skeleton.Current(0).Time() * 100) / 100;
        label->text = frame == 0 ? animation : Concat(time, " s");
        // With 8 columns a cell is 240 pixels wide, so frame 10 goes to x = 480 in the second line
        // of cells.
        Paste(Display::Capture(), cell - kGutter, glm::ivec2(frame % columns * cell.x, top + frame / columns * cell.y));
    });
}

void Filmstrips::Paste(const Screenshot& shot, glm::ivec2 size, glm::ivec2 corner) {
    picture.height = std::max(picture.height, corner.y + size.y + kGutter);
    // The width never changes, so rows already pasted stay in place, and new pixels start as
    // opaque white, which shows in the gutters.
    picture.rgba.resize(picture.width * picture.height * kBytesPerPixel, UINT8_MAX);
    // Cuts the middle out of the shot, where the camera centres the cell. Nothing clips here, so
    // the size must fit within the shot.
    const glm::ivec2 from = (glm::ivec2(shot.width, shot.height) - size) / 2;
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&shot.rgba[((from.y + y) * shot.width + from.x) * kBytesPerPixel], size.x * kBytesPerPixel,
                    &picture.rgba[((corner.y + y) * picture.width + corner.x) * kBytesPerPixel]);
    }
}
