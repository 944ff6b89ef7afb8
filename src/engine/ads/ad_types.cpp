/*
 * Maps an ad kind to its log word; the final return covers values outside the enumeration.
 */
#include "engine/ads/ad_types.h"

namespace eng::ads {

std::string_view adKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::Rewarded:
      return "rewarded";
    case AdKind::AppOpen:
      return "app-open";
  }
  return "unknown";
}

}  // namespace eng::ads
