#pragma once

#include "Engine/Engine.h"

/// An effect on the shared source.
void PlaySound(AudioClip clip, float volume = 1, float pitch = 1, float panStereo = 0);

/// The same at a volume from 0.6 to 1 and a pitch from 0.9 to 1.1, for a sound that is heard often.
void PlayVariedSound(AudioClip clip);
/// Any one of the clips, varied.
void PlaySound(const List<AudioClip>& clips);
