// An object handed to the container, taken apart once where its static type is still known: the
// class it is filed and matched under, a pointer to the object of exactly that class, and its Bean
// side if it has one. Made by BeanAddition and by the view announcements of Container.
#pragma once

#include "platform/container/Bean.h"

#include <memory>
#include <type_traits>
#include <typeindex>

namespace platform {

struct ObjectRef {
    // The class the object is filed and matched under.
    std::type_index type;
    // Points to the object of class `type`, so a holder of `type` may static_cast it back.
    std::shared_ptr<void> object;
    Bean* bean = nullptr;

    // Filed under its dynamic class. dynamic_cast<void*> gives the most-derived object, which is
    // the object of that class, whatever base the caller holds it by.
    template <typename T>
    static ObjectRef of(const std::shared_ptr<T>& object) {
        if (!object) {
            return ObjectRef{typeid(T), nullptr, nullptr};
        }
        if constexpr (std::is_polymorphic_v<T>) {
            void* mostDerived = dynamic_cast<void*>(object.get());
            return ObjectRef{typeid(*object), std::shared_ptr<void>(object, mostDerived), beanOf(object.get())};
        } else {
            return ObjectRef{typeid(T), object, beanOf(object.get())};
        }
    }

    // Filed under Key, a class the object is or derives from, e.g. a test's fake under the real class.
    template <typename Key, typename T>
    static ObjectRef as(const std::shared_ptr<T>& object) {
        const std::shared_ptr<Key> keyed = object;
        return ObjectRef{typeid(Key), keyed, beanOf(object.get())};
    }

private:
    template <typename T>
    static Bean* beanOf(T* object) {
        if constexpr (std::is_base_of_v<Bean, T>) {
            return object;
        } else if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<Bean*>(object);
        } else {
            return nullptr;
        }
    }
};

} // namespace platform
