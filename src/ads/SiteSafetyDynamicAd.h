#pragma once
// A slot without a picture of its own: its pictures and text serve the zoomed ad pop-up, opened
// by a tap bound to OnInteract (the site-safety sign).
#include "src/ads/DynamicAd.h"

namespace Quorvell::Venmark {

/// The site-safety sign's ad.
class SiteSafetyDynamicAd : public DynamicAd {};
ENGINE_REFLECTED(SiteSafetyDynamicAd);

}  // namespace Quorvell::Venmark
