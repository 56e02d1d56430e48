/*
 * Loads a content folder into an engine of its own and either lists what is wrong with it or
 * prints it as JSON lines. ContentMain parses the command, registers the game types, loads the
 * folder and hands the engine to CheckContent or DumpContent. CheckContent first holds the level
 * table against the level and stage managers found in the scenes, then walks each loaded tree with
 * a field visitor that descends through lists and records to the references in them. Faults gather
 * as strings in one shared vector instead of stopping at the first, and a single entry is enough
 * for a failure exit code.
 */
#include "apps/zstreet/ContentCheck.h"

#include <cctype>
#include <nlohmann/json.hpp>

#include "apps/zstreet/Options.h"
#include "game/GameSetup.h"
#include "game/flow/DestroyLevel.h"
#include "game/flow/EndTrigger.h"
#include "game/flow/LevelManager.h"
#include "game/flow/LevelManagerScript.h"
#include "game/flow/StageManager.h"
#include "platform/content/Assets.h"
#include "platform/content/FieldWriter.h"
#include "platform/content/Loader.h"
#include "platform/core/Record.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"
#include "platform/physics/PhysicsWorld.h"

namespace app {

namespace {

// Climbs from `g` towards `root`, putting each name in front of the path so far. The root's own
// name is left out: an object B under A under the root gives "A/B", and the root itself gives "".
std::string PathIn(const zs::GameObject& g, const zs::GameObject& root) {
    std::string path;
    for (const zs::GameObject* o = &g; o && o != &root; o = o->parent())
        path = o->name() + (path.empty() ? "" : "/") + path;
    return path;
}

// Lowers the case of `s` but not of `tail`, so `tail` must be passed in lower case.
// "FireMuzzlePrefab" matches "prefab"; the tail "Prefab" would match nothing.
bool EndsWith(std::string_view s, std::string_view tail) {
    if (s.size() < tail.size()) return false;
    for (size_t i = 0; i < tail.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - tail.size() + i])) != tail[i]) return false;
    return true;
}

/// A field whose name says that it holds templates ("bullet2DTemplate", "FireMuzzlePrefab").
bool NamesTemplates(std::string_view field) {
    return EndsWith(field, "template") || EndsWith(field, "prefab");
}

/// Walks the fields of one component and reports references that should name templates and do
/// not. `where` is "template 'X': child/path/Component".
class TemplateRefCheck final : public zs::FieldVisitor {
  public:
    // Keeps references to both arguments, so the tree and the fault list must outlive the checker.
    TemplateRefCheck(const zs::GameObject& root, std::vector<std::string>& faults)
        : root_(root), faults_(faults) {}

    // The visitor callbacks are not given a field's name, so `path_` and `field_` are set before
    // each visit. The const_cast is there because VisitField takes a mutable pointer; the
    // callbacks here only read through it.
    void Component(const zs::Component& c, const std::string& where) {
        const zs::TypeInfo* type = c.Type();
        if (!type) return;
        for (const zs::FieldInfo& f : type->fields) {
            if (!f.MayHoldRefs()) continue;
            path_ = where + "." + f.name;
            field_ = f.name;
            zs::VisitField(const_cast<zs::Component*>(&c), f, *this);
        }
    }

    // A single reference is judged by the name of the field alone. Inside a record that is the
    // name of the record's own field, not of the field that holds the record.
    void Reference(void* ref, const zs::RefInfo& info) override {
        if (!NamesTemplates(field_)) return;
        if (const char* problem = Problem(Target(ref, info))) faults_.push_back(path_ + " " + problem);
    }

    void List(void* list, const zs::ListInfo& info) override {
        const zs::FieldType& element = info.element();
        const size_t n = info.size(list);
        const std::string at = path_;
        if (element.kind == zs::FieldKind::Reference) {
            // A list names templates when its name says so or when any entry is one.
            bool templates = NamesTemplates(field_);
            // Stops at the first template found. A list with a neutral name that holds one
            // template and one empty entry is therefore a template list, and its empty entry is a
            // fault; the same list with nothing but empty entries is passed over.
            for (size_t i = 0; i < n && !templates; ++i)
                templates = IsTemplate(Target(info.at(list, i), *element.ref));
            if (!templates) return;
            for (size_t i = 0; i < n; ++i)
                if (const char* problem = Problem(Target(info.at(list, i), *element.ref)))
                    faults_.push_back(at + "[" + std::to_string(i) + "] " + problem);
            return;
        }
        // Elements that are lists or records go back through the visitor with their index added to
        // the path. `field_` is left alone, so a list inside a list is still judged by the outer
        // field's name.
        for (size_t i = 0; i < n; ++i) {
            path_ = at + "[" + std::to_string(i) + "]";
            zs::VisitValue(info.at(list, i), element, *this);
        }
        path_ = at;
    }

    // Both the path and the field name are saved, because the nested fields overwrite them.
    // Without restoring `field_`, the next element of a surrounding list would be visited under
    // the name of the last nested field.
    void Record(void* record, const zs::RecordInfo& info) override {
        const std::string at = path_;
        const std::string field = field_;
        for (const zs::FieldInfo& f : info.fields) {
            if (!f.MayHoldRefs()) continue;
            path_ = at + "." + f.name;
            field_ = f.name;
            zs::VisitField(record, f, *this);
        }
        path_ = at;
        field_ = field;
    }

