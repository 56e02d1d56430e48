#include "platform/content/Loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/content/Assets.h"
#include "platform/content/Registry.h"
#include "platform/core/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace zs {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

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

bool OneOf(const std::string& key, std::initializer_list<const char*> keys) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

/// One load of one or more files. Everything it adds to the assets is recorded so that a failed
/// load can take it out again.
class Loading final : public LoadContext {
  public:
    explicit Loading(Engine& engine) : engine_(engine) {}

    [[noreturn]] void Fail(const std::string& message) override {
        throw LoadError(file_ + ": " + JoinPath(path_) + ": " + message);
    }
    void Defer(std::function<void()> fn) override {
        deferred_.push_back({std::move(fn), file_, path_, root_, rootDescription_, object_});
    }
    GameObject* ResolveObject(const json& reference) override;
    Assets& assets() override { return engine_.assets(); }
    GameObject* currentObject() override { return object_; }
    void PushPath(std::string segment) override { path_.push_back(std::move(segment)); }
    void PopPath() override {
        if (!path_.empty()) path_.pop_back();
    }

    void Run(const std::vector<ContentLoader::Source>& sources);

  private:
    struct Deferred {
        std::function<void()> fn;
        std::string file;
        std::vector<std::string> path;
        GameObject* root;
        std::string rootDescription;
        GameObject* object;
    };

    json Parse(const std::string& text);
    void CheckTopLevel(const json& doc);
    void AddLayers(const json& doc);
    void IgnoreLayers(const json& doc);
    void LoadClips(const json& doc);
    void LoadRoots(const json& doc, const char* key, bool scenes);
    void LoadRoot(const json& j, bool scene);
    void FillObject(GameObject& g, const json& j);
    void LoadComponent(GameObject& g, const json& j);
    int LayerByName(const json& j);
    void RunDeferred();
    void Rollback();
    /// Runs a loader, turning stray library exceptions into a located LoadError.
    void Guarded(const std::function<void()>& fn);

    template <class V>
    void Read(const json& obj, const char* key, V& out) {
        LoadPathScope at(*this, key);
        Guarded([&] { FieldTraits<V>::Load(out, obj[key], *this); });
    }

    Engine& engine_;
    std::string file_;
    std::vector<std::string> path_;
    GameObject* root_ = nullptr;    // of the template or scene being read
    std::string rootDescription_;   // "template 'X'" / "scene 'X'", for messages
    GameObject* object_ = nullptr;  // whose component is being read
    std::vector<Deferred> deferred_;
    std::vector<std::string> addedTemplates_;
    std::vector<std::string> addedClips_;
};

void Loading::Guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const LoadError&) {
        throw;
    } catch (const std::exception& e) {
        Fail(e.what());
    }
}

json Loading::Parse(const std::string& text) {
    try {
        return json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
    } catch (const json::parse_error& e) {
        // Drop the library's "[json.exception.parse_error.101] " prefix; keep "parse error at line L, column
        // C: ...".
        std::string what = e.what();
        const size_t cut = what.find("] ");
        if (what.rfind("[json.exception", 0) == 0 && cut != std::string::npos) what = what.substr(cut + 2);
        Fail(what);
    }
}

void Loading::CheckTopLevel(const json& doc) {
    if (!doc.is_object()) Fail("expected an object with \"clips\", \"layers\", \"templates\" or \"scenes\"");
    for (auto& [key, value] : doc.items()) {
        if (OneOf(key, {"clips", "layers", "templates", "scenes"})) continue;
        LoadPathScope at(*this, key);
        Fail("unknown key '" + key + "'");
    }
    if (doc.contains("layers")) {
        LoadPathScope at(*this, "layers");
        const json& layers = doc["layers"];
        if (!layers.is_object()) Fail("expected {\"add\": [names], \"ignore\": [[a, b], ...]}");
        for (auto& [key, value] : layers.items()) {
            if (OneOf(key, {"add", "ignore"})) continue;
            LoadPathScope inner(*this, key);
            Fail("unknown key '" + key + "'");
        }
    }
}

