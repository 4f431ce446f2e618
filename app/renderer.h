#pragma once
// Draws a frame of the game with SDL's 2D renderer: black bars, the world as
// the game camera sees it (WorldPainter: sprites and tiles of the art package,
// or each Look's plain shape), then the UI draw list with its texts. The same code draws into the window and into
// an offscreen surface for screenshots.
#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/game_host.h"
#include "app/world_painter.h"
#include "platform/ui/draw_item.h"

namespace app {

class Renderer {
 public:
  // `font` is a TrueType file with Korean glyphs (empty: the default one).
  explicit Renderer(std::string font = {});
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // The bundled Korean-capable font, or an empty string when none is found.
  static std::string DefaultFont();

  // Draws the host's current frame on `target` of `width` x `height` pixels.
  void Draw(SDL_Renderer* target, GameHost& host, int width, int height);
  // The scene's sky, where it has one with a picture (data/ui_art.tsv, a row
  // named after its material): a panorama filling the view's height, its
  // turn ("_Rotation", degrees) panning across it and back.
  void DrawSky(SDL_Renderer* target, GameHost& host, int width, int height);

  // Renders the frame offscreen and writes it as a PNG (an empty path writes
  // nothing: a frame drawn for its report); false on failure.
  bool Screenshot(GameHost& host, int width, int height, const std::string& path, std::string* error);

  // Rendered texts are kept as textures of the SDL renderer they were drawn
  // with, by content, pixel size and colour, and dropped after some frames
  // unused. Call this before destroying an SDL renderer this one drew with
  // (the destructor does it too, and drawing with another renderer does it).
  void ReleaseTextures();
  size_t cachedTextCount() const { return texts_.size(); }

  // Where the last frame drew the world's labels (station names): screen
  // boxes, origin bottom-left. A label that had no clear place is not among
  // them (nor drawn).
  const std::vector<engine::UiBox>& labelBoxes() const { return labelBoxes_; }

  // A text is drawn at its size when it fits its box; else at the largest
  // smaller size down to this share of it (and never below kLeastPixels of a
  // 960-pixel-high screen, nor above its own size) at which it does, broken
  // between words when it wraps. One that fits at none of them is drawn at
  // the smallest, broken between characters where a word is too wide, and
  // reported as not fitting; a single word (a button's label) first shrinks
  // on down to kLeastPixels.
  static constexpr float kLeastShare = 0.6f;
  static constexpr float kLeastPixels = 11;

  // What the last frame drew, for the checks of what a player can read: set
  // `report` before drawing (it costs a little on each text and image).
  struct DrawnText {
    const engine::GameObject* object = nullptr;  // null: a world label
    std::string text;                            // as the player reads it
    engine::UiBox box;                           // its rectangle (screen, origin bottom-left)
    engine::UiBox ink;                           // where its lines were drawn
    float size = 0, drawnSize = 0;               // its font size and the one it was drawn at (pixels)
    bool fits = true;
    bool world = false;  // on a world canvas or a world label: it moves with the world
    size_t order = 0;    // drawing order among the report's texts and images
  };
  struct DrawnImage {
    const engine::GameObject* object = nullptr;
    engine::UiBox box;
    float alpha = 1;
    bool picture = false;  // a picture of the art package, else its flat rectangle
    bool world = false;
    size_t order = 0;
    bool named = false;  // it names a sprite: it is meant to show a picture
    bool dark = false;   // its colour is dark (a shade, when see-through)
  };
  struct FrameReport {
    std::vector<DrawnText> texts;
    std::vector<DrawnImage> images;
    // World objects drawn as their plain stand-in shapes for want of art.
    std::vector<WorldPainter::StandIn> standIns;
    engine::UiBox view;  // the letterboxed picture
    void Clear() {
      texts.clear();
      images.clear();
      standIns.clear();
    }
  };
  bool report = false;
  const FrameReport& lastFrame() const { return report_; }

