#pragma once

namespace app {

// The first scene. It makes everything that lives for the whole process, and leads to the title.
void BuildBootScene();

}  // namespace app
