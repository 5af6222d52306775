"""Builds every picture, layout, skeleton, particle and sound of the game from the sources in art/."""

import os

# The build already has one process for each core. This must be set before numpy is loaded.
os.environ.setdefault("OPENBLAS_NUM_THREADS", "1")
