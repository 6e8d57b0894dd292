/*
 * Puts a scene on the stage, from the game or from text, and plays its first frames. Both ways end
 * in Begin, which then fetches the hero and the bee, so those two are to be used after a launch
 * and are fetched anew by the next one.
 */
#include "Tests/Scripts/Level.h"

#include "Engine/Scene/SceneBuilder.h"

namespace {

constexpr const char* kCast = R"(
Camera: {prefab: Shared/camera, at: [0, -300], CameraMovement: {bottom: 3, top: 3}}
Hero: {prefab: Shared/hero}
Bee: {prefab: Shared/bee}
Band: {prefab: Shared/band, points: [[-1000, 0], [1000, 0]]}
)";

/// Enough for the starts and a physics step.
constexpr int kSettlingFrames = 4;

}  // namespace

void Level::Launch(const std::string& sceneName) {
    application->Launch(sceneName);
    Begin();
}

void Level::BuildLevel(const std::string& objects) {
    Node kept;
    BuildSceneFile("Shared/kept.yaml", kept);
    // Marked before they are adopted, while they are still the children of this temporary parent.
    for (Node* node : kept.Children()) node->KeepAcrossScenes();
    Lifecycle::AdoptChildren(kept);

    Node scene;
    for (const std::string& text : {std::string(kCast), objects}) {
        BuildObjects(Data::Parse(text, "Fixtures/scene.yaml"), nullptr, scene);
    }
    Lifecycle::AdoptChildren(scene);
    Begin();
}

void Level::Begin() {
    Frames(kSettlingFrames);
    player = Player::Instance;
    bee = Bee::Instance;
}

void Level::Tap(Vec2 worldPoint) {
    // Made at the first tap and then kept, so later taps go on with the same mouse.
    if (!mouse) mouse.emplace(Hands::Device::Mouse, [this] { Frames(); });
    ASSERT_TRUE(mouse->MoveTo(Camera::Main()->WorldToScreen(worldPoint)));
    mouse->Press(Hands::Target::World);
    mouse->Release();
    Frames(kSettlingFrames);
}

bool Level::PlayUntilHeroRests(float seconds) {
    return PlayUntil([&] { return !player->isFreezed && !player->isMove; }, seconds);
}
