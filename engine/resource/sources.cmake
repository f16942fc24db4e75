# Sources of engine/resource.
