/*
 * Turns a request to open an address into an `open` trace event, built only when a sink or
 * listener takes it.
 */
#include "platform/engine/AppHost.h"

#include "platform/base/Trace.h"

namespace zs {

void HeadlessHost::OpenUrl(std::string_view url) {
    if (trace_.enabled()) trace_.Emit("open", {{"url", url}});
}

}  // namespace zs
