#pragma once
// Opens store pages and other external links in the desktop's browser. Only https links are
// opened, and always through xdg-open started directly with an argument list, never a shell.

#include <optional>
#include <string>
#include <string_view>

namespace eng::ads {

// Why `url` is refused (not https, no host, whitespace or control characters), or nullopt.
std::optional<std::string> linkProblem(std::string_view url);

// False when the link is refused or xdg-open cannot be started. In headless runs the link is
// only logged.
bool openExternalLink(std::string_view url);

void setHeadlessLinks(bool headless);
bool headlessLinks();

}  // namespace eng::ads
