#pragma once
// Reads content files (JSON, see docs/content-format.md) into the engine's assets: clips, layers,
// templates and scenes. A load either succeeds whole or throws a LoadError whose what() is the
// single line "file: path: message"; templates and clips of a failed load are removed again.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zs {

class Engine;
class GameObject;

class ContentLoader {
  public:
    /// One content file: the name used in messages, and its text.
    struct Source {
        std::string name;
        std::string text;
    };

    /// Every *.json file under `dir`, recursively, in sorted relative-path order. Files are named in
    /// messages as `dir` joined with their relative path.
    static void LoadDirectory(Engine& engine, const std::string& dir);
    /// One file, named in messages as given.
    static void LoadFile(Engine& engine, const std::string& file);
    /// One file's text; `name` is used in messages.
    static void LoadString(Engine& engine, const std::string& name, const std::string& text);
    /// Several files as one load: every template of every file is built before any reference is
    /// resolved, so files may refer to each other's templates.
    static void LoadSources(Engine& engine, const std::vector<Source>& sources);

    /// Instantiates every loaded scene once, in load order; each copy carries the scene's own name.
    static void InstantiateScenes(Engine& engine);
    /// One scene by name, or null if there is none.
    static GameObject* InstantiateScene(Engine& engine, std::string_view name);
};

}  // namespace zs