  // Where a world label of `size` pixels meant to be centred at `centre`
  // goes: the nearest place inside `view` clear of every box of `keepOut`
  // (what the HUD draws, the labels placed before it) by a small gap, moved
  // sideways no further than keeps `centre` over the label, or up or down by
  // up to two rows. False where there is none: the label is not drawn rather
  // than drawn under the HUD, over another label or away from its thing.
  static bool PlaceLabel(engine::Vec2 centre, engine::Vec2 size, const std::vector<engine::UiBox>& keepOut,
                         const engine::UiBox& view, engine::UiBox& placed);
  // What the world's labels keep clear of in a frame of `view`: every image
  // and text of the UI draw list that shows, the bars over heads too (not a
  // shade or backdrop over the whole picture), into `boxes` (emptied first).
  static void HudBoxes(const std::vector<engine::DrawItem>& ui, const engine::UiBox& view,
                       std::vector<engine::UiBox>& boxes);

 private:
  void DrawWorld(SDL_Renderer* r, GameHost& host, int width, int height, const std::vector<engine::DrawItem>& ui);
  void DrawUi(SDL_Renderer* r, const std::vector<engine::DrawItem>& items, int height);
  void DrawText(SDL_Renderer* r, const struct TextJob& job);
  // A UI image drawn as its picture of data/ui_art.tsv, or, for a sprite
  // "look:" + name, as the still of that look of data/art.tsv (portraits of
  // what fights); false: it has none.
  bool DrawPicture(SDL_Renderer* r, const engine::DrawItem& item, const engine::UiBox& box, int height);
  bool DrawLookPicture(SDL_Renderer* r, const engine::DrawItem& item, const engine::UiBox& box, int height);
  TTF_Font* Font(int pixelSize);
  struct CachedText {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  // The texture of one run of text, made on first use.
  const CachedText* Rendered(SDL_Renderer* r, TTF_Font* font, int pixelSize, const std::string& text, SDL_Color c);
  // A text's runs broken into lines for its size and wrapping width:
  // measured (shaped) when that text first comes, then kept while it is
  // drawn, like its textures.
  struct Layout {
    std::vector<std::vector<engine::TextRun>> lines;
    std::vector<int> widths;  // of each line
    int pixelSize = 0;        // the size it is drawn at
    int width = 0, height = 0;
    bool fits = true;
    uint64_t lastUsed = 0;
  };
  // The layout of a text at the largest size it fits its box at (see
  // kLeastShare), kept like its textures.
  const Layout& LaidOut(const engine::DrawItem& item, const SDL_Rect& box, int screenHeight);
  Layout Fit(const engine::DrawItem& item, const SDL_Rect& box, int screenHeight);
  // A label's size in pixels at a font size, measured once while it is drawn.
  struct Measured {
    int w = 0, h = 0;
    uint64_t lastUsed = 0;
  };
  const Measured& Size(TTF_Font* font, int pixelSize, const std::string& text);
  void DropUnused();

  WorldPainter painter_;
  std::string fontPath_;
  bool ttfReady_ = false;
  std::map<int, TTF_Font*> fonts_;
  std::unordered_map<std::string, CachedText> texts_;  // key: size, colour, text
  std::unordered_map<std::string, Layout> layouts_;    // key: size, width, runs
  std::unordered_map<std::string, Measured> sizes_;    // key: size, text
  SDL_Renderer* textsOwner_ = nullptr;
  uint64_t frame_ = 0;
  uint64_t sweptFrame_ = 0;
  std::string key_;  // scratch for lookups
  // Scratch of DrawText (the textures of a text's runs, where each line
  // starts) and of the world's labels.
  std::vector<const CachedText*> runs_;
  std::vector<size_t> lineStarts_;
  engine::DrawItem label_;
  std::vector<engine::UiBox> labelBoxes_;
  std::vector<engine::UiBox> keepOut_;  // scratch
  struct LabelWish {
    const engine::Look* look;
    engine::Vec2 centre, size;
    bool name;    // a keeper's name over his head, else a sign
    float fromMiddle;  // how far its centre lies from the middle of the view
  };
  std::vector<LabelWish> wishes_;  // scratch
  FrameReport report_;
  // The readable part of each framed picture drawn this frame, by its object.
  std::unordered_map<const engine::GameObject*, engine::UiBox> contents_;
  size_t order_ = 0;
};

}  // namespace app
