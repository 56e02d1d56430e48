#pragma once
// Interned names: one stable copy of each text, for names that code keeps with things it makes in
// the frame loop (routine and delayed-call names), so that keeping one allocates nothing after the
// first time that name is seen.
#include <string_view>

namespace zs {

/// The interned copy of `name` (the same view for the same text, from any thread). It lives until
/// the program ends: intern only names drawn from a small set, never ever-new texts.
std::string_view InternName(std::string_view name);

}  // namespace zs
