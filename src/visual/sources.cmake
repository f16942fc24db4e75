# Sources of src/visual.
