#pragma once
#include <stdexcept>

namespace zs {

/// A load failure; `what()` is the one line "file: path: message".
class LoadError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zs
