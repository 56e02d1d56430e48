#pragma once
#include "platform/base/FatalError.h"

namespace zs {

/// A load failure; `what()` is the one line "file: path: message".
class LoadError : public FatalError {
  public:
    using FatalError::FatalError;
};

}  // namespace zs
