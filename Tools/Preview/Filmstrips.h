#pragma once

#include "Engine/Engine.h"
#include "Engine/Render/Display.h"

/// Photographs a rig's animations through the engine: a row of labelled frames for each.
class Filmstrips {
public:
    static constexpr Vec2 kWindowSize{1280, 720};

    /// `backdrop` is drawn behind the rig, where it is in its picture.
    Filmstrips(Application& application, Rig rig, std::string skin, const List<Sprite>& backdrop, int frames);

    void AddRow(const std::string& animation);
    const Screenshot& Picture() const { return picture; }

private:
    /// Plays the animation on a new skeleton, and stops for `look` at evenly spaced moments from its start to its end.
    void Sweep(const std::string& animation, int stops, const std::function<void(const Skeleton&, int stop)>& look);
    void Paste(const Screenshot& shot, glm::ivec2 size, glm::ivec2 corner);

    Application& application;
    Rig rig;
    std::string skin;
    int frames;

    Ref<Camera> camera;
    Ref<LineRenderer> ground;
    Ref<Text> label;
    Screenshot picture;
};
