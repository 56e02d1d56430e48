"""Pickups: the coin templates placed in levels and the coin spawners of each story level
(contributed through levels.contribute).

Nothing yet: this module is where that content goes. Its files go under content/pickups/."""
