#include "engine/draw/font_face.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <span>
#include <tuple>

#include <fcntl.h>
#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>
#include <sys/mman.h>
#include <unistd.h>

#include "engine/draw/font_finder.h"
#include "engine/runtime/log.h"

namespace engine {
namespace {

template <auto Destroy>
struct Destroyer {
  void operator()(auto* handle) const { Destroy(handle); }
};
template <typename Handle, auto Destroy>
using Owned = std::unique_ptr<Handle, Destroyer<Destroy>>;

struct ScriptNames {
  const char* familySuffix;
  const char* language;
};
constexpr std::array<ScriptNames, 4> NamesByScript{{{"JP", "ja"}, {"SC", "zh-Hans"}, {"TC", "zh-Hant"}, {"KR", "ko"}}};

constexpr float FixedOne = 64;  // FreeType counts in 64ths of a pixel.

// A font file mapped into memory once for all of its faces.
class FontFile {
 public:
  static std::shared_ptr<FontFile> At(const std::string& path) {
    static std::map<std::string, std::shared_ptr<FontFile>> files;
    std::shared_ptr<FontFile>& file = files[path];
    if (!file) file = std::make_shared<FontFile>(path);
    return file;
  }

  // Empty when the file can't be read.
  explicit FontFile(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return;
    const off_t size = lseek(descriptor, 0, SEEK_END);
    void* data = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    close(descriptor);
    if (data != MAP_FAILED) bytes_ = {static_cast<char*>(data), static_cast<std::size_t>(size)};
  }
  FontFile(const FontFile&) = delete;
  FontFile& operator=(const FontFile&) = delete;
  ~FontFile() { munmap(bytes_.data(), bytes_.size()); }

  std::span<const char> Bytes() const { return bytes_; }

  // The system maps many pages around each one that is read, so a few hundred scattered glyphs would make most of a
  // file of 20 MB resident. Pages that are given back return by themselves when next read.
  void NoteGlyphRead() {
    constexpr int GlyphsBetweenReleases = 32;
    if (++glyphsRead_ % GlyphsBetweenReleases == 0) madvise(bytes_.data(), bytes_.size(), MADV_DONTNEED);
  }

 private:
  std::span<char> bytes_;
  unsigned glyphsRead_ = 0;
};

// FreeType's view of a face, which takes milliseconds and a megabyte to open.
struct Outlines {
  // Null when they can't be read. The faces of a collection that differ only in their choice of glyphs share one.
  static std::shared_ptr<Outlines> Of(const FontFile& file, hb_face_t& face) {
    static std::map<const char*, std::shared_ptr<Outlines>> byTable;
    const Owned<hb_blob_t, hb_blob_destroy> table(hb_face_reference_table(&face, HB_TAG('C', 'F', 'F', ' ')));
    const char* address = hb_blob_get_data(table.get(), nullptr);
    if (address && byTable.contains(address)) return byTable[address];

    auto outlines = std::make_shared<Outlines>();
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) return nullptr;
    outlines->library.reset(library);
    if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(file.Bytes().data()), file.Bytes().size(),
                           hb_face_get_index(&face), &outlines->face) != 0) {
      return nullptr;
    }
    return byTable[address] = outlines;
  }

  Owned<FT_LibraryRec_, FT_Done_FreeType> library;
  FT_Face face = nullptr;  // The library's.
  FT_F26Dot6 size = 0;
};

// These fonts raise the ellipsis to the middle of the line, as Chinese and Japanese do. After Latin text it belongs on
// the baseline, and is set as three full stops.
void AddText(hb_buffer_t& buffer, std::string_view text) {
  constexpr std::string_view Ellipsis = "…";
  const auto add = [&](std::size_t from, std::size_t to) {
    hb_buffer_add_utf8(&buffer, text.data(), static_cast<int>(text.size()), from, static_cast<int>(to - from));
  };
  std::size_t done = 0;
  for (std::size_t at = text.find(Ellipsis, 1); at != std::string_view::npos; at = text.find(Ellipsis, at + 1)) {
    if (!isascii(text[at - 1])) continue;
    add(done, at);
    for (int dot = 0; dot < 3; ++dot) hb_buffer_add(&buffer, '.', at);
    done = at + Ellipsis.size();
  }
  add(done, text.size());
}

