/*
 * Expands tabs, scales the style, and lays the text out twice: first to measure it, then to align
 * its lines within that size.
 */
#include "engine/widgets/text_mesh.h"

#include "engine/scene/stage.h"

namespace engine {

void TextMesh::OnPaint(Painter& painter) const {
  std::string expanded;
  for (const char byte : text) byte == '\t' ? expanded.append(std::max(setting.tabSize, 0), ' ') : expanded += byte;

  TextStyle style{.font = setting.font, .align = setting.alignment, .wrap = false};
  style.font.size *= setting.characterSize;
  style.lineSpacing *= setting.lineSpacing;
  const Vec2 size = LayOutText(expanded, style, {0, 0})->size;
  // With the anchor {0, 1}, a text of 10 by 4 gets its corner at (0, -4) and so hangs below the
  // origin.
  const Vec2 corner = -size * setting.anchor;
  painter.DrawAt({corner.x, corner.y, size.x, size.y}, TextFigure{LayOutText(expanded, style, size)}, Tint());
}

}  // namespace engine
