#pragma once

#include <string>

namespace platform {

// How a plugin answers: by naming a scene object, one of its methods and a text for it.
struct JavaMessage {
  std::string objectName;
  std::string method;
  std::string text;
};

// Delivers the message on the main thread, early in the next frame. One that finds no object is lost.
void PostJavaMessage(JavaMessage message);

}  // namespace platform
