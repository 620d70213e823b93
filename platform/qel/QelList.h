// Lists of the modelling wrapper: `QelList<T>`, an ordered, indexable list of handles or values (a table of
// curve sequences is a list of lists), and `MDLEntList`, a list of entity tags. Lists own nothing: deleting a
// list never deletes the entities it names.
#pragma once

#include <vector>

template <class T> using QelList = std::vector<T>;

using MDLEntList = std::vector<int>;
