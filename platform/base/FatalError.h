#pragma once
#include <stdexcept>

namespace zs {

/// A failure that ends the run instead of only the code that met it: routines pass it on to
/// whoever runs the frame (the loader's LoadError from a template built on first use is one).
class FatalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace zs
