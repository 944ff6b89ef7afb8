#pragma once
// Files a run writes at its end (--dump, --screenshot) are checked before the run starts, so a
// long run never ends in "cannot write".

#include <optional>
#include <string>

namespace app {

// One line saying why `path` cannot be written, or nullopt. A missing file is fine when its
// folder can take it; a pipe or socket is refused, since opening one can wait forever.
std::optional<std::string> outputPathProblem(const std::string& path);

}  // namespace app
