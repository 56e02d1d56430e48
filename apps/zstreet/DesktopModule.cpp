#include "apps/zstreet/DesktopModule.h"

#include <dlfcn.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace app {

namespace {

constexpr const char* kModuleFile = "libzstreet-desktop.so";

/// The module beside the running executable.
std::string ModulePath() {
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec) return kModuleFile;
    return (self.parent_path() / kModuleFile).string();
}

}  // namespace

int RunDesktopModule(const DesktopOptions& options, std::FILE* err) {
    const std::string path = ModulePath();
    // Every symbol bound now: a module built for another executable fails here, not mid-game.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!module) {
        const char* why = dlerror();
        // The loader's message names the file.
        std::fprintf(err, "zstreet: cannot load the desktop module: %s\n", why ? why : path.c_str());
        return kExitFailure;
    }
    auto entry = reinterpret_cast<DesktopEntry>(dlsym(module, kDesktopEntry));
    if (!entry) {
        std::fprintf(err, "zstreet: the desktop module %s has no entry point %s\n", path.c_str(),
                     kDesktopEntry);
        dlclose(module);
        return kExitFailure;
    }
    // The module stays loaded until the process ends: its objects may outlive this call in
    // static destructors of the libraries it brought.
    return entry(&options, err);
}

}  // namespace app