void Loading::AddLayers(const json& doc) {
    if (!doc.contains("layers") || !doc["layers"].contains("add")) return;
    LoadPathScope at(*this, "layers");
    LoadPathScope add(*this, "add");
    const json& names = doc["layers"]["add"];
    if (!names.is_array()) Fail("expected a list of layer names");
    PhysicsWorld& physics = engine_.physics();
    for (size_t i = 0; i < names.size(); ++i) {
        LoadPathScope item(*this, Index(i));
        if (!names[i].is_string()) Fail("expected a string");
        const std::string name = names[i].get<std::string>();
        if (name.empty()) Fail("a layer needs a name");
        if (physics.NameToLayer(name) >= 0) continue;  // declaring a known layer again is harmless
        if (physics.AddLayer(name) < 0)
            Fail("cannot add layer '" + name + "': all " + std::to_string(PhysicsWorld::kMaxLayers) +
                 " layers are in use");
    }
}

int Loading::LayerByName(const json& j) {
    if (!j.is_string()) Fail("expected a layer name");
    const std::string name = j.get<std::string>();
    const int layer = engine_.physics().NameToLayer(name);
    if (layer < 0) Fail("unknown layer '" + name + "'");
    return layer;
}

void Loading::IgnoreLayers(const json& doc) {
    if (!doc.contains("layers") || !doc["layers"].contains("ignore")) return;
    LoadPathScope at(*this, "layers");
    LoadPathScope ignore(*this, "ignore");
    const json& pairs = doc["layers"]["ignore"];
    if (!pairs.is_array()) Fail("expected a list of layer pairs [[a, b], ...]");
    for (size_t i = 0; i < pairs.size(); ++i) {
        LoadPathScope item(*this, Index(i));
        const json& p = pairs[i];
        if (!p.is_array() || p.size() != 2) Fail("expected a pair of layer names [a, b]");
        int layers[2];
        for (size_t k = 0; k < 2; ++k) {
            LoadPathScope side(*this, Index(k));
            layers[k] = LayerByName(p[k]);
        }
        engine_.physics().IgnoreLayerCollision(layers[0], layers[1], true);
    }
}

void Loading::LoadClips(const json& doc) {
    if (!doc.contains("clips")) return;
    LoadPathScope at(*this, "clips");
    const json& clips = doc["clips"];
    if (!clips.is_array()) Fail("expected a list of clips");
    for (size_t i = 0; i < clips.size(); ++i) {
        LoadPathScope item(*this, Index(i));
        const json& c = clips[i];
        if (!c.is_object()) Fail("expected a clip {\"name\": ..., \"length\": ..., ...}");
        for (auto& [key, value] : c.items()) {
            if (OneOf(key, {"name", "length", "voice", "frequency", "volume"})) continue;
            LoadPathScope k(*this, key);
            Fail("clip has no field '" + key + "'");
        }
        if (!c.contains("name")) Fail("missing \"name\"");
        AudioClip clip;
        Read(c, "name", clip.name);
        if (c.contains("length")) Read(c, "length", clip.length);
        if (c.contains("voice")) Read(c, "voice", clip.voice);
        if (c.contains("frequency")) Read(c, "frequency", clip.frequency);
        if (c.contains("volume")) Read(c, "volume", clip.volume);
        if (assets().FindClip(clip.name)) {
            LoadPathScope k(*this, "name");
            Fail("duplicate clip '" + clip.name + "'");
        }
        addedClips_.push_back(clip.name);
        assets().AddClip(std::move(clip));
    }
}

void Loading::LoadRoots(const json& doc, const char* key, bool scenes) {
    if (!doc.contains(key)) return;
    LoadPathScope at(*this, key);
    const json& list = doc[key];
    if (!list.is_array()) Fail("expected a list of objects");
    for (size_t i = 0; i < list.size(); ++i) {
        LoadPathScope item(*this, Index(i));
        LoadRoot(list[i], scenes);
    }
}

