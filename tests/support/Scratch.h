#pragma once
// Scratch folders for tests that touch the disk. Every test process gets its own root, named after
// its pid, so that two test runs on one machine (two checkouts, two CI jobs) never share a folder;
// the root is removed when the process ends.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace zs::test {

/// This process's scratch root: <temp>/zstreet-test-<pid>.
inline const std::filesystem::path& ScratchRoot() {
    struct Root {
        std::filesystem::path path =
            std::filesystem::path(::testing::TempDir()) / ("zstreet-test-" + std::to_string(::getpid()));
        ~Root() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Root root;
    return root.path;
}

/// An empty folder `name` under this process's scratch root (emptied if it was used before).
inline std::filesystem::path ScratchDir(const std::string& name) {
    const std::filesystem::path dir = ScratchRoot() / name;
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace zs::test
