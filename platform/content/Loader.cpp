/*
 * Reads content JSON into a scene: layers, buttons, audio clips, and object trees for templates
 * and scenes. One Loading runs per call: it parses its sources, declares what objects may name,
 * indexes the roots by name and then builds the trees, pulling in other templates as instances and
 * references need them. The current file, path, root, object and deferred calls are members that a
 * nested build saves and puts back. References are resolved once their tree is complete. A failed
 * load takes its templates and clips out again; templates left for first use keep the Loading
 * alive through the assets.
 */
#include "platform/content/Loader.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <map>

#include "platform/audio/Audio.h"
#include "platform/base/Files.h"
#include "platform/content/Assets.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Registry.h"
#include "platform/core/Scene.h"
#include "platform/json/Json.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/VirtualButtons.h"

namespace zs {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// ---- the loader's own records -----------------------------------------------------------------

/// The plain keys of an object (the loader reads components, children, instance and set itself).
struct ObjectKeys {
    // The defaults here never reach an object by themselves: ApplyKeys uses a member only when its
    // key is written in the JSON.
    std::string name;
    std::string tag;
    std::string layer;
    bool active = true;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
};

// The "layers" section of one file. An inner list of `ignore` may have any length as far as the
// record is concerned; IgnoreLayers insists on two names.
struct LayerKeys {
    std::vector<std::string> add;
    std::vector<std::vector<std::string>> ignore;
};

/// The loader words its own records' problems briefly, as it always has.
std::string PlainMessage(const RecordInfo& r, RecordProblem p, std::string_view key) {
    switch (p) {
        case RecordProblem::NotAnObject:
            return r.what;
        case RecordProblem::UnknownKey:
            return "unknown key '" + std::string(key) + "'";
        case RecordProblem::MissingKey:
            return "missing \"" + std::string(key) + "\"";
    }
    return {};
}

// Pose limits: beyond them Box2D cannot place bodies.
constexpr double kMaxPosition = 1e6;
constexpr double kMaxRotation = 1e6;
constexpr double kMaxScale = 1e4;

}  // namespace

// A specialisation must stand in a namespace that encloses the primary template, so the unnamed
// namespace is closed before these two and opened again after them. They must also come before the
// first use of RecordOf for their types.
template <>
struct RecordTraits<ObjectKeys> {
    static void Describe(RecordBuilder<ObjectKeys>& r) {
        // Limits belongs to the field named just before it, and for position and scale it bounds
        // both coordinates. Keys given with Own count as known, so they are not reported, but
        // their values are left to FillObject and the methods it calls.
        r.What("expected an object")
            .Field("name", &ObjectKeys::name)
            .Field("tag", &ObjectKeys::tag)
            .Field("layer", &ObjectKeys::layer)
            .Field("active", &ObjectKeys::active)
            .Field("position", &ObjectKeys::position)
            .Limits(-kMaxPosition, kMaxPosition)
            .Field("rotation", &ObjectKeys::rotation)
            .Limits(-kMaxRotation, kMaxRotation)
            .Field("scale", &ObjectKeys::scale)
            .Limits(-kMaxScale, kMaxScale)
            .Own("components")
            .Own("children")
            .Own("instance")
            .Own("set")
            .Own("at")
            .Messages(&PlainMessage);
    }
};

template <>
struct RecordTraits<LayerKeys> {
    static void Describe(RecordBuilder<LayerKeys>& r) {
        r.What("expected {\"add\": [names], \"ignore\": [[a, b], ...]}")
            .Field("add", &LayerKeys::add)
            .Field("ignore", &LayerKeys::ignore)
            .Messages(&PlainMessage);
    }
};

namespace {

// Joins segments with dots, except before an index: "templates", "[2]", "components", "[0]" become
// "templates[2].components[0]".
std::string JoinPath(const std::vector<std::string>& segments) {
    if (segments.empty()) return "(root)";
    std::string s;
    for (const std::string& seg : segments) {
        if (!s.empty() && !(seg.size() > 0 && seg.front() == '[')) s += '.';
        s += seg;
    }
    return s;
}

std::string Index(size_t i) { return "[" + std::to_string(i) + "]"; }

// Counts levels, not steps: an object without children has height 1, one with a child and a
// grandchild has 3. FillInstance relies on this when it adds the height to a depth.
int Height(const GameObject& g) {
    int h = 0;
    for (Transform* c : g.transform().children()) h = std::max(h, Height(c->gameObject()));
    return h + 1;
}

/// A quick read of a file that holds nothing but {"templates": [...]}: the name of each template
/// ("name", else "instance"), without building any JSON. False for anything else or anything odd
/// (escapes in strings, malformed text), which the full parse then reads and reports.
class NameScan {
  public:
    explicit NameScan(std::string_view text) : t_(text) {}

    // Accepts exactly one key, "templates", with a list of objects. When it returns false, `names`
    // may already hold the names found before the odd spot, so the caller must drop them.
    bool Run(std::vector<std::string>& names) {
        if (!Space() || !Expect('{') || !Space()) return false;
        std::string key;
        if (!String(&key) || key != "templates" || !Space() || !Expect(':') || !Space() || !Expect('['))
            return false;
        if (!Space()) return false;
        if (Peek(']')) {
            ++i_;
        } else {
            for (;;) {
                std::string name;
                if (!Template(name)) return false;
                names.push_back(std::move(name));
                if (!Space()) return false;
                // A comma must be followed by another template, since Template insists on '{'. A
                // trailing comma therefore makes the scan give up.
                if (Peek(',')) {
                    ++i_;
                    if (!Space()) return false;
                    continue;
                }
                if (!Expect(']')) return false;
                break;
            }
        }
        // Another key after the list, or text after the closing brace, ends the scan with false. A
        // file that also has "scenes" or "layers" thus goes to the full parse and is never indexed
        // by names alone.
        return Space() && Expect('}') && Space() && i_ == t_.size();
    }

