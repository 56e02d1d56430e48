#pragma once
// `zstreet content`: checks of loaded content that loading alone does not make, and a dump of
// every template as the content writer sees it (for comparing content before and after a change
// of the generator).
#include <cstdio>
#include <string>
#include <vector>

namespace zs {
class Engine;
}  // namespace zs

namespace app {

/// Faults of the content loaded into `engine`, one line each, in a stable order; empty when there
/// are none:
/// - every level content the level table plays (LevelManager.Levels[1..100]) exists, carries
///   `DestroyLevel` and an end trigger (an `EndTrigger` on an object with a trigger collider);
/// - every stage and cutscene the level table names is in StageManager.stages and
///   LevelManager.Cutscenes;
/// - every field that names templates names one: fields called "...Template" or "...Prefab", and
///   lists of which some entries are templates, hold no empty entry and no object of a tree.
std::vector<std::string> CheckContent(zs::Engine& engine);

/// Every template and scene of `engine`, one JSON line each in name order:
/// {"template": name, "object": the tree as the content writer writes it} (or "scene").
std::string DumpContent(zs::Engine& engine);

/// `zstreet content check|dump [--content DIR]`. Faults go to `err` as "zstreet: content: <what>";
/// exit 0 when clean (with one summary line on `out`), 1 on any fault or when content does not
/// load, 2 for a refused command line.
int ContentMain(const std::vector<std::string>& args, std::FILE* out, std::FILE* err);

}  // namespace app
