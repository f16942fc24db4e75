# Sources of engine/ui.
