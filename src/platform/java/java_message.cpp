/*
 * Turns a plugin's message into a posted call that owns its strings, so the sender needn't keep
 * them.
 */
#include "platform/java/java_message.h"

#include <utility>

#include "engine/runtime/application.h"
#include "engine/scene/object.h"

namespace platform {

void PostJavaMessage(JavaMessage message) {
  if (message.objectName.empty()) return;
  engine::Post([sent = std::move(message)] { engine::SendMessage(sent.objectName, sent.method, sent.text); });
}

}  // namespace platform
