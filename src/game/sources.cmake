# Sources of src/game.