Bitmap ToBitmap(const FT_GlyphSlotRec& glyph) {
  Bitmap bitmap({static_cast<int>(glyph.bitmap.width), static_cast<int>(glyph.bitmap.rows)});
  bitmap.left = glyph.bitmap_left;
  bitmap.top = -glyph.bitmap_top;
  for (int y = 0; y < bitmap.Size().height; ++y) {
    const unsigned char* coverage = glyph.bitmap.buffer + y * glyph.bitmap.pitch;
    for (int x = 0; x < bitmap.Size().width; ++x) bitmap.Row(y)[x] = coverage[x] * (OpaqueWhite / 0xFF);
  }
  return bitmap;
}

}  // namespace

// Without a font there is no file, and the face shapes and draws nothing.
struct FontFace::Handles {
  std::shared_ptr<FontFile> file;
  Owned<hb_font_t, hb_font_destroy> shaper;
  hb_language_t language = nullptr;
  float emsPerUnit = 0;
  std::shared_ptr<Outlines> outlines;
};

FontFace& FontFace::For(const Font& font, Script script) {
  static std::map<std::tuple<Typeface, bool, Script>, FontFace> faces;
  return faces.try_emplace({font.typeface, font.bold, script}, font, script).first->second;
}

FontFace::FontFace(const Font& font, Script script) : handles_(std::make_unique<Handles>()) {
  const ScriptNames& names = NamesByScript.at(static_cast<std::size_t>(script));
  const std::optional<FontLocation> location =
      FindFont(fmt::format("Noto {} CJK {}", font.typeface == Typeface::Serif ? "Serif" : "Sans", names.familySuffix),
               font.bold);
  if (!location) return;

  Handles& own = *handles_;
  const std::shared_ptr<FontFile> file = FontFile::At(location->file);
  const std::span<const char> bytes = file->Bytes();
  const Owned<hb_blob_t, hb_blob_destroy> blob(
      hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr));
  const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), location->index));
  own.outlines = Outlines::Of(*file, *face);
  if (!own.outlines) {
    Log(LogLevel::Warning, fmt::format("the font {} can't be read", location->file));
    return;
  }
  own.file = file;
  own.shaper.reset(hb_font_create(face.get()));
  own.language = hb_language_from_string(names.language, -1);
  own.emsPerUnit = 1.f / hb_face_get_upem(face.get());
}

FontFace::~FontFace() = default;

std::vector<FontFace::ShapedGlyph> FontFace::Shape(std::string_view text) const {
  // A caret must be able to stand between any two letters.
  constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  if (!handles_->file || text.empty()) return {};
  const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  AddText(*buffer, text);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_buffer_set_language(buffer.get(), handles_->language);
  hb_buffer_guess_segment_properties(buffer.get());
  hb_shape(handles_->shaper.get(), buffer.get(), &NoLigatures, 1);

  std::vector<ShapedGlyph> glyphs(hb_buffer_get_length(buffer.get()));
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  const float unit = handles_->emsPerUnit;
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    glyphs[i] = {infos[i].codepoint, infos[i].cluster, Vec2(positions[i].x_offset, -positions[i].y_offset) * unit,
                 positions[i].x_advance * unit};
  }
  return glyphs;
}

Bitmap FontFace::Rasterize(std::uint32_t glyph, float pixelsPerEm, float shift, bool hinted) {
  if (!handles_->file) return Bitmap();
  FT_Face face = handles_->outlines->face;
  const FT_F26Dot6 size = std::lround(pixelsPerEm * FixedOne);
  if (size != handles_->outlines->size && FT_Set_Char_Size(face, 0, size, 0, 0) != 0) return Bitmap();
  handles_->outlines->size = size;
  const FT_Int32 hinting = hinted ? FT_LOAD_TARGET_LIGHT : FT_LOAD_NO_HINTING;
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | hinting) != 0) return Bitmap();
  handles_->file->NoteGlyphRead();
  FT_Outline_Translate(&face->glyph->outline, std::lround(shift * FixedOne), 0);
  return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_NORMAL) == 0 ? ToBitmap(*face->glyph) : Bitmap();
}

}  // namespace engine
