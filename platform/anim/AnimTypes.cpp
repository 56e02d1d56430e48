#include "platform/content/Registry.h"
namespace zs { void RegisterAnimTypes(Registry&) {} }