void Loading::LoadRoot(const json& j, bool scene) {
    if (!j.is_object()) Fail("expected an object");
    if (!j.contains("name")) Fail("missing \"name\"");
    std::string name;
    Read(j, "name", name);
    if (assets().FindTemplate(name)) {
        LoadPathScope at(*this, "name");
        Fail(std::string(assets().FindScene(name) ? "duplicate scene '" : "duplicate template '") + name +
             "'");
    }
    auto root = std::make_unique<GameObject>(name);
    root_ = root.get();
    rootDescription_ = (scene ? "scene '" : "template '") + name + "'";
    FillObject(*root, j);
    if (scene)
        assets().AddScene(std::move(root));
    else
        assets().AddTemplate(std::move(root));
    addedTemplates_.push_back(name);
}

void Loading::FillObject(GameObject& g, const json& j) {
    if (!j.is_object()) Fail("expected an object");
    for (auto& [key, value] : j.items()) {
        if (OneOf(key, {"name", "tag", "layer", "active", "position", "rotation", "scale", "components",
                        "children"}))
            continue;
        LoadPathScope at(*this, key);
        Fail("unknown key '" + key + "'");
    }
    if (!j.contains("name")) Fail("missing \"name\"");
    std::string text;
    Read(j, "name", text);
    g.SetName(text);
    if (j.contains("tag")) {
        Read(j, "tag", text);
        g.SetTag(text);
    }
    if (j.contains("layer")) {
        LoadPathScope at(*this, "layer");
        g.SetLayer(LayerByName(j["layer"]));
    }
    if (j.contains("active")) {
        bool active = true;
        Read(j, "active", active);
        g.SetActive(active);
    }
    Transform& t = g.transform();
    Vec2 v;
    float f = 0;
    if (j.contains("position")) {
        Read(j, "position", v);
        t.SetLocalPosition(v);
    }
    if (j.contains("rotation")) {
        Read(j, "rotation", f);
        t.SetLocalRotation(f);
    }
    if (j.contains("scale")) {
        Read(j, "scale", v);
        t.SetLocalScale(v);
    }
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
            FillObject(child, list[i]);
        }
    }
}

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
    object_ = &g;
    for (auto& [key, value] : j.items()) {
        if (key == "type") continue;
        LoadPathScope at(*this, key);
        if (const FieldInfo* field = type->FindField(key)) {
            Guarded([&] { field->load(c, value, *this); });
        } else if (key == "enabled") {
            bool on = true;
            FieldTraits<bool>::Load(on, value, *this);
            c.SetEnabled(on);
        } else {
            Fail("component '" + typeName + "' has no field '" + key + "'");
        }
    }
}

GameObject* Loading::ResolveObject(const json& reference) {
    if (reference.is_null()) return nullptr;
    const bool isRef = reference.is_object() && reference.size() == 1 && reference.contains("ref");
    const bool isTemplate = reference.is_object() && reference.size() == 1 && reference.contains("template");
    if (!isRef && !isTemplate) Fail("expected a reference {\"ref\": path} or {\"template\": name}");
    if (isRef) {
        if (!reference["ref"].is_string()) Fail("expected a path string in \"ref\"");
        const std::string path = reference["ref"].get<std::string>();
        if (!root_) Fail("\"ref\" '" + path + "' is outside any template");
        Transform* t = root_->transform().Find(path);
        if (!t) Fail("no object '" + path + "' in " + rootDescription_);
        return &t->gameObject();
    }
    if (!reference["template"].is_string()) Fail("expected a template name in \"template\"");
    const std::string name = reference["template"].get<std::string>();
    GameObject* g = assets().FindTemplate(name);
    if (!g) Fail("unknown template '" + name + "'");
    return g;
}

