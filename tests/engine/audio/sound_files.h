#pragma once
// Sound files the audio tests write for themselves with libsndfile, so no fixture is checked in.
#include <cstdint>
#include <string>
#include <vector>

namespace sound_files {

enum class Format { WAV, OGG, MP3 };

/// File extension of a format ("wav", "ogg", "mp3").
const char* extension(Format f);
/// Writes mono `samples` (-1..1) at `rate` Hz as `format` into the test output folder under `name`;
/// returns the path, empty on failure.
std::string write(const std::string& name, Format format, const std::vector<float>& samples,
                  int rate = 44100);
/// `frames` of a sine of `hz` at `amplitude`.
std::vector<float> sine(int frames, double hz, float amplitude, int rate = 44100);

} // namespace sound_files
