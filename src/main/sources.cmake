# Sources of src/main.
