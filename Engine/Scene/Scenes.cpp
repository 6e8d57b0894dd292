/*
 * Loads scenes in steps and swaps them. BeginLoad starts two workers that fill the caches.
 * Advance, called again and again, then builds the nodes beneath a holder that is still asleep,
 * and swaps once AllowActivation has been called and the load is ready. The first scene goes
 * another way: Launch builds it at once, and the next Advance wakes it. The load, the active scene
 * and the scene list are globals that the workers never touch, as they are given copies.
 */
#include "Engine/Scene/Scenes.h"

#include <future>
#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Render/Sheet.h"
#include "Engine/Render/Textures.h"
#include "Engine/Scene/SceneBuilder.h"
#include "Engine/Scene/SceneLoader.h"
#include "Engine/UI/Canvas.h"

namespace {

const std::string kSceneListFile = "scenes.yaml";

std::string SceneFile(const SceneInfo& scene) {
    return scene.name + "/scene.yaml";
}

// These two fill the caches on worker threads. Mistakes are left for the build to meet again and report.

void ReadTexts(const SceneInfo& scene, const List<std::string>& folders) try {
    // An error ends the reading early, and the build then loads for itself what is not cached yet.
    Data::Load(SceneFile(scene));
    for (const std::string& folder : folders) {
        for (const std::string subfolder : {"Rigs", "Prefabs"}) {
            for (const AssetName& name : Content::Match({folder, "*"}, subfolder, ".yaml")) {
                Data::Load(name.File(subfolder, ".yaml"));
            }
        }
    }
} catch (const ContentError&) {
}

void ReadSheets(const SceneInfo& scene) try {
    for (const AssetName& name : Content::Match({scene.name, "*"}, "Art", ".svg")) Sheet::Load(name);
} catch (const ContentError&) {
}

bool IsDone(const std::future<void>& work) {
    return work.valid() && work.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

/// A scene on its way in: read, then built while still asleep, and meanwhile given its textures.
struct Load {
    SceneInfo scene;
    std::future<void> texts;
    std::future<void> sheets;
    Node holder;
    bool built = false;
    bool broken = false;
    bool allowed = false;

    void FetchPictures() {
        // Taking the result empties the future, so a second call returns here.
        if (!sheets.valid()) return;
        sheets.get();
        Textures::Prefetch(scene.name);
    }

    void Build() {
        // Runs once, and counts as built even if the file turns out broken. It waits for both
        // workers, however long they still need.
        if (std::exchange(built, true)) return;
        FetchPictures();
        texts.get();
        try {
            BuildSceneFile(SceneFile(scene), holder);
        } catch (const ContentError& error) {
            Log::Error(error.what());
            broken = true;
        }
    }

    // An undrawn run waits for no pictures, and must not depend on how fast the disk is.
    bool Ready() {
        if (Textures::Drawing()) return built && !Textures::Prefetching();
        Build();
        return true;
    }
};

List<SceneInfo> sceneList;
SceneInfo active;
std::optional<Load> load;
std::optional<Node> keptAtLaunch;
std::optional<Node> sceneAtLaunch;

void WakeFirstScene() {
    // The nodes are marked before they are adopted, since adoption is what wakes them.
    for (Node* node : keptAtLaunch->Children()) node->KeepAcrossScenes();
    Lifecycle::AdoptChildren(*keptAtLaunch);
    Lifecycle::AdoptChildren(*sceneAtLaunch);
    keptAtLaunch.reset();
    sceneAtLaunch.reset();
    Canvas::LayOutAll();
}

void SwapScenes() {
    const SceneInfo previous = active;
    if (!load->broken) {
        Lifecycle::Unload(false);
        active = load->scene;
        // When a scene is loaded anew, its folder holds the textures just fetched for it, so they
        // have to stay.
        if (previous.name != active.name) Textures::ReleaseFolder(previous.name);
        Lifecycle::AdoptChildren(load->holder);
        Canvas::LayOutAll();
    }
    // Cleared before the events, so that a handler may begin the next load without having it
    // thrown away here.
    load.reset();
    Scenes::onActiveSceneChanged(previous, active);
    Scenes::onSceneLoaded(active);
}

}  // namespace

namespace SceneLoader {

void Launch(const std::string& sceneName) {
    const std::string& name = sceneName.empty() ? Scenes::All()[0].name : sceneName;
    const auto listed = std::ranges::find(Scenes::All(), name, &SceneInfo::name);
    active = listed == Scenes::All().end() ? SceneInfo{name} : *listed;
    // The future comes from std::async, so leaving Launch waits for this worker, even when an
    // exception ends it.
    const auto texts = std::async(std::launch::async, ReadTexts, active, List<std::string>{active.name});
    ReadSheets(active);
    Textures::Prefetch(active.name);
    BuildSceneFile(Data::Load(kSceneListFile)["kept"].Text(), keptAtLaunch.emplace());
    BuildSceneFile(SceneFile(active), sceneAtLaunch.emplace());
}

void Advance() {
    if (sceneAtLaunch) WakeFirstScene();
    if (!load) return;
    if (IsDone(load->sheets)) load->FetchPictures();
    if (IsDone(load->texts)) load->Build();
    if (load->allowed && load->Ready()) SwapScenes();
}

void Shutdown() {
    // Destroying the load waits for workers that are still running, so none of them outlives this
    // line.
    load.reset();
    keptAtLaunch.reset();
    sceneAtLaunch.reset();
    Lifecycle::Unload(true);
    Lifecycle::DestroyDoomed();
    sceneList.clear();
    active = {};
}

}  // namespace SceneLoader

namespace Scenes {

const List<SceneInfo>& All() {
    if (sceneList.empty()) {
        const Data& names = Data::Load(kSceneListFile)["scenes"];
        if (names.Items().empty()) names.Fail("the scene list is empty");
        // The count before the insertion is the index, so the first name gets 0.
        for (const Data& name : names.items) sceneList.push_back({name.Text(), sceneList.Count()});
    }
    return sceneList;
}

const SceneInfo& Active() {
    return active;
}

void BeginLoad(int buildIndex) {
    const SceneInfo& scene = All()[buildIndex];
    // Replacing a load that is under way first waits for its workers and destroys what it has
    // built.
    load.emplace();
    load->scene = scene;
    load->texts = std::async(std::launch::async, ReadTexts, scene, List<std::string>{scene.name, "Shared"});
    load->sheets = std::async(std::launch::async, ReadSheets, scene);
}

float LoadProgress() {
    if (!load) return 1;
    // Gives 0 until the scene is built, 0.45 while pictures are still on their way and 0.9 when it
    // is ready. In a run without drawing, Ready does the whole build within this call, so the
    // first answer is already 0.9.
    return load->Ready() ? kReadyProgress : load->built ? kReadyProgress / 2 : 0;
}

void AllowActivation() {
    if (load) load->allowed = true;
}

const SceneInfo* Loading() {
    return load ? &load->scene : nullptr;
}

Ref<Node> FindNode(std::string_view name) {
    Ref<Node> found;
    Lifecycle::Root().Visit(Search::ActiveOnly, [&](Node& node) {
        // The visitor returns false from the first match on, and the check keeps that match from
        // being replaced.
        if (!found && node.name == name) found = &node;
        return !found;
    });
    return found;
}

List<Ref<Node>> FindTagged(std::string_view tag) {
    List<Ref<Node>> found;
    Lifecycle::Root().Visit(Search::ActiveOnly, [&](Node& node) {
        if (node.tag == tag) found.push_back(&node);
        return true;
    });
    return found;
}

}  // namespace Scenes
