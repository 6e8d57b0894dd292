/*
 * Turns a group's path into a volume factor by adding up the decibels of the groups it plays
 * through. The mixers that are on stand in a shared list in the order they came on, and GainOf
 * listens to the first.
 */
#include "Engine/Audio/AudioMixer.h"

#include "Engine/Core/Log.h"

COMPONENT(AudioMixer);

namespace {

List<AudioMixer*> mixers;

bool PlaysThrough(const std::string& path, const std::string& outer) {
    // The slash check keeps "Master/Musical" from playing through "Master/Music".
    return path.starts_with(outer) && (path.size() == outer.size() || path[outer.size()] == '/');
}

}  // namespace

float AudioMixer::GainOf(const std::string& group) {
    if (mixers.empty()) return 1;
    const AudioMixer& mixer = *mixers[0];
    float decibels = 0;
    for (const Group& each : mixer.groups) {
        // Adding decibels multiplies factors: -20 twice is -40, a factor of 0.01.
        if (PlaysThrough(group.empty() ? mixer.defaultGroup : group, each.path)) decibels += each.decibels;
    }
    // The limit applies to the sum, so two nested groups at -40 are silent together.
    return decibels > kSilentDecibels ? std::pow(10.0f, decibels / 20) : 0;
}

void AudioMixer::OnEnable() {
    mixers.push_back(this);
}

void AudioMixer::OnDisable() {
    mixers.Remove(this);
}

List<std::string> AudioMixer::FindMatchingGroups(std::string_view subPath) const {
    List<std::string> paths;
    for (const Group& group : groups) {
        if (group.path.find(subPath) != std::string::npos) paths.push_back(group.path);
    }
    return paths;
}

void AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    // If several groups share a parameter, the first is the one that is set.
    const auto group = std::ranges::find(groups, parameter, &Group::parameter);
    if (group == groups.end()) return Log::Error(Concat(Path(), " has no parameter '", parameter, "'"));
    group->decibels = decibels;
}

float AudioMixer::GetFloat(std::string_view parameter) const {
    const auto group = std::ranges::find(groups, parameter, &Group::parameter);
    return group == groups.end() ? 0 : group->decibels;
}
