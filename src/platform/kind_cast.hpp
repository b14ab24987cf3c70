#pragma once

#include <type_traits>
#include <typeinfo>

#include "platform/entity.hpp"

namespace quenbalo {

// An entity as the class of its kind, or nothing. Most kinds' classes are final,
// and for those one type compare says it: what the step's look-ups ask again and
// again costs no walk of the class tree.
template <class T>
T* kind_cast(Entity* e) {
    if constexpr (std::is_final_v<T>) {
        return e != nullptr && typeid(*e) == typeid(T) ? static_cast<T*>(e) : nullptr;
    } else {
        return dynamic_cast<T*>(e);
    }
}

template <class T>
const T* kind_cast(const Entity* e) {
    return kind_cast<T>(const_cast<Entity*>(e));
}

}  // namespace quenbalo
