# Sources of engine/text.
