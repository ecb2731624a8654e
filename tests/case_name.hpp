// A case of a table of cases shows in gtest's messages by its name, where it
// would otherwise show as its bytes.
#pragma once

#include <ostream>

// The namespace of the suite that includes this, where its case types are, so
// that gtest's lookup finds this printer for them; chosen over gtest's own
// printer as the more constrained.
namespace { // NOLINT(cert-dcl59-cpp): each suite's own on purpose

template <typename Case>
requires requires(const Case& c, std::ostream& os)
{
    os << c.name;
}
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

} // namespace
