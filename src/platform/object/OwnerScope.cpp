/*
 * Holds the current owner in one global; each scope puts back the owner it replaced, so scopes
 * must end in reverse order.
 */
#include "platform/object/OwnerScope.h"

namespace engine {
namespace {
Ref<Object> g_owner;
}  // namespace

OwnerScope::OwnerScope(Ref<Object> owner) : _previous(g_owner) {
    g_owner = owner;
}

OwnerScope::~OwnerScope() {
    g_owner = _previous;
}

Ref<Object> OwnerScope::Current() {
    return g_owner;
}

}  // namespace engine
