#pragma once
// The OpenAL Soft sound device: one source per voice, clips uploaded once per device as buffers, and a
// streamed clip (a music track) played from a small queue of buffers each voice refills from its own
// stream once a frame, its playback time counted in the frames played, so it reads back exact. Stereo
// pan places a mono clip on a half circle in front of the listener and balances a stereo one. A time
// set on a stopped source reads back and is where its next play starts. Opening fails (answering null)
// on machines without sound, and the engine keeps its silent device.

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine::sdl {

std::unique_ptr<AudioDevice> OpenOpenAlDevice();
// Installs libsndfile as the decoder of sound assets (Ogg Vorbis, WAV, FLAC), and libvorbisfile as the
// stream opener of long Ogg Vorbis ones.
void InstallSndfileDecoder();

}  // namespace engine::sdl
