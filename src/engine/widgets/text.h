#pragma once

#include <string>

#include "engine/draw/text_layout.h"
#include "engine/widgets/graphic.h"

namespace engine {

// UTF-8 text, set into its object's rectangle. It is laid out again only when something about it has changed.
class Text : public Graphic {
 public:
  std::string text;
  TextStyle style;

  const TextLayout& Layout() const { return *CurrentLayout(); }

 protected:
  void OnPaint(Painter& painter) const override;

 private:
  struct Cache {
    std::string text;
    TextStyle style;
    Vec2 box{};
    Script script{};
    std::shared_ptr<const TextLayout> layout;
  };

  const std::shared_ptr<const TextLayout>& CurrentLayout() const;

  mutable Cache cache_;
};

}  // namespace engine
