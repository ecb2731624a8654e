// A case of a table of cases shows in gtest's messages by its name, where it
// would otherwise show as its bytes.
#pragma once

#include <ostream>

namespace cases {

// Brought into each suite's namespace by `using cases::PrintTo;`, where
// gtest's lookup finds it for the suite's case types, and chosen over
// gtest's own printer as the more constrained.
template <typename Case>
requires requires(const Case& c, std::ostream& os)
{
    os << c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace cases
