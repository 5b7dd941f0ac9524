// What a vector needed when it was much larger goes back once it is small
// again: for the drawing's and the frame's lists, which follow the field.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
void GiveBackSpareRoom(std::vector<T>& v, std::size_t nUsed) {
    if (v.capacity() > 4 * nUsed + 1024) std::vector<T>().swap(v);
}
