/*
 * While the left mouse button is held, this feeds points to the ribbon, and the line then serves
 * as a track for beads. A press sets isDraw, each frame of the drag hands the cursor's world
 * position to the line, and a release ends the stroke. A click on the button reads places back
 * from that line to lay out the beads, which Update keeps scaling.
 */
#include "Scripts/LVLs/Wall/Puzzle/Ribbon.h"

/// Draws a ribbon wherever the mouse is dragged. Its button strings pulsing beads along it.
class LineMeshGeneratorTest final : public Component, public Ribbon {
public:
    void Describe(Fields& fields) override { FIELDS(mat, mWidth, t, clickButton, sphereSprite); }

    void Start() override {
        ShowRibbonOn(*node);
        clickButton->onClick.Add(this, &LineMeshGeneratorTest::PlaceSpheres);
    }

    void Update() override {
        const ButtonState& button = Input::MouseButtonState(MouseButton::Left);
        if (button.pressed) isDraw = true;
        if (isDraw && button.held) {
            // The factor runs from 0.25 to 2.25, so a positive mWidth never shrinks to nothing.
            // With t = 0 and mWidth = 0.2, w is 0.25.
            const float w = mWidth * (std::sin(4 * t) + 1.25f);
            line.AddWithWidth({Camera::Main()->ScreenToWorld(Input::MousePosition()), 0}, w, w);
        }
        if (button.released) isDraw = false;

        for (int j = 0; j < gos.Count(); ++j) {
            gos[j]->SetLocalScale(static_cast<float>(std::sin(Time::Now() + 2 * kPi * j / gos.Count())));
        }
    }

private:
    static constexpr int kSpheres = 50;

    void PlaceSpheres() {
        gos.clear();
        for (int i = 0; i < kSpheres; ++i) {
            const Ref<Node> sphere = Node::Create("Sphere", node);
            const Ref<SpriteRenderer> disc = sphere->Add<SpriteRenderer>();
            disc->sprite = sphereSprite;
            disc->masking = line.mesh.renderer->masking;
            // Shares run from 0.02 to 1, since a share of 0 would yield the zero vector.
            sphere->SetLocalPosition(Vec2(line.GetProgressPosition((i + 1.0f) / kSpheres)));
            gos.push_back(sphere);
        }
    }

    /// Picks the ribbon's width from a wave.
    float t = 0;
    Ref<Button> clickButton;
    Sprite sphereSprite;

    bool isDraw = false;
    List<Ref<Node>> gos;
};

COMPONENT(LineMeshGeneratorTest);
