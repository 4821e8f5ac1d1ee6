/*
 * Narrows the placement it is given: alphas multiply and clips intersect, so nested groups and
 * masks add up.
 */
#include "engine/widgets/graphic.h"

#include "engine/scene/stage.h"

namespace engine {

void CanvasGroup::OnPlace(Placement& placement) const { placement.alpha *= std::clamp(alpha, 0.f, 1.f); }

void Mask::OnPlace(Placement& placement) const { placement.clip = placement.clip.Intersection(placement.ScreenRect()); }

}  // namespace engine
