# The art and audio pipeline: SVG sources rasterised into <build>/assets.
