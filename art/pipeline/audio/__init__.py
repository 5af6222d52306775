"""Synthesised effects and voices, and composed music."""
