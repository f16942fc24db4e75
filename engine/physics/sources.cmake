# Sources of engine/physics.
