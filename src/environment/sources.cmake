# Sources of src/environment.
