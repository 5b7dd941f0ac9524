// What a much larger field needed goes back once it is small again.
#pragma once

#include <cstddef>
#include <vector>

template <class T>
void GiveBackSpareRoom(std::vector<T>& v, std::size_t nUsed) {
    if (v.capacity() > 4 * nUsed + 1024) std::vector<T>().swap(v);
}
