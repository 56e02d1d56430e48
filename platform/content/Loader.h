#pragma once
// Reads content files (JSON, see docs/content-format.md) into the scene's assets: layers, controls,
// clips, templates and scenes. A load either succeeds whole or throws a LoadError whose what() is
// the single line "file: path: message"; templates and clips of a failed load are removed again.
// Templates of files loaded "on use" are built the first time they are needed; one that fails then
// throws the same one-line LoadError from the copy that needed it.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/LoadError.h"

namespace zs {

class Scene;
class GameObject;

/// Objects nested deeper than this (counting the trees that instances copy in) are refused.
inline constexpr int kMaxObjectDepth = 128;
/// Templates built from instances of templates, at most this many deep.
inline constexpr int kMaxInstanceDepth = 32;

class ContentLoader {
  public:
    /// One content file: the name used in messages, and its text.
    struct Source {
        std::string name;
        std::string text;
        /// Its templates are read and built the first time they are used (copied, or a reference
        /// needs one of their components) instead of during the load. Its layers, controls, clips
        /// and scenes, if any, load as usual.
        bool onUse = false;
    };
    struct Options {
        /// Folders of the content directory (relative, such as "levels") whose files' templates
        /// are built on first use. Empty: everything is built and checked during the load.
        std::vector<std::string> onUseFolders;
    };

    /// Every *.json file under `dir`, recursively, in sorted relative-path order. Files are named in
    /// messages as `dir` joined with their relative path.
    static void LoadDirectory(Scene& scene, const std::string& dir, const Options& options = {});
    /// One file, named in messages as given.
    static void LoadFile(Scene& scene, const std::string& file);
    /// One file's text; `name` is used in messages.
    static void LoadString(Scene& scene, const std::string& name, const std::string& text);
    /// Several files as one load: any file may name what another defines.
    static void LoadSources(Scene& scene, std::vector<Source> sources);

    /// Instantiates every loaded scene once, in load order; each copy carries the scene's own name.
    static void InstantiateScenes(Scene& scene);
    /// One scene by name, or null if there is none.
    static GameObject* InstantiateScene(Scene& scene, std::string_view name);
};

}  // namespace zs
