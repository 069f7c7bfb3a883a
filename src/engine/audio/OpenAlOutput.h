// The sound device, through OpenAL.
#pragma once

#include "engine/audio/Audio.h"

namespace lumidor {

/// Null when the machine has no sound device.
std::unique_ptr<AudioOutput> openSoundDevice();

} // namespace lumidor