  private:
    bool Peek(char c) const { return i_ < t_.size() && t_[i_] == c; }
    bool Expect(char c) {
        if (!Peek(c)) return false;
        ++i_;
        return true;
    }
    /// Skips white space and comments; false on a comment that does not close.
    bool Space() {
        // Finding nothing to skip is also true. A line comment is skipped up to its newline, which
        // the next turn takes as white space.
        while (i_ < t_.size()) {
            const char c = t_[i_];
            if (c == ' ' || c == '\n' || c == '\r' || c == '\t') {
                ++i_;
            } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '/') {
                while (i_ < t_.size() && t_[i_] != '\n') ++i_;
            } else if (c == '/' && i_ + 1 < t_.size() && t_[i_ + 1] == '*') {
                const size_t end = t_.find("*/", i_ + 2);
                if (end == std::string_view::npos) return false;
                i_ = end + 2;
            } else {
                break;
            }
        }
        return true;
    }
    /// A string without escapes or control characters; kept in `out` unless null.
    bool String(std::string* out) {
        if (!Expect('"')) return false;
        const size_t start = i_;
        // The first quote found may be an escaped one. Its backslash then lies before `close`, so
        // the loop below meets it and refuses the string instead of cutting it short.
        const size_t close = t_.find('"', i_);
        if (close == std::string_view::npos) return false;
        for (; i_ < close; ++i_) {
            const unsigned char c = static_cast<unsigned char>(t_[i_]);
            // Bytes from 0x80 up are refused only in strings that are kept, so a name or key
            // outside ASCII is left to the full parse. In skipped strings they do not matter.
            if (c == '\\' || c < 0x20 || (out && c >= 0x80)) return false;
        }
        if (out) out->assign(t_.substr(start, i_ - start));
        ++i_;
        return true;
    }
    /// Skips one value. Inside objects and arrays only brackets, strings and comments are
    /// followed: the full parse judges the rest when the template is built.
    bool Value() {
        if (i_ == t_.size()) return false;
        const char c = t_[i_];
        if (c == '"') return String(nullptr);
        if (c != '{' && c != '[') {
            // A number or literal: its characters.
            const size_t start = i_;
            while (i_ < t_.size() && (std::isalnum(static_cast<unsigned char>(t_[i_])) || t_[i_] == '-' ||
                                      t_[i_] == '+' || t_[i_] == '.'))
                ++i_;
            return i_ > start;
        }
        // Follows nesting by count alone: for [{"a": 1}] the depth goes 1, 2, 1, 0 and the scan
        // stops just past the last bracket. Which kind of bracket closes which is not compared
        // here.
        int depth = 0;
        while (i_ < t_.size()) {
            switch (t_[i_]) {
                case '"':
                    if (!String(nullptr)) return false;
                    // Goes round without the increment below, because String has already moved
                    // past the closing quote. The '/' case does the same after Space.
                    continue;
                case '/': {
                    const size_t at = i_;
                    if (!Space() || i_ == at) return false;  // an unclosed comment, a stray '/'
                    continue;
                }
                case '{':
                case '[':
                    // The limit is shared with the JSON parser's header, and a deeper value sends
                    // the file to the full parse.
                    if (++depth > kMaxJsonDepth) return false;
                    break;
                case '}':
                case ']':
                    if (--depth == 0) {
                        ++i_;
                        return true;
                    }
                    break;
                default:
                    break;
            }
            ++i_;
        }
        // The text ended while a bracket was still open.
        return false;
    }
    bool Template(std::string& name) {
        if (!Expect('{') || !Space()) return false;
        std::string named, instance;
        bool hasName = false, hasInstance = false;
        if (!Peek('}')) {
            for (;;) {
                std::string key;
                if (!String(&key) || !Space() || !Expect(':') || !Space()) return false;
                if (key == "name" || key == "instance") {
                    // A repeated key, or a value that is not a string, makes the scan give up, so
                    // the name it reports can only come from one plain string.
                    if ((key == "name" ? hasName : hasInstance) || !Peek('"')) return false;
                    if (!String(key == "name" ? &named : &instance)) return false;
                    (key == "name" ? hasName : hasInstance) = true;
                } else if (!Value()) {
                    return false;
                }
                if (!Space()) return false;
                // Expect moves past the comma when there is one; otherwise the loop ends and the
                // closing brace is checked below.
                if (Expect(',')) {
                    if (!Space()) return false;
                    continue;
                }
                break;
            }
        }
        if (!Expect('}')) return false;
        if (!hasName && !hasInstance) return false;
        // "name" wins over "instance", the same choice IndexRoots makes, so an on-use template
        // gets the same name whichever way its file was read.
        name = hasName ? named : instance;
        return !name.empty();
    }

    std::string_view t_;
    size_t i_ = 0;
};

bool ScanTemplateNames(std::string_view text, std::vector<std::string>& names) {
    names.clear();
    return NameScan(text).Run(names);
}

/// One load of one or more files. Everything it adds to the assets is recorded so that a failed
/// load can take it out again.
class Loading final : public LoadContext, public PendingTemplates {
  public:
    // Each of the three services may be null. Run refuses to start without assets; a missing
    // physics world or button service is an error only once content asks for layers or buttons.
    Loading(Scene& scene, std::vector<ContentLoader::Source> sources)
        : scene_(scene),
          sources_(std::move(sources)),
          assets_(scene.Service<Assets>()),
          physics_(scene.Service<PhysicsWorld>()),
          input_(scene.Service<VirtualButtons>()) {}

    [[noreturn]] void Fail(const std::string& message) override {
        // The message is put together at the throw, while path_ is still whole. The path scopes
        // shorten path_ as the stack unwinds, so the location could not be worked out later.
        throw LoadError(file_ + ": " + JoinPath(path_) + ": " + message);
    }
    void Defer(std::function<void()> fn) override {
        // Keeps the whole position along with the function, because by the time RunDeferred calls
        // it the reader has moved on to other objects, and perhaps to another root.
        deferred_.push_back({std::move(fn), file_, path_, root_, rootDescription_, object_});
    }
    GameObject* ResolveObject(const json& reference) override;
    Assets& assets() override { return *assets_; }
    const PhysicsWorld* physics() override { return physics_; }
    GameObject* currentObject() override { return object_; }
    void PushPath(std::string segment) override { path_.push_back(std::move(segment)); }
    void PopPath() override {
        // After a throw there can be more pops than segments. A nested build replaces path_ and
        // does not restore it when it fails, so the scopes of the outer builds then unwind against
        // the shorter inner path.
        if (!path_.empty()) path_.pop_back();
    }

    /// Loads every source; true when some templates are left to be built on first use (this
    /// object must then live as long as they do).
    bool Run();
    void BuildPending(GameObject& root) override;

  private:
    struct Deferred {
        std::function<void()> fn;
        std::string file;
        std::vector<std::string> path;
        GameObject* root;
        std::string rootDescription;
        GameObject* object;
    };
    /// A template or scene of this load, built on first need.
    struct Entry {
        // Index into sources_, and equally into docs_, parsed_ and layers_.
        size_t file;
        std::vector<std::string> path;
        const json* j;  // null until the file of an on-use template is parsed
        // Owned by the assets, not by this entry.
        GameObject* root;
        bool scene;
        bool onUse = false;
        size_t item = 0;  // its index in the file's "templates"
        // Goes from Pending to Building to Built. Failed is set only by BuildPending, for a first
        // use after the load; a failure during the load ends the whole load instead.
        enum class State { Pending, Building, Built, Failed } state = State::Pending;
    };
    /// What one build changes and puts back when it is done.
    struct Place {
        std::string file;
        std::vector<std::string> path;
        GameObject* root;
        std::string rootDescription;
        GameObject* object;
        std::vector<Deferred> deferred;
    };

