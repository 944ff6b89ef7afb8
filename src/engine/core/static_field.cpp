#include "engine/core/static_field.h"

#include <algorithm>
#include <vector>

namespace eng {
namespace {

// Built on the first Static's construction, so it outlives every Static.
std::vector<StaticField*>& allStatics() {
  static std::vector<StaticField*> statics;
  return statics;
}

}  // namespace

StaticField::StaticField() {
  allStatics().push_back(this);
}

StaticField::~StaticField() {
  std::erase(allStatics(), this);
}

void resetStatics() {
  for (StaticField* field : allStatics()) field->restoreDefault();
}

}  // namespace eng
