/*
 * Ties a voice's end to the node's signal, and its sound to the tree.
 */
#include "engine/audio/audio_player.h"

namespace engine {

AudioPlayer::AudioPlayer(std::string name) : Node(std::move(name)) {
    _voice.on_finished = [this] {
        if (!is_freeing()) finished.emit();
    };
}

void AudioPlayer::on_exit() {
    _voice.stop();
}

} // namespace engine
