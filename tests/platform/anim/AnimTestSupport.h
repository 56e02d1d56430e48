#pragma once
// Shared by the animation tests: a minimal content-loading context for one component, and a probe
// component whose registered operations record their calls.
#include <functional>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/content/Assets.h"
#include "platform/content/FieldReader.h"
#include "platform/core/Binding.h"
#include "platform/core/Registry.h"
#include "platform/engine/Engine.h"

namespace zs::test {

/// Loads registered fields of components in one object tree, as the content loader would.
class TestLoadContext : public LoadContext {
  public:
    TestLoadContext(Engine& engine, GameObject& root) : engine_(engine), root_(root) {}

    [[noreturn]] void Fail(const std::string& message) override {
        throw LoadError("test.json: " + path_ + ": " + message);
    }
    void Defer(std::function<void()> fn) override { deferred_.push_back(std::move(fn)); }
    GameObject* ResolveObject(const nlohmann::json& value) override {
        if (value.is_null()) return nullptr;
        if (value.contains("ref")) {
            const std::string path = value["ref"].get<std::string>();
            if (path.empty() || path == ".") return &root_;
            Transform* t = root_.transform().Find(path);
            if (!t) Fail("no object '" + path + "'");
            return &t->gameObject();
        }
        const std::string name = value["template"].get<std::string>();
        GameObject* g = engine_.assets().FindTemplate(name);
        if (!g) Fail("no template '" + name + "'");
        return g;
    }
    Assets& assets() override { return engine_.assets(); }
    GameObject* currentObject() override { return current_; }

    /// Reads `fields` into `c` (which must sit on an object of this tree) and resolves references.
    void Load(Component& c, const nlohmann::json& fields) {
        current_ = &c.gameObject();
        const TypeInfo* type = c.Type();
        if (!type) throw std::logic_error("component type is not registered");
        for (auto& [key, value] : fields.items()) {
            path_ = key;
            const FieldInfo* f = type->FindField(key);
            if (!f) Fail("unknown field '" + key + "'");
            ReadField(*this, static_cast<void*>(&c), *f, value);
        }
        for (auto& fn : deferred_) fn();
        deferred_.clear();
    }

  private:
    Engine& engine_;
    GameObject& root_;
    GameObject* current_ = nullptr;
    std::string path_;
    std::vector<std::function<void()>> deferred_;
};

/// Records "<object name>:<arg>" for every call of its operations.
class CallProbe : public ComponentT<CallProbe> {
  public:
    static std::vector<std::string>& Calls() {
        static std::vector<std::string> calls;
        return calls;
    }
    /// Runs inside the next call of "Run", then is cleared.
    static std::function<void(CallProbe&)>& Action() {
        static std::function<void(CallProbe&)> action;
        return action;
    }
    void Hit(std::string arg) { Calls().push_back(gameObject().name() + ":" + arg); }
    void Run() {
        Calls().push_back(gameObject().name() + ":run");
        if (auto fn = Action()) fn(*this);
    }

    static void Register() {
        static bool done = false;
        if (done) return;
        done = true;
        Registry::Instance()
            .Add<CallProbe>("CallProbe")
            .Op("Hit", &CallProbe::Hit)
            .Op("Run", &CallProbe::Run);
    }
    /// A binding of "Hit" with `arg` on `target`.
    static Binding Bind(GameObject& target, std::string arg) {
        Register();
        Binding b;
        b.target = Ref<GameObject>(&target);
        b.type = Registry::Instance().Find("CallProbe");
        b.op = b.type->FindOp("Hit");
        b.arg = std::move(arg);
        return b;
    }
    static Binding BindRun(GameObject& target) {
        Register();
        Binding b;
        b.target = Ref<GameObject>(&target);
        b.type = Registry::Instance().Find("CallProbe");
        b.op = b.type->FindOp("Run");
        return b;
    }
};

}  // namespace zs::test
