# Sources of src/paint.