    void Parse(size_t file);
    /// An on-use file whose template names the quick scan found: parsed on first build.
    void IndexScanned(size_t file, const std::vector<std::string>& names);
    const json& EntryJson(Entry& e);
    void AddLayers(size_t file);
    void IgnoreLayers(size_t file);
    void DeclareControls(size_t file);
    void LoadClips(size_t file);
    void IndexRoots(size_t file, const char* key, bool scenes);
    void Build(size_t entry);
    void FillObject(GameObject& g, const json& j, int depth);
    void FillInstance(GameObject& g, const json& j, const ObjectKeys& keys, int depth);
    void ApplyKeys(GameObject& g, const json& j, const ObjectKeys& keys);
    void AddComponentsAndChildren(GameObject& g, const json& j, int depth);
    /// The "at" entries of an instance: changes of objects inside it, by child path.
    void ChangeInside(GameObject& instance, const json& changes, int depth);
    void ApplyOverride(GameObject& instance, const std::string& key, const json& value);
    void LoadComponent(GameObject& g, const json& j);
    int LayerByName(const std::string& name);
    const GameObject* TemplateFor(const std::string& name);
    void RunDeferred();
    void Rollback();
    // Starts a new location: the path given replaces the old one, it is not added to it. Calling
    // this inside a LoadPathScope would make that scope pop a segment it did not push.
    void At(size_t file, std::vector<std::string> path = {}) {
        file_ = sources_.at(file).name;
        path_ = std::move(path);
    }
    // Moves the deferred calls out, so the build that follows starts with an empty list and its
    // RunDeferred runs its own calls only. Restore must follow on success, or the outer build
    // loses its references.
    Place Save() { return {file_, path_, root_, rootDescription_, object_, std::move(deferred_)}; }
    void Restore(Place p) {
        file_ = std::move(p.file);
        path_ = std::move(p.path);
        root_ = p.root;
        rootDescription_ = std::move(p.rootDescription);
        object_ = p.object;
        deferred_ = std::move(p.deferred);
    }

    Scene& scene_;
    std::vector<ContentLoader::Source> sources_;
    Assets* assets_;
    PhysicsWorld* physics_;
    VirtualButtons* input_;
    std::vector<json> docs_;  // one per source, sized once: entries point into them
    // Set at the very end of Parse, so a file that failed is not taken for a parsed one.
    std::vector<bool> parsed_;
    // Filled by Parse and applied later by AddLayers and IgnoreLayers.
    std::vector<LayerKeys> layers_;
    bool loading_ = false;                        // inside Run (a first-use build runs on its own otherwise)
    std::map<const GameObject*, size_t> byRoot_;  // on-use entries by template root
    std::map<size_t, std::string> failures_;      // on-use builds that failed, by entry

    std::string file_;
    std::vector<std::string> path_;
    GameObject* root_ = nullptr;    // references are resolved inside this tree
    std::string rootDescription_;   // "template 'X'" / "scene 'X'" / "instance 'X'", for messages
    GameObject* object_ = nullptr;  // whose component is being read
    std::vector<Deferred> deferred_;

    std::vector<Entry> entries_;
    // Holds scenes as well as templates, but only those of this load; TemplateFor turns to the
    // assets for the others.
    std::map<std::string, size_t, std::less<>> byName_;
    std::vector<std::string> chain_;  // the templates being built, outermost first
    // Names of scenes are recorded here too; Rollback removes both the same way.
    std::vector<std::string> addedTemplates_;
    std::vector<std::string> addedClips_;
};

void Loading::Parse(size_t file) {
    // Resets the path to the root of the file. A caller that was somewhere else must set its place
    // again afterwards, as EntryJson does.
    At(file);
    const ContentLoader::Source& src = sources_[file];
    json& doc = docs_[file];
    std::string error;
    if (!ParseJson(src.text, doc, error, {.comments = true})) Fail(error);
    if (!doc.is_object())
        Fail("expected an object with \"clips\", \"layers\", \"controls\", \"templates\" or \"scenes\"");
    for (auto& [key, value] : doc.items()) {
        if (key == "clips" || key == "layers" || key == "templates" || key == "scenes" || key == "controls")
            continue;
        LoadPathScope at(*this, key);
        Fail("unknown key '" + key + "'");
    }
    // Only read and checked here. The physics world is not touched until every file that Run
    // parses up front has passed.
    if (doc.contains("layers")) {
        LoadPathScope at(*this, "layers");
        ReadRecord(*this, layers_[file], doc["layers"]);
    }
    parsed_[file] = true;
}

void Loading::AddLayers(size_t file) {
    const LayerKeys& layers = layers_[file];
    for (size_t i = 0; i < layers.add.size(); ++i) {
        At(file, {"layers", "add", Index(i)});
        const std::string& name = layers.add[i];
        if (name.empty()) Fail("a layer needs a name");
        if (!physics_) Fail("there is no physics world to add layers to");
        // A result below zero means the name is unknown, here and in LayerByName.
        if (physics_->NameToLayer(name) >= 0) continue;  // declaring a known layer again is harmless
        if (physics_->AddLayer(name) < 0)
            Fail("cannot add layer '" + name + "': all " + std::to_string(PhysicsWorld::kMaxLayers) +
                 " layers are in use");
    }
}

// Without a physics world every name is unknown, so a caller that gets a result back may use
// physics_ without testing it.
int Loading::LayerByName(const std::string& name) {
    const int layer = physics_ ? physics_->NameToLayer(name) : -1;
    if (layer < 0) Fail("unknown layer '" + name + "'");
    return layer;
}

// Runs after AddLayers has gone through all files, so a pair may name layers that another file
// adds.
void Loading::IgnoreLayers(size_t file) {
    const LayerKeys& layers = layers_[file];
    for (size_t i = 0; i < layers.ignore.size(); ++i) {
        At(file, {"layers", "ignore", Index(i)});
        const auto& pair = layers.ignore[i];
        if (pair.size() != 2) Fail("expected a pair of layer names [a, b]");
        int l[2];
        for (size_t k = 0; k < 2; ++k) {
            LoadPathScope side(*this, Index(k));
            l[k] = LayerByName(pair[k]);
        }
        // physics_ cannot be null here, since LayerByName would have failed on the first name.
        physics_->IgnoreLayerCollision(l[0], l[1], true);
    }
}