  private:
    // A reference to a component counts as a reference to the object that carries it. An empty
    // reference, or one to another kind of object, gives null.
    static const zs::GameObject* Target(const void* ref, const zs::RefInfo& info) {
        zs::Object* target = info.get(ref);
        if (auto* g = dynamic_cast<const zs::GameObject*>(target)) return g;
        if (auto* c = dynamic_cast<const zs::Component*>(target)) return &c->gameObject();
        return nullptr;
    }
    // A template here is the top object of a template tree. The root being checked is ruled out,
    // so a field that points back at its own tree's root counts as naming an object of a tree.
    bool IsTemplate(const zs::GameObject* g) const {
        return g && g != &root_ && g->isTemplate() && !g->parent();
    }
    // Null is tested first because IsTemplate() is false for null as well, and the two cases need
    // different messages. A null result means there is no fault.
    const char* Problem(const zs::GameObject* g) const {
        if (!g) return "names no template";
        if (!IsTemplate(g)) return "names an object of a tree, not a template";
        return nullptr;
    }

    const zs::GameObject& root_;
    std::vector<std::string>& faults_;
    std::string path_;
    std::string field_;
};

// One checker serves the whole tree. A local struct with a static function is used because the
// walk calls itself. An object's components are checked before its children, which keeps the order
// of faults tied to the order of the tree. The root has an empty path, so its components read
// "template 'X': Type" with no slash.
void CheckTemplateRefs(const zs::GameObject& root, const std::string& what,
                       std::vector<std::string>& faults) {
    TemplateRefCheck check(root, faults);
    struct Walk {
        static void Of(const zs::GameObject& g, const zs::GameObject& root, const std::string& what,
                       TemplateRefCheck& check) {
            const std::string path = PathIn(g, root);
            for (const auto& c : g.components()) {
                const zs::TypeInfo* type = c->Type();
                if (!type) continue;
                check.Component(*c, what + ": " + (path.empty() ? "" : path + "/") + type->name);
            }
            for (zs::Transform* child : g.transform().children()) Of(child->gameObject(), root, what, check);
        }
    };
    Walk::Of(root, root, what, check);
}

// The trigger collider has to sit on the same object as the EndTrigger; one on a parent or a child
// does not count.
bool HasEndTrigger(const zs::GameObject& level) {
    std::vector<game::EndTrigger*> triggers;
    level.GetComponentsInChildren<game::EndTrigger>(triggers, true);
    for (const game::EndTrigger* t : triggers) {
        for (const zs::Collider2D* c : t->gameObject().GetComponents<zs::Collider2D>())
            if (c->isTrigger) return true;
    }
    return false;
}

// Out-of-range indexes, negative ones included, give null just as an empty entry does, so callers
// need a single test for "not there".
const zs::GameObject* Entry(const std::vector<zs::Ref<zs::GameObject>>& list, int i) {
    return i >= 0 && i < static_cast<int>(list.size()) ? list[i].raw() : nullptr;
}

// Uses the first LevelManager and the first StageManager met in scene order; the two may come from
// different scenes. A missing manager is reported once, and the checks that depend on it are
// skipped instead of failing again for each level.
void CheckLevelTable(zs::Engine& engine, std::vector<std::string>& faults) {
    const game::LevelManager* levels = nullptr;
    const game::StageManager* stages = nullptr;
    std::string levelsIn, stagesIn;
    for (const std::string& name : engine.assets().scenes()) {
        const zs::GameObject* scene = engine.assets().FindScene(name);
        if (!scene) continue;
        if (!levels && (levels = scene->GetComponentInChildren<game::LevelManager>(true)))
            levelsIn = "scene '" + name + "': " + PathIn(levels->gameObject(), *scene);
        if (!stages && (stages = scene->GetComponentInChildren<game::StageManager>(true)))
            stagesIn = "scene '" + name + "': " + PathIn(stages->gameObject(), *scene);
    }
    if (!levels) faults.push_back("no scene holds a LevelManager: the level table has no level contents");
    if (!stages) faults.push_back("no scene holds a StageManager: the level table has no stages");
    for (int n = 1; n <= game::LevelManagerScript::kLevelCount; ++n) {
        const auto& row = game::LevelManagerScript::TableRow(n);
        const std::string level = "level " + std::to_string(n);
        if (levels) {
            // Levels is indexed by the level number itself, so level 1 is Levels[1] and entry 0 is
            // not looked at.
            const zs::GameObject* content = Entry(levels->Levels, n);
            if (!content) {
                faults.push_back(level + ": " + levelsIn + "/LevelManager.Levels[" + std::to_string(n) +
                                 "] names no level content");
            } else {
                if (!content->GetComponentInChildren<game::DestroyLevel>(true))
                    faults.push_back(level + ": template '" + content->name() + "' has no DestroyLevel");
                if (!HasEndTrigger(*content))
                    faults.push_back(
                        level + ": template '" + content->name() +
                        "' has no end trigger (an EndTrigger on an object with a trigger collider)");
            }
            if (!Entry(levels->Cutscenes, row.cutscene))
                faults.push_back(level + ": its cutscene " + std::to_string(row.cutscene) + " is not in " +
                                 levelsIn + "/LevelManager.Cutscenes");
        }
        if (stages) {
            for (int s : {row.normalStage, row.cutsceneStage}) {
                // Stage numbers count from 1 and the list from 0: stage 3 is stages[2]. A stage
                // number of 0 becomes index -1, for which Entry() returns null, so it is reported
                // too.
                if (Entry(stages->stages, s - 1)) continue;
                faults.push_back(level + ": its stage " + std::to_string(s) + " is not in " + stagesIn +
                                 "/StageManager.stages");
                // When a level uses the same stage for both purposes, a missing one is reported
                // once.
                if (row.cutsceneStage == row.normalStage) break;
            }
        }
    }
}

