/*
 * Checks how calls by name, with loosely typed arguments, reach C++ functions registered as Java
 * classes. A class is defined on a bridge before it is looked up there, and a call that doesn't
 * fit throws JavaError.
 */
#include <gtest/gtest.h>

#include "platform/java/plugin_class.h"
#include "support/fake_services.h"

namespace platform {
namespace {

TEST(JavaBridge, APluginClassAnswersOnlyCallsThatFitItsSignatures) {
  const FakeServices services;
  PluginClass::Define(GetJava(), "Texts").Static("repeat", [](const std::string& text, int times) {
    return std::string(times, text.at(0));
  });
  const auto texts = GetJava().FindClass("Texts");

  EXPECT_EQ(JavaCast<std::string>(texts->CallStatic("repeat", {"a", 3})), "aaa");
  EXPECT_THROW(texts->CallStatic("repeat", {"a"}), JavaError);
  EXPECT_THROW(texts->CallStatic("repeat", {3, "a"}), JavaError);
  EXPECT_THROW(texts->CallStatic("reverse"), JavaError);
  // A static method can't be called through an object, even with fitting arguments.
  EXPECT_THROW(texts->New()->Call("repeat", {"a", 3}), JavaError);
  EXPECT_THROW(GetJava().FindClass("Numbers"), JavaError);
}

TEST(JavaBridge, AConstructorGivesEachObjectItsOwnState) {
  JavaBridge bridge;
  // The function runs once for each New and creates a fresh closure with its own count, so two
  // calls on the first object leave the second at 0.
  PluginClass::Define(bridge, "Counter").Constructor([](PluginObject& object) {
    object.Method("next", [count = 0]() mutable { return ++count; });
  });
  const JavaObjectPtr first = bridge.FindClass("Counter")->New();
  const JavaObjectPtr second = bridge.FindClass("Counter")->New();

  first->Call("next");
  EXPECT_EQ(JavaCast<int>(first->Call("next")), 2);
  EXPECT_EQ(JavaCast<int>(second->Call("next")), 1);
}

}  // namespace
}  // namespace platform
