# Sources of src/enemies.
