/*
 * Purging reads each behaviour's destroying flag and keeps the survivors' order.
 */
#include "engine/core/hook_list.h"

#include "engine/core/behaviour.h"

namespace eng {

void HookList::purge() {
  std::erase_if(entries_, [](const Entry& e) { return e.behaviour->isDestroying(); });
}

}  // namespace eng
