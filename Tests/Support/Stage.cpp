/*
 * Runs an engine inside a test, advancing it by fixed frames and collecting its log, which decides
 * at the end whether the test passes.
 */
#include "Tests/Support/Stage.h"

#include "Engine/Scene/SceneBuilder.h"

Stage::Stage()
    : listener([this](const std::string& message, const std::string&, LogType type) {
          messages += message + "\n";
          if (type != LogType::Log && type != LogType::Warning) errors += message + "\n";
      }) {
    // Comes after the listener is in place, so errors from starting up are caught too.
    Restart();
}

Stage::~Stage() {
    // Ends the application before the check, so errors logged while it shuts down count.
    application.reset();
    EXPECT_EQ(errors, "");
}

void Stage::Build(const std::string& objects) {
    Node holder;
    BuildObjects(Data::Parse(objects, "Fixtures/scene.yaml"), nullptr, holder);
    Lifecycle::AdoptChildren(holder);
}

void Stage::Restart(Application::Options options) {
    application.reset();
    application.emplace(std::move(options));
}

void Stage::Frames(int count) {
    while (count-- > 0) application->Frame(frameSeconds);
}

void Stage::Play(float seconds) {
    // Rounded, because 0.6 s over 1/60 s may come out just below 36 and lose a frame.
    Frames(static_cast<int>(std::lround(seconds / frameSeconds)));
}

bool Stage::PlayUntil(const std::function<bool()>& condition, float seconds) {
    // The condition is tested before the first frame, so one that already holds plays none.
    for (const double end = Time::Now() + seconds; !condition(); Frames()) {
        if (Time::Now() > end) return false;
    }
    return true;
}

Ref<Node> Stage::At(std::string_view name) {
    Ref<Node> found;
    // The first pass does not look below MenuCanvas; the second does, if nothing was found.
    for (const bool inMenu : {false, true}) {
        Lifecycle::Root().Visit(Search::All, [&](Node& node) {
            if (!found && node.name == name) found = &node;
            return !found && (inMenu || node.name != "MenuCanvas");
        });
    }
    return found;
}

std::string Stage::TakeErrors() {
    return std::exchange(errors, {});
}

bool Stage::Logged(std::string_view text) const {
    return messages.find(text) != std::string::npos;
}
