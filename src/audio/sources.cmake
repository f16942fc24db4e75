# Sources of src/audio.
