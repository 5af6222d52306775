"""Turns short SVG drawings, whose shapes only name their colours, into fully painted pictures."""
