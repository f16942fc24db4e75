# Sources of src/player.
