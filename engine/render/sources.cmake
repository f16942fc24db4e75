# Sources of engine/render.
