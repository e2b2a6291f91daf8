#include "platform/store/KeyValueStore.h"

#include "platform/store/MemoryKeyValueStore.h"

namespace engine {
namespace {

std::unique_ptr<KeyValueStore>& Current() {
    static std::unique_ptr<KeyValueStore> store = std::make_unique<MemoryKeyValueStore>();
    return store;
}

}  // namespace

KeyValueStore& Store() {
    return *Current();
}

void SetStore(std::unique_ptr<KeyValueStore> store) {
    Current() = store ? std::move(store) : std::make_unique<MemoryKeyValueStore>();
}

}  // namespace engine
