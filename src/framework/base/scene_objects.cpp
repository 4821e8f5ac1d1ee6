/*
 * Makes, copies and removes scene objects for two namespaces that differ in how they treat
 * failure, editing and rotation. Both build on the same helpers: FindTemplate for loading, CopyOf
 * for copying and Retire for removal during play.
 */
#include "framework/base/scene_objects.h"

#include <stdexcept>

#include "engine/runtime/application.h"
#include "engine/runtime/resources.h"
#include "engine/widgets/graphic.h"
#include "framework/base/debug.h"

using namespace engine;

namespace {

// Searches by name must not find an object that is on its way out.
constexpr std::string_view RetiredName = "(being destroyed)";

// Resources are looked up by type as well as path, so a template is sought both as mutable and as
// const.
std::shared_ptr<const Template> FindTemplate(const std::string& path) {
  if (auto found = Resources::Load<Template>(path)) return found;
  return Resources::Load<const Template>(path);
}

// Destruction may lie `time` seconds ahead, so until then the object is made inactive, nameless to
// searches and absent from its old parent's children. With the parent gone, the zero scale and
// position hold in the world too.
void Retire(Object& object, float time) {
  object.SetActive(false);
  object.name = RetiredName;
  object.SetParent(nullptr);
  object.localScale = object.localPosition = {0, 0, 0};
  // Letting go of the material frees its texture, unless other graphics share it.
  if (auto* graphic = object.Get<Graphic>()) graphic->material = nullptr;
  object.Destroy(time);
}

Object& CopyOf(const Object& source, Object* parent) {
  Object& copy = Instantiate(source, parent ? parent : source.Parent());
  copy.name = source.name;
  return copy;
}

}  // namespace

namespace Zolv::SceneObjectCustom {

Object* CreateFromResources(const std::string& path) {
  if (const auto original = FindTemplate(path)) return &Instantiate(*original);

  // A registered path that gave no template holds a resource of another type.
  if (Resources::IsRegistered(path)) {
    Debug::Log("The template is not a scene object.");
  } else {
    Debug::Log("The template is missing or its path is wrong.\nPath : {}", path);
  }
  return nullptr;
}

void Destroy(Object* object, float time) {
  if (!object) return;
  if (Application::IsPlaying()) {
    Retire(*object, time);
  } else {
    // Outside play there is no delay: `time` is ignored.
    object->DestroyNow();
  }
}

Object* Clone(const Object* source, Object* parent) {
  if (!source) return nullptr;
  Object& copy = CopyOf(*source, parent);
  // The source's local angles become the copy's world angles. A source turned 30 degrees in a
  // parent turned 90 about the same axis stands at 120 in the world, its copy at 30.
  copy.SetEulerAngles(source->localEulerAngles);
  return &copy;
}

}  // namespace Zolv::SceneObjectCustom

namespace ZV::SceneObjectExtensions {

Object& CreateFromResources(const std::string& path) {
  const auto original = FindTemplate(path);
  if (!original) throw std::invalid_argument("no template at " + path);
  return Instantiate(*original);
}

void Destroy(Object* object, float time) {
  if (object && Application::IsPlaying()) Retire(*object, time);
}

Object* Clone(const Object* source, std::optional<bool> active, Object* parent) {
  if (!source) return nullptr;
  Object& copy = CopyOf(*source, parent);
  // Without `active`, the copy stays as Instantiate left it.
  if (active) copy.SetActive(*active);
  return &copy;
}

}  // namespace ZV::SceneObjectExtensions
