#pragma once
// Ogg Vorbis read as it plays, from an asset's bytes in memory through libvorbisfile: the stream opener the
// window installs beside libsndfile's decoder (AudioClip::SetStreamOpener). A seek lands on the very sample
// frame asked for (libsndfile's own seek lands a short block early near a stream's end), and the samples
// read are those libsndfile's whole decode gives. Bytes that are no Ogg Vorbis, a chain of several streams,
// or channels or a rate outside the decoder's bounds open no stream (the clip is then decoded whole). Safe
// off the main thread; logs nothing.

#include <memory>

#include "engine/audio/audio_clip.h"

namespace engine {

std::unique_ptr<AudioStream> OpenVorbisStream(std::shared_ptr<const AudioClipAsset> asset);

}  // namespace engine