void Loading::DeclareControls(size_t file) {
    const json& doc = docs_[file];
    if (!doc.contains("controls")) return;
    At(file, {"controls"});
    const json& list = doc["controls"];
    if (!list.is_array()) Fail("expected a list of buttons");
    for (size_t i = 0; i < list.size(); ++i) {
        LoadPathScope item(*this, Index(i));
        ButtonInfo b;
        ReadRecord(*this, b, list[i]);
        if (!input_) Fail("there are no virtual buttons to declare");
        // Copied for the message below, because `b` is moved into Declare before the result is
        // known.
        const std::string name = b.name;
        if (!input_->Declare(std::move(b))) {
            LoadPathScope k(*this, "name");
            Fail("duplicate button '" + name + "'");
        }
    }
}

void Loading::LoadClips(size_t file) {
    const json& doc = docs_[file];
    if (!doc.contains("clips")) return;
    At(file, {"clips"});
    const json& clips = doc["clips"];
    if (!clips.is_array()) Fail("expected a list of clips");
    for (size_t i = 0; i < clips.size(); ++i) {
        LoadPathScope item(*this, Index(i));
        AudioClip clip;
        ReadRecord(*this, clip, clips[i]);
        // The clip is added before the next one is read, so this finds a double within the same
        // list as well as one from another file or an earlier load.
        if (assets().FindClip(clip.name)) {
            LoadPathScope k(*this, "name");
            Fail("duplicate clip '" + clip.name + "'");
        }
        // Recorded first because the clip is moved away on the next line.
        addedClips_.push_back(clip.name);
        assets().AddClip(std::move(clip));
    }
}

// Creates an empty, named root for each entry and leaves the filling to Build. That is what lets a
// template name one that is defined later or in another file.
void Loading::IndexRoots(size_t file, const char* key, bool scenes) {
    const json& doc = docs_[file];
    if (!doc.contains(key)) return;
    At(file, {key});
    const json& list = doc[key];
    if (!list.is_array()) Fail("expected a list of objects");
    for (size_t i = 0; i < list.size(); ++i) {
        At(file, {key, Index(i)});
        const json& j = list[i];
        if (!j.is_object()) Fail("expected an object");
        // An instance is named after its template unless it says otherwise.
        const char* nameKey = j.contains("name") ? "name" : (j.contains("instance") ? "instance" : nullptr);
        if (!nameKey) Fail("missing \"name\"");
        std::string name;
        {
            LoadPathScope at(*this, nameKey);
            ReadValue(*this, name, j[nameKey]);
        }
        // Templates and scenes share one set of names, so a scene cannot take the name of a
        // template. FindScene only decides how the message words it.
        if (assets().FindTemplate(name)) {
            LoadPathScope at(*this, nameKey);
            Fail(std::string(assets().FindScene(name) ? "duplicate scene '" : "duplicate template '") + name +
                 "'");
        }
        auto root = std::make_unique<GameObject>(name);
        GameObject* g = scenes ? assets().AddScene(std::move(root)) : assets().AddTemplate(std::move(root));
        addedTemplates_.push_back(name);
        byName_[name] = entries_.size();
        // `&j` points into docs_, which is not resized after Run has set its size, so the pointer
        // holds for as long as this object lives.
        entries_.push_back({file, path_, &j, g, scenes});
        if (!scenes && sources_[file].onUse) {
            entries_.back().onUse = true;
            byRoot_[g] = entries_.size() - 1;
            // From now on the root can call BuildPending on this object. Build clears the mark
            // when the tree is done.
            g->SetPendingBuild(this);
        }
    }
}

// Does for scanned names what IndexRoots does for parsed ones, but with a null `j` and the
// position in the list instead. EntryJson uses that position to find the object once the file is
// parsed.
void Loading::IndexScanned(size_t file, const std::vector<std::string>& names) {
    for (size_t i = 0; i < names.size(); ++i) {
        At(file, {"templates", Index(i)});
        const std::string& name = names[i];
        if (assets().FindTemplate(name)) {
            LoadPathScope at(*this, "name");
            Fail(std::string(assets().FindScene(name) ? "duplicate scene '" : "duplicate template '") + name +
                 "'");
        }
        GameObject* g = assets().AddTemplate(std::make_unique<GameObject>(name));
        addedTemplates_.push_back(name);
        byName_[name] = entries_.size();
        entries_.push_back({file, path_, nullptr, g, false, true, i});
        byRoot_[g] = entries_.size() - 1;
        g->SetPendingBuild(this);
    }
}

const json& Loading::EntryJson(Entry& e) {
    // Already looked up, or set by IndexRoots from a file parsed during the load.
    if (e.j) return *e.j;
    // The first template needed from a scanned file parses the whole file; its other templates
    // then find it parsed.
    if (!parsed_[e.file]) Parse(e.file);
    // Parse left the path at the root of the file, so the entry's own place is set again before
    // anything can fail.
    At(e.file, e.path);
    const json& doc = docs_[e.file];
    const json* list = doc.contains("templates") ? &doc["templates"] : nullptr;
    const json* j = list && list->is_array() && e.item < list->size() ? &(*list)[e.item] : nullptr;
    if (!j || !j->is_object()) Fail("expected an object");
    // Kept so that the lookup is done once.
    e.j = j;
    return *j;
}

// Fills one root and resolves its references, at most once. It can be entered again while it runs,
// for other entries, when an instance or a reference needs a template that is not built yet. On a
// throw nothing is restored here; Run rolls back and BuildPending cleans up instead.
void Loading::Build(size_t index) {
    // The reference stays good through nested builds, because entries_ grows only while Run
    // indexes the roots, before the first build.
    Entry& e = entries_[index];
    if (e.state == Entry::State::Built) return;
    if (e.state == Entry::State::Building) {
        // With templates A and B under construction, asking for A again gives "A -> B -> A".
        std::string cycle;
        auto from = std::find(chain_.begin(), chain_.end(), e.root->name());
        for (auto it = from; it != chain_.end(); ++it) cycle += *it + " -> ";
        Fail("template cycle: " + cycle + e.root->name());
    }
    // chain_ holds the builds in progress, so this bounds how deep builds can recurse into each
    // other.
    if (static_cast<int>(chain_.size()) >= kMaxInstanceDepth)
        Fail("instances of templates nested deeper than " + std::to_string(kMaxInstanceDepth));
    // A build that failed on an earlier first use is not tried again; it reports the same line as
    // then.
    if (e.state == Entry::State::Failed) throw LoadError(failures_[index]);
    // Saved before EntryJson, which already changes the file and path.
    Place outer = Save();
    const json& j = EntryJson(e);
    // Set only after the JSON is at hand, so a file that does not parse leaves the entry Pending.
    // BuildPending allows for that.
    e.state = Entry::State::Building;
    chain_.push_back(e.root->name());
    At(e.file, e.path);
    root_ = e.root;
    rootDescription_ = (e.scene ? "scene '" : "template '") + e.root->name() + "'";
    object_ = nullptr;
    // The root is level 1 for the depth limits.
    FillObject(*e.root, j, 1);
    // Must come after the tree is filled, since a reference may point at an object written further
    // down, and before the state becomes Built, so that users of a built template find its
    // references resolved.
    RunDeferred();
    entries_[index].state = Entry::State::Built;
    entries_[index].root->SetPendingBuild(nullptr);
    chain_.pop_back();
    Restore(std::move(outer));
}

