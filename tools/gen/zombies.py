"""Zombies: the zombie kinds (a base zombie plus what each kind changes, as instances, like the
heroes), their shared attribute records, the spawners of each story level (contributed through
levels.contribute), and the survival levels and their waves.

Nothing yet: this module is where that content goes. Its files go under content/zombies/ and
content/survival/."""
