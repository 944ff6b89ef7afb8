#pragma once
// Configuration problems: references a scene must set on its behaviours (declared with `needs`
// in `describe`) that are unset, empty or name something destroyed. A scene builder that
// forgets one gets a line here instead of a behaviour that silently does nothing.

#include <string>
#include <vector>

namespace eng {

class World;

// One line per problem, "Class on 'object': field is not set", for every behaviour of every
// object in the world that is not being destroyed.
std::vector<std::string> configurationProblems(const World& world);

// Logs each problem as a warning; returns how many there were.
std::size_t logConfigurationProblems(const World& world);

}  // namespace eng
