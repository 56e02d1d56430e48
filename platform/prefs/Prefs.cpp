// Placeholder until the preference store lands.
#include "platform/prefs/Prefs.h"
namespace zs {
Prefs::Prefs(std::string path, Log* log, Trace* trace) : path_(std::move(path)), log_(log), trace_(trace) {}
Prefs::~Prefs() = default;
}  // namespace zs
