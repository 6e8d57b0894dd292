#pragma once

#include <gtest/gtest.h>

#include <optional>

#include "Engine/Engine.h"

/// A test with an engine of its own and an empty scene. Any logged error that it does not take fails it.
class Stage : public testing::Test {
protected:
    Stage();
    ~Stage() override;

    /// Builds and wakes the objects of a scene file's `objects:` map. Bare asset names are those of Content/Fixtures.
    void Build(const std::string& objects);
    /// Ends the run and begins another.
    void Restart(Application::Options options = {});

    void Frames(int count = 1);
    void Play(float seconds);
    /// False when the condition has not come true within the time.
    bool PlayUntil(const std::function<bool()>& condition, float seconds = 30);

    /// The first node of that name, active or not. The menu's many everyday names give way to a scene's.
    static Ref<Node> At(std::string_view name);

    /// The errors logged since the last call, a line each.
    std::string TakeErrors();
    bool Logged(std::string_view text) const;

    float frameSeconds = 1.0f / 60;
    std::optional<Application> application;

private:
    std::string errors;
    std::string messages;
    Log::Listener listener;
};
