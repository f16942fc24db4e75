#pragma once
// What the audio module's classes share with the mixer and nobody else needs.
#include <cstdint>

namespace engine {
class Voice;
class AudioSample;

namespace mixer_internal {
/// True while an OpenAL context is current.
bool has_context();
/// Counts device openings, so an object made on an old device knows not to touch the new one.
uint64_t generation();
void add_voice(Voice* v);
void remove_voice(Voice* v);
void add_sample(AudioSample* s);
void remove_sample(AudioSample* s);
/// A fresh id for a voice.
uint64_t next_voice_id();
} // namespace mixer_internal
} // namespace engine
