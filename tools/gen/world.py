"""The world: destructible props, explosives, vehicles and the scripted level triggers, as
templates (content/world/) and as placements in each story level (through levels.contribute).

Nothing yet: this module is where that content goes."""
