#pragma once

#include "platform/object/Object.h"

namespace engine {

// The object whose code is running now. The engine opens a scope around every lifecycle step,
// routine, tween callback and UI event it calls, so what that code makes (a tween) belongs to
// it by default and cannot call back into it once it is gone.
class OwnerScope {
  public:
    explicit OwnerScope(Ref<Object> owner);
    ~OwnerScope();
    OwnerScope(const OwnerScope&) = delete;
    OwnerScope& operator=(const OwnerScope&) = delete;

    // Empty outside any scope (a test's own code, start-up).
    static Ref<Object> Current();

  private:
    Ref<Object> _previous;
};

}  // namespace engine
