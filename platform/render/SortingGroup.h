#pragma once
// The drawing order of what lies under an object that has no shape of its own to take it from:
// a title over its screen's panel, a line of text over a band. The presentation gives texts and
// icons under it this order unless a shape nearer above them gives one; the simulation never
// reads it.
#include "platform/core/Component.h"

namespace zs {

class SortingGroup : public ComponentT<SortingGroup> {
  public:
    int sortingOrder = 0;
};

}  // namespace zs
