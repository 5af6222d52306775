"""Pictures of built assets, for judging art by eye without running the game, and for movies."""
