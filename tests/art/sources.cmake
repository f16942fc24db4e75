# Build checks of the art pipeline (game_tests).
