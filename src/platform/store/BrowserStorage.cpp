#include "platform/store/BrowserStorage.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void PersistDataFolder() {
#ifdef __EMSCRIPTEN__
    // The file system and IndexedDB live on the page's main thread; the page coalesces
    // requests that come while a copy is under way.
    MAIN_THREAD_ASYNC_EM_ASM({
        if (Module.emberPersist) Module.emberPersist();
    });
#endif
}

}  // namespace engine
