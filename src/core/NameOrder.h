// The order of a sorted name list: Unicode's root collation with case ignored (accents and
// other marks still count, so "Test" < "Tést" < "Tf"), and between names that collate equal,
// such as "BENZENE", "Benzene" and "benzene", the order of their code points. Every two
// different names are so in one order, whichever way the list was filled.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class NameList;

namespace NameOrder {

// Bytes whose plain byte order is the list order of the names they were made from.
std::string SortKey(std::string_view name);

// Whether `a` comes before `b` in the list.
bool Before(std::string_view a, std::string_view b);

// The positions in `names` in list order; names that are the same text keep their order.
std::vector<uint32_t> Sorted(const NameList& names);

}  // namespace NameOrder
