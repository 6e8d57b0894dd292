/*
 * Turns control readings into the started, performed and canceled events of actions. An asset
 * parses its text into maps and actions and enters itself in a list kept by this file. UpdateAll
 * walks that list; each action takes its strongest control, derives a press from it and fires its
 * events, directly or through the multi-tap steps. Controls are read at that moment, so the
 * devices must have been brought up to date for the frame beforehand.
 */
#include "Engine/Input/Actions.h"

#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Controls.h"
#include "Engine/Input/Input.h"

namespace {

constexpr float kPressPoint = 0.5f;
constexpr int kTapsInMultiTap = 2;
/// In the order of `DeviceKind`.
constexpr std::string_view kDeviceNames[] = {"Keyboard", "Mouse", "Touchscreen", "Gamepad", "Joystick"};

List<ActionAsset*> assets;

float ReadTapDelay(const Data* interaction) {
    if (!interaction || interaction->Text() == "Press") return 0;
    if (!MatchesPattern("MultiTap(tapDelay=*)", interaction->Text())) {
        interaction->Fail("expected Press or MultiTap(tapDelay=SECONDS)");
    }
    // "MultiTap(tapDelay=0.3)" splits into "MultiTap(tapDelay" and "0.3", and the last word is the
    // number.
    return interaction->WithText(Split(interaction->Text(), "=)").back()).Float();
}

template <class T>
T& Named(std::deque<T>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &T::Name);
    if (found == items.end()) throw std::invalid_argument(Concat("no action or map is named '", name, "'"));
    return *found;
}

}  // namespace

InputAction::InputAction(const Data& data, const Data& schemes)
    : name(data.key), tapDelay(ReadTapDelay(data.Find("interaction"))) {
    data.AllowOnly({"interaction", "bindings"});
    for (const Data& group : data["bindings"].Entries()) {
        if (group.key != "Any" && !schemes.Find(group.key)) group.Fail("there is no scheme '" + group.key + "'");
        for (const Data& binding : group.Items()) controls.push_back(BindControl(binding));
    }
}

void InputAction::Update(bool enabled) {
    value = Vec2(0);
    for (const Control& control : controls) {
        // A disabled action reads as zero, so one that is disabled while held gets released at its
        // next update. On a tie the earlier binding stays.
        if (const Vec2 read = enabled ? control() : Vec2(0); Length(read) > Length(value)) value = read;
    }
    button.BeginFrame();
    button.Set(Length(value) >= kPressPoint);

    if (tapDelay > 0) {
        StepMultiTap();
    } else if (button.pressed) {
        started();
        performed();
    } else if (button.released) {
        canceled();
    }
}

void InputAction::StepMultiTap() {
    // Comes before the press is looked at, so a press after the deadline cancels the old series
    // and starts a new one in the same frame.
    if (presses > 0 && (Time::Now() > deadline || Input::Interrupted())) {
        presses = 0;
        canceled();
    }
    if (button.pressed) {
        deadline = Time::Now() + Input::kTapSeconds;
        if (++presses == 1) started();
    } else if (button.released && presses == kTapsInMultiTap) {
        presses = 0;
        performed();
    } else if (button.released) {
        // With a delay of 0.3, a first release at 2.0 leaves until 2.3 for the second press, which
        // then sets a deadline of its own.
        deadline = Time::Now() + tapDelay;
    }
}

ActionMap::ActionMap(const Data& data, const Data& schemes) : name(data.key) {
    for (const Data& action : data.Entries()) actions.emplace_back(action, schemes);
}

InputAction& ActionMap::operator[](std::string_view actionName) {
    return Named(actions, actionName);
}

void ActionMap::Update() {
    for (InputAction& action : actions) action.Update(enabled);
}

ActionAsset::ActionAsset(const std::string& name, const std::string& text) {
    const Data data = Data::Parse(text, name);
    schemes = data["schemes"];
    // Needs the schemes, because the name of each binding group is checked against them.
    for (const Data& map : data["maps"].Entries()) maps.emplace_back(map, schemes);
    // Comes last: if parsing throws, no destructor runs to take the asset off the list again.
    assets.push_back(this);
}

ActionAsset::~ActionAsset() {
    assets.Remove(this);
}

ActionMap& ActionAsset::operator[](std::string_view mapName) {
    return Named(maps, mapName);
}

std::string ActionAsset::SchemeOf(DeviceKind device) const {
    for (const Data& scheme : schemes.Entries()) {
        for (const Data& listed : scheme.Items()) {
            if (listed.Text() == kDeviceNames[static_cast<int>(device)]) return scheme.key;
        }
    }
    return {};
}

// By index, because a listener may create an asset.
void ActionAsset::UpdateAll() {
    // The count is read anew on each pass, so an asset that a listener creates is updated in the
    // same call.
    for (int i = 0; i < assets.Count(); ++i) {
        for (ActionMap& map : assets[i]->maps) map.Update();
    }
}