// Called for a root that carries the pending mark. An unknown root only loses the mark.
void Loading::BuildPending(GameObject& root) {
    auto it = byRoot_.find(&root);
    if (it == byRoot_.end()) {
        root.SetPendingBuild(nullptr);
        return;
    }
    const size_t index = it->second;
    const Entry::State state = entries_[index].state;
    // During a load a template being built is used as it stands, as for a template of any file.
    if (state == Entry::State::Built || state == Entry::State::Building) return;
    // During the load the error goes straight up to Run, which takes the whole load out again.
    if (loading_) return Build(index);
    // A first use after the load: on its own, with the load's one line when it fails. Whatever was
    // being built then is left failed (its partial tree is never copied), the rest stays usable.
    try {
        try {
            Build(index);
        } catch (const LoadError&) {
            throw;
        } catch (const std::exception& e) {
            // Fail throws a LoadError from inside the outer try, so other exceptions get a
            // location and still pass through the cleanup below.
            Fail(e.what());
        }
    } catch (const LoadError& e) {
        // More than one entry can be under construction when a nested build fails, and each of
        // them has a partial tree, so all are marked with the same message.
        for (size_t i = 0; i < entries_.size(); ++i) {
            if (entries_[i].state != Entry::State::Building) continue;
            entries_[i].state = Entry::State::Failed;
            failures_[i] = e.what();
        }
        // The entry asked for may not have reached Building, for example when its file did not
        // parse. It is marked here so that the next use repeats the message.
        if (entries_[index].state != Entry::State::Failed) {
            entries_[index].state = Entry::State::Failed;
            failures_[index] = e.what();
        }
        // The throw skipped the pop in Build. A name left in the chain would be reported as a
        // cycle by the next first use, and a leftover deferred call would run in the wrong build.
        chain_.clear();
        deferred_.clear();
        throw;
    }
}

// Returns the template ready to be copied: one of this load is built first, which returns at once
// if it already was. Null means that the name is unknown to this load and to the assets.
const GameObject* Loading::TemplateFor(const std::string& name) {
    if (auto it = byName_.find(name); it != byName_.end()) {
        Build(it->second);
        return entries_[it->second].root;
    }
    return assets().FindTemplate(name);  // from an earlier load
}

// Fills an object that already exists, for roots and children alike; `depth` is its level, with
// the root at 1. The shape of the object and its key names are checked before any value is read or
// applied.
void Loading::FillObject(GameObject& g, const json& j, int depth) {
    if (!j.is_object()) Fail("expected an object");
    if (depth > kMaxObjectDepth)
        Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    const RecordInfo& record = RecordOf<ObjectKeys>();
    // Done before the checks that follow, so a misspelt key is named as such and not reported as a
    // missing "name".
    for (auto& [key, value] : j.items()) {
        if (record.IsKey(key)) continue;
        LoadPathScope at(*this, key);
        Fail("unknown key '" + key + "'");
    }
    // An instance may leave out "name", since the copied template brings one. A plain object must
    // have it.
    const bool instance = j.contains("instance");
    if (!instance && !j.contains("name")) Fail("missing \"name\"");
    for (const char* key : {"set", "at"}) {
        if (instance || !j.contains(key)) continue;
        LoadPathScope at(*this, key);
        Fail("\"" + std::string(key) +
             "\" changes an instance: the object needs \"instance\": template name");
    }
    ObjectKeys keys;
    ReadRecord(*this, keys, j);
    if (instance) return FillInstance(g, j, keys, depth);
    ApplyKeys(g, j, keys);
    AddComponentsAndChildren(g, j, depth);
}

// Applies only the keys that are written. This matters for instances: with a template at position
// (3, 4), an instance without "position" stays there, where taking the default from `keys` would
// move it to (0, 0).
void Loading::ApplyKeys(GameObject& g, const json& j, const ObjectKeys& keys) {
    if (j.contains("name")) g.SetName(keys.name);
    if (j.contains("tag")) g.SetTag(keys.tag);
    if (j.contains("layer")) {
        // ReadRecord saw only a string here. Whether the layer exists is checked now, so the path
        // has to be narrowed again for the message.
        LoadPathScope at(*this, "layer");
        g.SetLayer(LayerByName(keys.layer));
    }
    if (j.contains("active")) g.SetActive(keys.active);
    Transform& t = g.transform();
    if (j.contains("position")) t.SetLocalPosition(keys.position);
    if (j.contains("rotation")) t.SetLocalRotation(keys.rotation);
    if (j.contains("scale")) t.SetLocalScale(keys.scale);
}

// Adds to what the object already has. On an instance the components and children of the template
// stay, and those written here join them.
void Loading::AddComponentsAndChildren(GameObject& g, const json& j, int depth) {
    if (j.contains("components")) {
        LoadPathScope at(*this, "components");
        const json& list = j["components"];
        if (!list.is_array()) Fail("expected a list of components");
        for (size_t i = 0; i < list.size(); ++i) {
            LoadPathScope item(*this, Index(i));
            LoadComponent(g, list[i]);
        }
    }
    if (j.contains("children")) {
        LoadPathScope at(*this, "children");
        const json& list = j["children"];
        if (!list.is_array()) Fail("expected a list of objects");
        for (size_t i = 0; i < list.size(); ++i) {
            LoadPathScope item(*this, Index(i));
            // Parented before it is filled, so references read inside it already see the whole chain.
            GameObject& child = g.AdoptTemplateChild(std::make_unique<GameObject>());
            FillObject(child, list[i], depth + 1);
        }
    }
}

