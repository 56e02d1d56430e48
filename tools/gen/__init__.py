"""The content generator: writes every file under content/ except content/scripts/.

One module per family of content, each registering its files with core.output() from its
generate() function; core.py holds what they share. Every module of this folder is imported
(alphabetically, so their contributions keep a stable order), then each generate() runs and
core writes the files. A new family is a new module here: it needs no change elsewhere.

Extension points: levels.contribute(fn) adds placements to every story level; scene.contribute_*
add managers, screens and objects to the game scene."""
