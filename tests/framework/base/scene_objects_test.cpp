/*
 * Covers removing, cloning and loading scene objects through two helper classes, SceneObjectCustom
 * and SceneObjectExtensions. They differ in places: a clone turns differently under a new parent,
 * and a missing resource gives an empty result in one and an exception in the other.
 */
#include "framework/base/scene_objects.h"

#include "engine/runtime/resources.h"
#include "engine/widgets/image.h"
#include "support/scene_test.h"

namespace {

using namespace engine;
using SceneObjects = SceneTest;

TEST_F(SceneObjects, ADelayedRemovalHidesAtOnceAndOutlivesTheParent) {
  Object& parent = Object::Create("Parent");
  const Ref<Object> object = parent.AddChild("Child");
  // The child leaves its parent at once, which is why destroying the parent does not take it
  // along. With a delay of 2 seconds it is still there at 1.8 and gone at 2.2.
  Zolv::SceneObjectCustom::Destroy(object, 2);
  Zolv::SceneObjectCustom::Destroy(nullptr);
  EXPECT_FALSE(object->IsActive());
  EXPECT_TRUE(parent.Children().empty());
  parent.Destroy();
  Wait(1.8);
  EXPECT_TRUE(object);
  Wait(0.4);
  EXPECT_FALSE(object);
}

TEST_F(SceneObjects, ACloneTakesItsSourcesPlace) {
  Object& parent = Object::Create("Parent");
  auto& source = parent.AddChild("Stone").Add<Image>();
  source.Owner().localPosition = {3, 4, 0};
  source.Owner().localEulerAngles.z = 30;

  const Object& copy = ZV::SceneObjectExtensions::Clone(&source, false)->Owner();
  EXPECT_EQ(copy.Parent(), &parent);
  EXPECT_EQ(copy.name, "Stone");
  EXPECT_EQ(copy.localPosition, Vec3(3, 4, 0));
  EXPECT_FALSE(copy.IsActiveSelf());

  Object& turned = Object::Create("Turned");
  turned.localEulerAngles.z = 10;
  // One helper keeps the local angle, so the parent's turn is added: 10 + 30 = 40. The other keeps
  // the world angle of 30 whatever the parent's turn.
  EXPECT_FLOAT_EQ(ZV::SceneObjectExtensions::Clone(&source.Owner(), {}, &turned)->EulerAngles().z, 40);
  EXPECT_FLOAT_EQ(Zolv::SceneObjectCustom::Clone(&source.Owner(), &turned)->EulerAngles().z, 30);
}

TEST_F(SceneObjects, OnlyATemplateMakesAnObject) {
  Resources::Register("Stone", std::make_shared<Template>(Template{"Stone", [](Object& made) { made.Add<Image>(); }}));
  // A resource that exists but is no template ends like a missing one, in an empty result.
  Resources::Register("Number", std::make_shared<int>(5));
  EXPECT_TRUE(Zolv::SceneObjectCustom::CreateFromResources("Stone")->Get<Image>());
  EXPECT_FALSE(Zolv::SceneObjectCustom::CreateFromResources("Number"));
  EXPECT_FALSE(Zolv::SceneObjectCustom::CreateFromResources("Missing"));
  EXPECT_THROW(ZV::SceneObjectExtensions::CreateFromResources("Missing"), std::invalid_argument);
}

}  // namespace
