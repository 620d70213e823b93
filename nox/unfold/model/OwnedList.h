// The entities an unfold object owns, handed out as a list of pointers (the owner keeps them).
#pragma once

#include <memory>
#include <vector>

namespace nox {

// Replaces the content of `out` by the owned entities in order.
template <class T> void ListOwned(const std::vector<std::unique_ptr<T>>& owned, std::vector<T*>& out) {
    out.clear();
    for (const std::unique_ptr<T>& entity : owned) {
        out.push_back(entity.get());
    }
}

} // namespace nox
