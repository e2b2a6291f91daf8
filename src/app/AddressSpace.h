#pragma once

namespace app {

// Under an address-space limit (ulimit -v) the game itself fits in a few tens of MiB, but the
// usual GL stack may not: llvmpipe maps LLVM and its libraries (about 200 MiB) and starts a
// thread per core, each with a stack and a malloc arena of its own. Call before any thread or
// window exists: caps the arenas, gives the GL rasteriser only the threads that fit, and below
// the GL stack's floor draws the window in software instead.
void FitAddressSpace();

}  // namespace app
