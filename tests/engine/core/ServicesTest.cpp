// The objects a game attaches to its engine: one per type, found by type, gone in reverse
// order of making.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Services.h"

namespace {

// Two tests build recorded objects inside a service container and look them up by type. Each
// object keeps a reference to a Journal and writes a line into it from its destructor, so the
// journal's lines tell when, and in what order, objects went away. The journal has to be declared
// before the container, because the container's destruction still writes to it.
struct Journal {
    std::vector<std::string> lines;
};

struct Recorded {
    Recorded(Journal& journal, std::string name) : journal(journal), name(std::move(name)) {}
    ~Recorded() { journal.lines.push_back(name + " gone"); }
    Journal& journal;
    std::string name;
};

// Lookup goes by type, so two distinct types are needed even though both behave exactly like their
// base.
struct First : Recorded {
    using Recorded::Recorded;
};
struct Second : Recorded {
    using Recorded::Recorded;
};

TEST(Services, EachTypeIsFoundAsMadeAndOnlyOnce) {
    Journal journal;
    eng::Services services;
    EXPECT_EQ(services.find<First>(), nullptr);
    EXPECT_THROW(services.get<First>(), std::logic_error);
    First& first = services.emplace<First>(journal, "first");
    Second& second = services.emplace<Second>(journal, "second");
    EXPECT_EQ(&services.get<First>(), &first);
    EXPECT_EQ(services.find<Second>(), &second);
    EXPECT_EQ(services.get<Second>().name, "second");
    EXPECT_THROW(services.emplace<First>(journal, "again"), std::logic_error);
    EXPECT_EQ(&services.get<First>(), &first) << "a refused second one leaves the first in place";
    EXPECT_TRUE(journal.lines.empty()) << "nothing was made or dropped";
}

TEST(Services, GoInReverseOrderOfMaking) {
    Journal journal;
    {
        eng::Services services;
        services.emplace<First>(journal, "first");
        services.emplace<Second>(journal, "second");
        // Only what the container's own destruction writes at the end of this block is left to
        // compare.
        journal.lines.clear();
    }
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"second gone", "first gone"}));
}

}  // namespace
