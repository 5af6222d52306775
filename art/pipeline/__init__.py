"""Builds every picture, layout, skeleton, particle and sound of the game from the sources in art/."""

import os

# The build already has one process for each core. These must be set before numpy and Pillow are loaded.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
os.environ.setdefault("OMP_NUM_THREADS", "1")
