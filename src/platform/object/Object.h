#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

// Identity of a live object: a slot in the registry and the generation of its current tenant.
struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;
    bool operator==(const ObjectId&) const = default;
};

// Base of everything a handle may point at. A destroyed object reads as gone through every
// handle at once, even while its memory lives on until the end of the frame.
class Object {
  public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId Id() const { return _id; }
    bool IsAlive() const;

    static Object* Resolve(ObjectId id);

  protected:
    // Empties every handle to this object; the memory stays valid for the caller.
    void Unregister();

  private:
    ObjectId _id;
};

namespace Detail {
// Through -> or * on an empty handle: a debug build stops here with a message.
void EmptyRefAccess(const char* type);
}  // namespace Detail

// Generational handle: reads as empty once its target has been destroyed. Test it (or use
// Get()) where it may be empty; -> and * are for handles known to be live.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* target) : _id(target ? target->Id() : ObjectId{}) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(_id)); }
    T* operator->() const { return Live(); }
    T& operator*() const { return *Live(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& other) const { return _id == other._id; }
    ObjectId Id() const { return _id; }
    void Reset() { _id = {}; }

  private:
    T* Live() const {
        T* target = Get();
        if (!target) [[unlikely]]
            Detail::EmptyRefAccess(typeid(T).name());
        return target;
    }

    ObjectId _id;
};

}  // namespace engine