// Works in a fixed order: copy the template, apply the instance's own keys, add components and
// children, then "at", then "set". Each step can therefore reach what the earlier ones made; a
// "set" may change a field of a component that "at" has just added.
void Loading::FillInstance(GameObject& g, const json& j, const ObjectKeys& keys, int depth) {
    const GameObject* source = nullptr;
    {
        LoadPathScope at(*this, "instance");
        if (!j["instance"].is_string()) Fail("expected a template name");
        const std::string name = j["instance"].get<std::string>();
        // Checked by name before the template is asked for, so the message points at the
        // "instance" key that closes the cycle.
        if (std::find(chain_.begin(), chain_.end(), name) != chain_.end()) {
            std::string cycle;
            for (auto it = std::find(chain_.begin(), chain_.end(), name); it != chain_.end(); ++it)
                cycle += *it + " -> ";
            Fail("template cycle: " + cycle + name);
        }
        source = TemplateFor(name);
        if (!source) Fail("unknown template '" + name + "'");
        // The copy's root takes the place of this object, so it does not count twice. At depth 3,
        // a template of height 2 reaches level 3 - 1 + 2 = 4.
        if (depth - 1 + Height(*source) > kMaxObjectDepth)
            Fail("objects nested deeper than " + std::to_string(kMaxObjectDepth) + " levels");
    }
    // Taken before the copy, which brings the template's name with it.
    const std::string ownName = g.name();
    // True when this object is the root of the template or scene being built. Its description then
    // already fits, and root_ already points at it.
    const bool top = &g == root_;
    g.CopyTemplate(*source);
    // A template defined as an instance keeps the name it was indexed under.
    if (top) g.SetName(ownName);
    ApplyKeys(g, j, keys);

    // Everything written inside the instance points into the instance's own tree.
    GameObject* outerRoot = root_;
    std::string outerDescription = rootDescription_;
    if (!top) {
        root_ = &g;
        rootDescription_ = "instance '" + g.name() + "'";
    }
    AddComponentsAndChildren(g, j, depth);
    if (j.contains("at")) ChangeInside(g, j["at"], depth);
    if (j.contains("set")) {
        LoadPathScope at(*this, "set");
        const json& set = j["set"];
        if (!set.is_object()) Fail("expected {\"[child/path/]Component.field\": value, ...}");
        // Keys come in sorted order, not in the order written, because the JSON object type keeps
        // them in a sorted map.
        for (auto& [key, value] : set.items()) {
            // The key is quoted as JSON text, so its own dots and slashes cannot be mistaken for
            // path segments in a message, as in set["Body/Gun.damage"].
            LoadPathScope item(*this, "[" + json(key).dump() + "]");
            ApplyOverride(g, key, value);
        }
    }
    root_ = outerRoot;
    rootDescription_ = std::move(outerDescription);
}

// Changes objects that the template brought or that this instance has just added. `depth` is the
// level of the instance itself.
void Loading::ChangeInside(GameObject& instance, const json& changes, int depth) {
    LoadPathScope at(*this, "at");
    if (!changes.is_object()) Fail("expected {\"child/path\": {changes of that object}, ...}");
    // Paths come in sorted order, so "Body" is handled before "Body/Arm". A child that the first
    // entry adds can be found by the second.
    for (auto& [path, change] : changes.items()) {
        LoadPathScope item(*this, "[" + json(path).dump() + "]");
        if (path.empty()) Fail("expected a child path (the instance's own keys change the instance itself)");
        Transform* t = instance.transform().Find(path);
        if (!t) Fail("no object '" + path + "' in " + rootDescription_);
        if (!change.is_object()) Fail("expected an object");
        // These are known keys of an object, so the check for unknown ones below would let them
        // through.
        for (const char* key : {"name", "instance", "set", "at"}) {
            if (!change.contains(key)) continue;
            LoadPathScope k(*this, key);
            Fail(std::string("'") + key + "' cannot be changed inside an instance");
        }
        const RecordInfo& record = RecordOf<ObjectKeys>();
        for (auto& [key, value] : change.items()) {
            if (record.IsKey(key)) continue;
            LoadPathScope k(*this, key);
            Fail("unknown key '" + key + "'");
        }
        ObjectKeys keys;
        ReadRecord(*this, keys, change);
        GameObject& target = t->gameObject();
        ApplyKeys(target, change, keys);
        // Counts the steps from the object up to the instance: for an instance at level 2 and the
        // path "Body/Arm" this gives 4. New children are then held to the same depth limit as
        // those written in place.
        int below = depth;
        for (const Transform* p = t; p && p != &instance.transform(); p = p->parent()) ++below;
        AddComponentsAndChildren(target, change, below);
    }
}

