"""Music and beats: the music clips of each place, the music manager and the beat source of the
game scene (through scene.contribute_managers).

Nothing yet: this module is where that content goes."""
