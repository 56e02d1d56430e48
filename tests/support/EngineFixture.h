#pragma once
// A fresh engine per test, with the platform types registered.
#include <gtest/gtest.h>

#include <memory>

#include "platform/engine/Engine.h"
#include "platform/modules/Modules.h"

namespace zs::test {

class EngineTest : public ::testing::Test {
  protected:
    EngineTest() {
        RegisterModuleTypes();
        engine_ = std::make_unique<Engine>(config());
    }
    virtual EngineConfig config() { return {}; }
    Engine& eng() { return *engine_; }
    /// Runs frames until `seconds` of real time have passed.
    void Run(double seconds) { engine_->StepSeconds(seconds); }

    std::unique_ptr<Engine> engine_;
};

}  // namespace zs::test
