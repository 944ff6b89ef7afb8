/*
 * Builds name and value records through the virtual interfaces, so the ads of any provider can be
 * dumped alike.
 */
#include "engine/ads/ad_handles.h"

namespace eng::ads {

FieldRecord dumpFields(const FullScreenAd& ad) {
  return {{"canShow", FieldValue{ad.canShow()}}, {"response", FieldValue{ad.responseInfo()}}};
}

FieldRecord dumpFields(const BannerView& banner) {
  return {{"loaded", FieldValue{banner.isLoaded()}},
          {"response", FieldValue{banner.responseInfo()}}};
}

}  // namespace eng::ads
