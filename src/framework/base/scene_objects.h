#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"

// Two ways to make, copy and remove objects. In both, a path names an engine::Template registered with
// engine::Resources, a copy without a parent joins its source's, and a null object is ignored.

namespace Zolv::SceneObjectCustom {

// Null, with the reason on the log, when the path names no template.
engine::Object* CreateFromResources(const std::string& path);

// Takes the object out of sight and out of the tree at once, and destroys it after `time` seconds. While the scene is
// being edited it is destroyed on the spot.
void Destroy(engine::Object* object, float time = 0);

// The copy has the source's local position and scale, and is turned in the world as the source is in its parent.
engine::Object* Clone(const engine::Object* source, engine::Object* parent = nullptr);

}  // namespace Zolv::SceneObjectCustom

namespace ZV::SceneObjectExtensions {

// Throws when the path names no template.
engine::Object& CreateFromResources(const std::string& path);

// As Zolv's, but does nothing while the scene is being edited.
void Destroy(engine::Object* object, float time = 0);

// The copy has the source's local position, scale and rotation.
engine::Object* Clone(const engine::Object* source, std::optional<bool> active = {}, engine::Object* parent = nullptr);

// Copies the component's object, and returns the copy's component of that type.
template <std::derived_from<engine::Component> T>
T* Clone(const T* source, std::optional<bool> active = {}, engine::Object* parent = nullptr) {
  return source ? Clone(&source->Owner(), active, parent)->template Get<T>() : nullptr;
}

}  // namespace ZV::SceneObjectExtensions
