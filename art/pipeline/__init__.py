"""Builds every picture, layout, skeleton, particle and sound of the game from the sources in art/."""