// Sets one value, named by a key such as "Body/Arm/Gun.barrels[1].length". The last slash ends the
// object path "Body/Arm", the first dot after it ends the type "Gun", and the rest,
// "barrels[1].length", is walked field by field.
void Loading::ApplyOverride(GameObject& instance, const std::string& key, const json& value) {
    const size_t slash = key.rfind('/');
    const std::string objectPath = slash == std::string::npos ? "" : key.substr(0, slash);
    const std::string rest = slash == std::string::npos ? key : key.substr(slash + 1);
    const size_t dot = rest.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
        Fail("expected \"[child/path/]Component.field\"");
    const std::string typeName = rest.substr(0, dot);
    const std::string fieldPath = rest.substr(dot + 1);

    // Without an object path the component is looked for on the instance itself.
    GameObject* target = &instance;
    if (!objectPath.empty()) {
        Transform* t = instance.transform().Find(objectPath);
        if (!t) Fail("no object '" + objectPath + "' in " + rootDescription_);
        target = &t->gameObject();
    }
    const TypeInfo* type = Registry::Instance().Find(typeName);
    if (!type) Fail("unknown component type '" + typeName + "'");
    Component* c = type->findOn(*target);
    if (!c) Fail("object '" + target->name() + "' has no component '" + typeName + "'");
    // Readers ask for the current object through currentObject, so it must be the one that owns
    // the component.
    object_ = target;

    // Walk "field[.sub][ [i] ]..." down to the value, then read it as the component would.
    void* owner = static_cast<void*>(c);
    const std::vector<FieldInfo>* fields = &type->fields;
    const RecordInfo* record = nullptr;  // null while still on the component
    size_t pos = 0;
    // Each turn takes one field name with its indexes. For "barrels[1].length" the first turn
    // finds the list and steps to entry 1, which becomes the new owner; the second finds "length"
    // in it and reads the value.
    for (;;) {
        size_t end = pos;
        while (end < fieldPath.size() && fieldPath[end] != '.' && fieldPath[end] != '[') ++end;
        const std::string name = fieldPath.substr(pos, end - pos);
        // Catches an empty part, as in "a..b" or a path that starts with an index.
        if (name.empty()) Fail("expected \"[child/path/]Component.field\"");
        const FieldInfo* field = nullptr;
        for (const FieldInfo& f : *fields)
            if (f.name == name) field = &f;
        if (!field) {
            // "enabled" is a flag of the component and usually not a described field. It is
            // accepted only as the whole path, and only if the type has no field of that name, the
            // same precedence as in LoadComponent.
            if (!record && name == "enabled" && end == fieldPath.size()) {
                bool on = true;
                ReadValue(*this, on, value);
                c->SetEnabled(on);
                return;
            }
            if (record) Fail(record->Message(RecordProblem::UnknownKey, name));
            Fail("component '" + typeName + "' has no field '" + name + "'");
        }
        void* at = field->Address(owner);
        const FieldType* fieldType = field->type;
        std::string where = name;
        bool indexed = false;
        // Runs once per index, so a list of lists can be entered with "[1][0]". `at` and
        // `fieldType` move to the entry together and must stay a matching pair.
        while (end < fieldPath.size() && fieldPath[end] == '[') {
            const size_t close = fieldPath.find(']', end);
            const std::string digits =
                close == std::string::npos ? "" : fieldPath.substr(end + 1, close - end - 1);
            // Nine digits at most keep std::stoul within range, and the digit test refuses the
            // signs and blanks it would accept. A missing ']' gives empty digits and fails here
            // too, before `close` is used below.
            if (digits.empty() || digits.size() > 9 ||
                digits.find_first_not_of("0123456789") != std::string::npos)
                Fail("expected an index [n] after '" + where + "'");
            const size_t i = std::stoul(digits);
            if (fieldType->kind != FieldKind::List) Fail("'" + where + "' is not a list");
            const size_t size = fieldType->list->size(at);
            if (i >= size)
                Fail("index " + digits + " is out of range: '" + where + "' has " + std::to_string(size) +
                     (size == 1 ? " entry" : " entries"));
            at = fieldType->list->at(at, i);
            fieldType = &fieldType->list->element();
            where += "[" + digits + "]";
            indexed = true;
            end = close + 1;
        }
        if (end == fieldPath.size()) {
            // An entry of a list has no field description of its own, so it is read by its type,
            // with the limits of the field that holds the list.
            if (indexed)
                ReadValue(*this, at, *fieldType, value, field->limits);
            else
                ReadField(*this, owner, *field, value);
            return;
        }
        // Only reached with another character after an index, as in "a[1]b"; the scan for the name
        // stops at '.' or '[' alone.
        if (fieldPath[end] != '.') Fail("expected \"[child/path/]Component.field\"");
        if (fieldType->kind != FieldKind::Record) Fail("'" + where + "' has no fields");
        record = &fieldType->record();
        fields = &record->fields;
        // From here on field addresses are taken from the record and no longer from the component.
        owner = at;
        pos = end + 1;
    }
}

// Attaches the component first and then reads its fields in place, so a field that is not written
// keeps the value the component was created with.
void Loading::LoadComponent(GameObject& g, const json& j) {
    if (!j.is_object()) Fail("expected a component {\"type\": name, ...}");
    if (!j.contains("type")) Fail("missing \"type\"");
    if (!j["type"].is_string()) {
        LoadPathScope at(*this, "type");
        Fail("expected a string");
    }
    const std::string typeName = j["type"].get<std::string>();
    const TypeInfo* type = Registry::Instance().Find(typeName);
    if (!type) Fail("unknown component type '" + typeName + "'");
    if (!type->create) Fail("component type '" + typeName + "' cannot be created from content");
    Component& c = g.Attach(type->create());
    // Set before any field is read, because readers may ask for it and Defer records it.
    object_ = &g;
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        LoadPathScope at(*this, key);
        // Described fields go first, so a type that registers its own "enabled" gets the value
        // itself and the component's flag is left alone.
        if (const FieldInfo* field = type->FindField(key)) {
            ReadField(*this, static_cast<void*>(&c), *field, value);
        } else if (key == "enabled") {
            bool on = true;
            ReadValue(*this, on, value);
            c.SetEnabled(on);
        } else {
            Fail("component '" + typeName + "' has no field '" + key + "'");
        }
    }
}

GameObject* Loading::ResolveObject(const json& reference) {
    if (reference.is_null()) return nullptr;
    // Exactly one key is allowed, so an object with both "ref" and "template" matches neither form
    // and is refused.
    const bool isRef = reference.is_object() && reference.size() == 1 && reference.contains("ref");
    const bool isTemplate = reference.is_object() && reference.size() == 1 && reference.contains("template");
    if (!isRef && !isTemplate) Fail("expected a reference {\"ref\": path} or {\"template\": name}");
    if (isRef) {
        if (!reference["ref"].is_string()) Fail("expected a path string in \"ref\"");
        const std::string path = reference["ref"].get<std::string>();
        // root_ is the tree in which the reference was written: the innermost instance around it,
        // or else the template or scene.
        if (!root_) Fail("\"ref\" '" + path + "' is outside any template");
        Transform* t = root_->transform().Find(path);
        if (!t) Fail("no object '" + path + "' in " + rootDescription_);
        return &t->gameObject();
    }
    if (!reference["template"].is_string()) Fail("expected a template name in \"template\"");
    const std::string name = reference["template"].get<std::string>();
    // A template of this load that is not built yet is built now, so a reference to one of its
    // components finds it (whichever file defines it). One being built (a reference back into the
    // chain) is returned as it stands.
    // A template built on first use is handed out unbuilt: whoever copies it or needs one of its
    // components builds it then.
    if (auto it = byName_.find(name); it != byName_.end() &&
                                      entries_[it->second].state == Entry::State::Pending &&
                                      !entries_[it->second].onUse)
        Build(it->second);
    GameObject* g = assets().FindTemplate(name);
    if (!g) Fail("unknown template '" + name + "'");
    return g;
}

void Loading::RunDeferred() {
    // Index loop: a resolution may defer further work, which runs in the same pass.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        // Moved into a local because the call may add to deferred_, which can reallocate it, or
        // start another build, which moves the list away and back again.
        Deferred d = std::move(deferred_[i]);
        file_ = std::move(d.file);
        path_ = std::move(d.path);
        root_ = d.root;
        rootDescription_ = std::move(d.rootDescription);
        object_ = d.object;
        d.fn();
    }
    // Entries were only emptied as they ran; the list itself is cleared once the last one is done.
    deferred_.clear();
}

