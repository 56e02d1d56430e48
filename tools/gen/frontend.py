"""The front end: the main menu, hero selection and level select screens and their buttons,
added to the game scene through scene.contribute_screens (and any managers they need through
scene.contribute_managers).

Nothing yet: this module is where that content goes."""