void Loading::RunDeferred() {
    // Index loop: a resolution may defer further work, which runs in the same pass.
    for (size_t i = 0; i < deferred_.size(); ++i) {
        Deferred d = std::move(deferred_[i]);
        file_ = std::move(d.file);
        path_ = std::move(d.path);
        root_ = d.root;
        rootDescription_ = std::move(d.rootDescription);
        object_ = d.object;
        Guarded(d.fn);
    }
    deferred_.clear();
}

void Loading::Rollback() {
    deferred_.clear();
    for (auto it = addedTemplates_.rbegin(); it != addedTemplates_.rend(); ++it) assets().RemoveTemplate(*it);
    for (const std::string& name : addedClips_) assets().RemoveClip(name);
    addedTemplates_.clear();
    addedClips_.clear();
}

void Loading::Run(const std::vector<ContentLoader::Source>& sources) {
    try {
        // Every file is parsed and checked before anything is added.
        std::vector<json> docs;
        docs.reserve(sources.size());
        for (const auto& src : sources) {
            file_ = src.name;
            path_.clear();
            docs.push_back(Parse(src.text));
            CheckTopLevel(docs.back());
        }
        // Layers and clips first: objects of any file may name them.
        auto eachFile = [&](void (Loading::*step)(const json&)) {
            for (size_t i = 0; i < docs.size(); ++i) {
                file_ = sources[i].name;
                path_.clear();
                root_ = nullptr;
                object_ = nullptr;
                (this->*step)(docs[i]);
            }
        };
        eachFile(&Loading::AddLayers);
        eachFile(&Loading::IgnoreLayers);
        eachFile(&Loading::LoadClips);
        for (size_t i = 0; i < docs.size(); ++i) {
            file_ = sources[i].name;
            path_.clear();
            LoadRoots(docs[i], "templates", false);
            LoadRoots(docs[i], "scenes", true);
        }
        root_ = nullptr;
        object_ = nullptr;
        RunDeferred();
    } catch (...) {
        Rollback();
        throw;
    }
}

std::string ReadText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw LoadError(file + ": (root): cannot open the file");
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) throw LoadError(file + ": (root): cannot read the file");
    return out.str();
}

}  // namespace

void ContentLoader::LoadSources(Engine& engine, const std::vector<Source>& sources) {
    Registry::RegisterPlatform();
    Loading(engine).Run(sources);
}

void ContentLoader::LoadString(Engine& engine, const std::string& name, const std::string& text) {
    LoadSources(engine, {Source{name, text}});
}

void ContentLoader::LoadFile(Engine& engine, const std::string& file) {
    LoadSources(engine, {Source{file, ReadText(file)}});
}

void ContentLoader::LoadDirectory(Engine& engine, const std::string& dir) {
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) throw LoadError(dir + ": (root): not a directory");
    std::vector<std::string> relative;
    try {
        for (const auto& entry : fs::recursive_directory_iterator(dir)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
            relative.push_back(entry.path().lexically_relative(dir).generic_string());
        }
    } catch (const fs::filesystem_error& e) {
        throw LoadError(dir + ": (root): cannot list the directory: " + e.code().message());
    }
    std::sort(relative.begin(), relative.end());
    std::vector<Source> sources;
    sources.reserve(relative.size());
    for (const std::string& rel : relative) {
        const std::string file = (fs::path(dir) / rel).generic_string();
        sources.push_back({file, ReadText(file)});
    }
    LoadSources(engine, sources);
}

GameObject* ContentLoader::InstantiateScene(Engine& engine, std::string_view name) {
    const GameObject* scene = engine.assets().FindScene(name);
    if (!scene) return nullptr;
    return &engine.InstantiateNamed(*scene, std::string(name));
}

void ContentLoader::InstantiateScenes(Engine& engine) {
    // A copy: instantiating runs callbacks that could load more content.
    const std::vector<std::string> names = engine.assets().scenes();
    for (const std::string& name : names) InstantiateScene(engine, name);
}

}  // namespace zs
