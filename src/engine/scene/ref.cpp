/*
 * Keeps the shared anchors through which references find their entities. A CopyScope maps each
 * original's anchor to a new one before copying starts, so copied references and copied entities
 * meet at the same anchor, whichever is made first.
 */
#include "engine/scene/ref.h"

#include <stdexcept>
#include <unordered_map>

#include "engine/runtime/type_name.h"

namespace engine {
namespace {

// Empty outside a CopyScope.
std::unordered_map<const detail::Anchor*, detail::AnchorPtr> anchorOfCopy;

}  // namespace

detail::AnchorPtr detail::Follow(const AnchorPtr& anchor) {
  if (anchorOfCopy.empty()) return anchor;
  const auto copy = anchorOfCopy.find(anchor.get());
  return copy != anchorOfCopy.end() ? copy->second : anchor;
}

void detail::ThrowNullRef(const std::type_info& type) {
  throw std::logic_error("a reference to " + TypeName(type) + " is null");
}

Entity::Entity() : anchor_(std::make_shared<detail::Anchor>()) { anchor_->target = this; }

Entity::Entity(const Entity& original) : anchor_(detail::Follow(original.anchor_)) {
  // Follow hands back the original's own anchor when it has no mapping; sharing that would make
  // references to the original find the copy.
  if (anchor_ == original.anchor_) anchor_ = std::make_shared<detail::Anchor>();
  anchor_->target = this;
}

CopyScope::CopyScope(const std::vector<const Entity*>& originals) {
  for (const Entity* original : originals) anchorOfCopy[original->anchor_.get()] = std::make_shared<detail::Anchor>();
}

CopyScope::~CopyScope() { anchorOfCopy.clear(); }

}  // namespace engine
