/*
 * Stamps the scene's scaled time whenever a fade becomes enabled.
 */
#include "platform/render/Fade.h"

#include "platform/core/Scene.h"

namespace zs {

void Fade::OnEnable() { shownAt_ = scene().time().time(); }

}  // namespace zs
