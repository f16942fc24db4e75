# Sources of src/items.
