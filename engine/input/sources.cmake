# Sources of engine/input.
