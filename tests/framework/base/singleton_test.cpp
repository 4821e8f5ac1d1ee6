/*
 * Runs the same duplicate and scene change checks over four kinds of singleton, then one more over
 * a manager with its own OnCreate. The Refs turn empty when their objects are destroyed, so they
 * tell which copy was removed.
 */
#include "framework/base/singleton.h"

#include "framework/base/lifetime.h"
#include "framework/base/singleton_manager.h"
#include "support/scene_test.h"

namespace {

using engine::Ref;

struct PerScene : Zolv::Singleton<PerScene> {};
struct Lasting : Zolv::SingletonDontDestroy<Lasting> {};
struct Manager : SingletonManager<Manager> {};
// Differs from Manager in the empty override alone. That replaces the inherited OnCreate, and with
// it goes what carries Manager over a scene change.
struct SceneManager : SingletonManager<SceneManager> {
  void OnCreate() override {}
};

template <class T>
class Singletons : public SceneTest {};
using Kinds = testing::Types<PerScene, Lasting, Manager, Zolv::UniqueSceneObject>;
TYPED_TEST_SUITE(Singletons, Kinds, );

TYPED_TEST(Singletons, TheFirstCopyStaysAndOnlyTheLastingKindsSurviveTheScene) {
  EXPECT_FALSE(TypeParam::Instance());
  // The base class depends on the type parameter, so its members are found only through this, and
  // its templates need the template keyword.
  const Ref<TypeParam> first = this->template Spawn<TypeParam>();
  const Ref<engine::Object> second = this->template Spawn<TypeParam>().Owner();
  this->Frames();
  EXPECT_EQ(TypeParam::Instance().Get(), &*first);
  EXPECT_FALSE(second);

  this->ReloadScene();
  const Ref<TypeParam> next = this->template Spawn<TypeParam>();
  this->Frames();
  constexpr bool Lasts = std::is_same_v<TypeParam, Lasting> || std::is_same_v<TypeParam, Manager>;
  // A lasting first copy makes the later one a duplicate to be removed. For the other kinds the
  // first went with its scene and the later one takes over.
  EXPECT_EQ(TypeParam::Instance().Get(), Lasts ? &*first : &*next);
  EXPECT_FALSE(Lasts ? next : first);
}

using SingletonManagerTest = SceneTest;

TEST_F(SingletonManagerTest, OneWithItsOwnCreationIsFoundOnceActiveAndEndsWithItsScene) {
  auto& manager = Spawn<SceneManager>();
  manager.Owner().SetActive(false);
  EXPECT_FALSE(SceneManager::Instance());
  manager.Owner().SetActive(true);
  EXPECT_EQ(SceneManager::Instance().Get(), &manager);
  ReloadScene();
  EXPECT_FALSE(SceneManager::Instance());
}

}  // namespace
