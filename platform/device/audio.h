#pragma once
// Sound: the mixer, the clips, the sources and the playback log.
#include "platform/device/audio_backend.h"
#include "platform/device/audio_clip_library.h"
#include "platform/device/audio_mixer.h"
#include "platform/device/audio_playback.h"
#include "platform/device/audio_source.h"
