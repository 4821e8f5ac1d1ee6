#include "screens/title/title_scene.h"

#include "ui/kit.h"

void BuildTitleScene() {
  engine::Object& page = ui::Page("Title");
  ui::Label(ui::Body(page), "Logo", "Tessik", ui::theme::Logo);
}
