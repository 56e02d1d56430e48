#include "platform/content/Registry.h"
namespace zs { void RegisterRenderTypes(Registry&) {} }
