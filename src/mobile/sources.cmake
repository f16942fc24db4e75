# Sources of src/mobile.
