#pragma once

#include "Engine/Scene/Fields.h"

/// The volume groups that sources play through. Of several mixers, the one that has been on longest is heard.
class AudioMixer final : public Component {
public:
    /// At this volume and below, a group is silent.
    static constexpr float kSilentDecibels = -80;

    struct Group {
        /// "Master/Music" plays through "Master" as well.
        std::string path;
        /// The name under which `SetFloat` sets its volume.
        std::string parameter;
        float decibels = 0;

        void Describe(Fields& fields) { FIELDS(path, parameter, decibels); }
    };

    List<Group> groups{{"Master", "Master"}, {"Master/Music", "Music"}, {"Master/Effects", "Effects"}};
    /// For the sources that name none.
    std::string defaultGroup = "Master/Effects";

    /// The factor by which the mixer that is heard scales a group; 1 when there is no mixer.
    static float GainOf(const std::string& group);

    void Describe(Fields& fields) override { FIELDS(groups, defaultGroup); }
    void OnEnable() override;
    void OnDisable() override;

    /// The paths that contain `subPath`, in the order of `groups`.
    List<std::string> FindMatchingGroups(std::string_view subPath) const;
    /// An unknown parameter is a logged error.
    void SetFloat(std::string_view parameter, float decibels);
    float GetFloat(std::string_view parameter) const;
};
