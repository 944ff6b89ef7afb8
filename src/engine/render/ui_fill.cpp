#include "engine/render/ui_fill.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

namespace eng {
namespace {

void addQuad(std::vector<glm::vec2>& out, glm::vec2 lo, glm::vec2 hi) {
  out.insert(out.end(), {lo, {lo.x, hi.y}, hi, lo, hi, {hi.x, lo.y}});
}

float originAngle(FillOrigin origin) {
  switch (origin) {
    case FillOrigin::Right:
      return 0.0f;
    case FillOrigin::Top:
      return glm::half_pi<float>();
    case FillOrigin::Left:
      return glm::pi<float>();
    case FillOrigin::Bottom:
      break;
  }
  return -glm::half_pi<float>();
}

// The point where a ray from the centre at `angle` leaves the square [-1, 1]^2.
glm::vec2 squareEdgePoint(float angle) {
  const glm::vec2 d(std::cos(angle), std::sin(angle));
  return d / std::max(std::abs(d.x), std::abs(d.y));
}

std::vector<glm::vec2> radial(const UiRect& rect, FillOrigin origin, bool clockwise, float amount) {
  const float start = originAngle(origin);
  const float sweep = amount * glm::two_pi<float>();
  const float sign = clockwise ? -1.0f : 1.0f;  // y up: clockwise turns the angle down
  // Boundary points: the sweep's ends plus every square corner passed on the way, so each
  // triangle of the fan lies along one edge and the fill is exact.
  std::vector<float> angles{0.0f};
  const float quarter = glm::half_pi<float>();
  for (int k = 0; k < 8; ++k) {
    // Offsets of the corners (at 45 degrees plus quarters) from the start, along the sweep.
    const float cornerAngle = glm::quarter_pi<float>() + quarter * static_cast<float>(k);
    float offset = sign * (cornerAngle - start);
    offset = std::fmod(offset, glm::two_pi<float>());
    if (offset < 0.0f) offset += glm::two_pi<float>();
    if (offset > 0.0f && offset < sweep) angles.push_back(offset);
  }
  angles.push_back(sweep);
  std::sort(angles.begin(), angles.end());
  angles.erase(std::unique(angles.begin(), angles.end()), angles.end());

  const glm::vec2 centre(rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f);
  const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
  const auto place = [&](float offset) {
    return centre + squareEdgePoint(start + sign * offset) * half;
  };
  std::vector<glm::vec2> out;
  for (std::size_t i = 0; i + 1 < angles.size(); ++i) {
    out.insert(out.end(), {centre, place(angles[i]), place(angles[i + 1])});
  }
  return out;
}

}  // namespace

std::vector<glm::vec2> fillTriangles(const UiRect& rect, FillMethod method, FillOrigin origin,
                                     bool clockwise, float amount) {
  amount = std::clamp(amount, 0.0f, 1.0f);
  std::vector<glm::vec2> out;
  if (amount <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) return out;
  glm::vec2 lo(rect.x, rect.y), hi(rect.x + rect.width, rect.y + rect.height);
  switch (method) {
    case FillMethod::Horizontal:
      if (origin == FillOrigin::Right) {
        lo.x = hi.x - rect.width * amount;
      } else {
        hi.x = lo.x + rect.width * amount;
      }
      addQuad(out, lo, hi);
      return out;
    case FillMethod::Vertical:
      if (origin == FillOrigin::Top) {
        lo.y = hi.y - rect.height * amount;
      } else {
        hi.y = lo.y + rect.height * amount;
      }
      addQuad(out, lo, hi);
      return out;
    case FillMethod::Radial360:
      if (amount >= 1.0f) {
        addQuad(out, lo, hi);
        return out;
      }
      return radial(rect, origin, clockwise, amount);
  }
  return out;
}

}  // namespace eng
