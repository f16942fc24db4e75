# Sources of src/fx.