// Takes out what the load recorded in its two lists. The removed roots are what entries_ points
// at, so no build may follow.
void Loading::Rollback() {
    deferred_.clear();
    for (auto it = addedTemplates_.rbegin(); it != addedTemplates_.rend(); ++it) assets().RemoveTemplate(*it);
    for (const std::string& name : addedClips_) assets().RemoveClip(name);
    addedTemplates_.clear();
    addedClips_.clear();
}

// Works in phases over all files: parse, declare, index, build. The order of the phases is what
// lets files refer to each other regardless of their own order.
bool Loading::Run() {
    if (!assets_) throw LoadError("(content): (root): this scene keeps no assets");
    const size_t n = sources_.size();
    // Sized once, before the first parse, because entries keep pointers into these documents.
    docs_.resize(n);
    parsed_.assign(n, false);
    layers_.resize(n);
    loading_ = true;
    std::vector<std::vector<std::string>> scanned(n);
    std::vector<bool> quick(n, false);
    try {
        try {
            // Every file is parsed and checked before anything is added; a file of templates built
            // on first use only has its template names read now.
            for (size_t i = 0; i < n; ++i) {
                // A file that the scan turns down is parsed in full like the others, even if it is
                // meant for first use.
                if (sources_[i].onUse && ScanTemplateNames(sources_[i].text, scanned[i])) {
                    quick[i] = true;
                    continue;
                }
                // The scan may have collected some names before it gave up.
                scanned[i].clear();
                Parse(i);
            }
            const auto& sources = sources_;
            // Layers, controls and clips first: objects of any file may name them.
            for (size_t i = 0; i < sources.size(); ++i) AddLayers(i);
            for (size_t i = 0; i < sources.size(); ++i) IgnoreLayers(i);
            for (size_t i = 0; i < sources.size(); ++i) DeclareControls(i);
            for (size_t i = 0; i < sources.size(); ++i) LoadClips(i);
            // Every template and scene is named before any is built, so that any may name any.
            for (size_t i = 0; i < sources.size(); ++i) {
                if (quick[i]) {
                    IndexScanned(i, scanned[i]);
                    continue;
                }
                IndexRoots(i, "templates", false);
                IndexRoots(i, "scenes", true);
            }
            // Roots for first use are passed over, but one may be built here all the same, when
            // another template or scene holds an instance of it.
            for (size_t i = 0; i < entries_.size(); ++i)
                if (!entries_[i].onUse) Build(i);
        } catch (const LoadError&) {
            throw;
        } catch (const std::exception& e) {
            // Whatever a library throws still becomes the loader's one line.
            Fail(e.what());
        }
    } catch (...) {
        // Must happen while this object is alive: pending roots hold a pointer to it, and a failed
        // load destroys it right after.
        Rollback();
        throw;
    }
    // From now on BuildPending treats a build as a first use, with its own error handling.
    loading_ = false;
    addedTemplates_.clear();
    addedClips_.clear();
    // If none is pending, Build has cleared the mark on each root it was set on, and this object
    // can be destroyed.
    for (const Entry& e : entries_)
        if (e.state == Entry::State::Pending) return true;
    return false;
}

std::string ReadText(const std::string& file) {
    std::string text;
    // A file above the size limit fails here like one that cannot be read, with the reason in the
    // message.
    const ReadResult r = ReadRegularFile(file, kMaxContentFileBytes, text);
    if (!r.ok()) throw LoadError(file + ": (root): cannot read the file: " + r.message);
    return text;
}

}  // namespace

void ContentLoader::LoadSources(Scene& scene, std::vector<Source> sources) {
    auto loading = std::make_unique<Loading>(scene, std::move(sources));
    // The assets are known to exist at this point, since Run throws without them. They take over
    // the Loading, because pending templates still need its texts and entries.
    if (loading->Run()) scene.Service<Assets>()->KeepPendingTemplates(std::move(loading));
}

void ContentLoader::LoadString(Scene& scene, const std::string& name, const std::string& text) {
    LoadSources(scene, {Source{name, text}});
}

void ContentLoader::LoadFile(Scene& scene, const std::string& file) {
    LoadSources(scene, {Source{file, ReadText(file)}});
}

// Loads all files below the directory as one load, so they may name each other's templates, and an
// error in one fails them together. The files are all read before the load starts.
void ContentLoader::LoadDirectory(Scene& scene, const std::string& dir, const Options& options) {
    std::error_code ec;
    // With an error code given, a path that is missing or cannot be examined counts as not a
    // directory and does not throw.
    if (!fs::is_directory(dir, ec)) throw LoadError(dir + ": (root): not a directory");
    std::vector<std::string> relative;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            // The extension is compared exactly, so a file ending in ".JSON" is passed over.
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            relative.push_back(entry.path().lexically_relative(dir).generic_string());
        }
    } catch (const fs::filesystem_error& e) {
        throw LoadError(dir + ": (root): cannot list the directory: " + e.code().message());
    }
    // The directory is listed in no particular order. Sorting fixes the order in which layers are
    // added and which of several errors is reported.
    std::sort(relative.begin(), relative.end());
    std::vector<Source> sources;
    sources.reserve(relative.size());
    for (const std::string& rel : relative) {
        const std::string file = (fs::path(dir) / rel).generic_string();
        bool onUse = false;
        // A folder matches whole path parts only: "enemies" covers "enemies/bat.json" but not
        // "enemies2/bat.json", because the character after the prefix must be a slash. The size
        // test keeps that character inside the string.
        for (const std::string& folder : options.onUseFolders)
            if (rel.size() > folder.size() && rel.compare(0, folder.size(), folder) == 0 &&
                rel[folder.size()] == '/')
                onUse = true;
        sources.push_back({file, ReadText(file), onUse});
    }
    LoadSources(scene, std::move(sources));
}

// Returns null, and does not throw, when the scene keeps no assets or has no content scene of that
// name.
GameObject* ContentLoader::InstantiateScene(Scene& scene, std::string_view name) {
    const Assets* assets = scene.Service<Assets>();
    const GameObject* s = assets ? assets->FindScene(name) : nullptr;
    if (!s) return nullptr;
    return &scene.InstantiateNamed(*s, std::string(name));
}

void ContentLoader::InstantiateScenes(Scene& scene) {
    const Assets* assets = scene.Service<Assets>();
    if (!assets) return;
    // A copy: instantiating runs callbacks that could load more content.
    const std::vector<std::string> names = assets->scenes();
    for (const std::string& name : names) InstantiateScene(scene, name);
}

}  // namespace zs
