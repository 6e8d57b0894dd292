/*
 * Plays one clip on track 0 of a skeleton, which is looked up on the first call and then kept.
 */
#include "Engine/Animation/Animation.h"

#include "Engine/Animation/RigData.h"

COMPONENT(Animation);

TrackEntry Animation::Play() {
    if (!skeleton) skeleton = node->GetInChildren<Skeleton>();
    const std::vector<Clip>& clips = skeleton->rig->clips;
    const TrackEntry entry = skeleton->Play(0, clip.empty() && !clips.empty() ? clips.front().name : clip);
    entry.SetMix(0);
    return entry;
}