/// `check` or `dump` and their one option.
struct ContentOptions {
    std::string command;
    // Empty means that --content was not given, and ContentMain then takes DefaultContentDir().
    std::string contentDir;
};

// Returns "" or the reason for refusal. `o` may already be partly filled when a reason is
// returned.
std::string ParseContentOptions(const std::vector<std::string>& args, ContentOptions& o) {
    if (args.empty()) return "content needs a command: check or dump";
    o.command = args[0];
    if (o.command != "check" && o.command != "dump") return "unknown content command '" + o.command + "'";
    ArgReader in(args);
    // The reader starts at the command, which has been checked above, so it is consumed here to
    // make the loop begin with the options.
    in.NextName();  // the command
    std::string error;
    bool seen = false;
    while (!in.Done()) {
        const std::string name = in.NextName();
        if (name != "--content") return "unknown option '" + name + "' of content " + o.command;
        if (seen) return name + " given twice";
        seen = true;
        if (!in.Value(name, o.contentDir, error)) return error;
        // An empty folder name is refused because an empty contentDir would otherwise be taken as
        // "use the default".
        if (o.contentDir.empty()) return "--content needs a folder";
    }
    return {};
}

}  // namespace

std::vector<std::string> CheckContent(zs::Engine& engine) {
    std::vector<std::string> faults;
    CheckLevelTable(engine, faults);
    // templates() lists the scenes as well, so each name is looked up as a scene to label it
    // correctly. DumpContent does the same.
    for (const auto& [name, root] : engine.assets().templates()) {
        const bool scene = engine.assets().FindScene(name) != nullptr;
        CheckTemplateRefs(*root, (scene ? "scene '" : "template '") + name + "'", faults);
    }
    return faults;
}

std::string DumpContent(zs::Engine& engine) {
    std::string out;
    for (const auto& [name, root] : engine.assets().templates()) {
        const bool scene = engine.assets().FindScene(name) != nullptr;
        nlohmann::json line = {{scene ? "scene" : "template", name},
                               {"object", zs::WriteObject(*root, &engine.physics())}};
        out += line.dump() + "\n";
    }
    return out;
}

// Command line faults are settled before an engine is made. The engine is local, so each call
// checks a fresh load.
int ContentMain(const std::vector<std::string>& args, std::FILE* out, std::FILE* err) {
    ContentOptions o;
    if (std::string e = ParseContentOptions(args, o); !e.empty()) {
        std::fprintf(err, "zstreet: %s\n%s", e.c_str(), UsageText().c_str());
        return kExitUsage;
    }
    zs::EngineConfig config;
    config.loadPrefs = false;
    zs::Engine engine(config);
    game::RegisterGameTypes();
    const std::string dir = o.contentDir.empty() ? DefaultContentDir() : o.contentDir;
    try {
        // Types are registered before this call, as in LoadGameContent, but the loader's default
        // options are used here instead of the game's own.
        zs::ContentLoader::LoadDirectory(engine, dir);
    } catch (const zs::LoadError& e) {
        std::fprintf(err, "zstreet: %s\n", e.what());
        return kExitFailure;
    }
    if (o.command == "dump") {
        std::fputs(DumpContent(engine).c_str(), out);
        return kExitOk;
    }
    const std::vector<std::string> faults = CheckContent(engine);
    for (const std::string& f : faults) std::fprintf(err, "zstreet: content: %s\n", f.c_str());
    if (!faults.empty()) {
        std::fprintf(err, "zstreet: content: %zu fault%s in %s\n", faults.size(),
                     faults.size() == 1 ? "" : "s", dir.c_str());
        return kExitFailure;
    }
    const size_t scenes = engine.assets().scenes().size();
    // The scenes are among the templates, so they are subtracted: 12 trees of which 3 are scenes
    // are summed up as 9 templates and 3 scenes.
    const size_t templates = engine.assets().templates().size() - scenes;
    std::fprintf(out, "zstreet: content: %s: %zu template%s, %zu scene%s, no faults\n", dir.c_str(),
                 templates, templates == 1 ? "" : "s", scenes, scenes == 1 ? "" : "s");
    return kExitOk;
}

}  // namespace app
