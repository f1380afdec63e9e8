#pragma once
// Writing sounds: RIFF WAVE 16-bit PCM at 44100 Hz, and Ogg Vorbis through libvorbisenc.

#include "synth.h"

#include <string>

// Mono when right is empty, else stereo (both of the same length).
bool writeWAV(const std::string& path, const tSamples& left, const tSamples& right = {});
// Stereo Ogg Vorbis at the given VBR quality (-0.1..1).
bool writeOgg(const std::string& path, const tSamples& left, const tSamples& right, float quality = 0.3f);
