# Sources of engine/math.
