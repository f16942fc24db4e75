# Sources of engine/audio.
