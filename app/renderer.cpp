#include "app/renderer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/png_writer.h"
#include "platform/render/look.h"
#include "platform/runtime/log.h"
#include "platform/ui/button.h"
#include "platform/ui/draw_item.h"
#include "platform/ui/letterbox.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/utf8.h"
#include "platform/world/sky.h"

namespace app {

struct TextJob {
  const engine::DrawItem* item;
  int screenHeight;
  bool worldLabel = false;
  engine::UiBox rect;  // where it goes: its own, or the part of it inside its frame
};

namespace {
// A colour no brighter than this in any channel is dark: a see-through fill
// of it dims what lies under it (a shade).
constexpr float kDark = 0.35f;
}  // namespace

namespace {

SDL_Color ToSdl(engine::Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

void SetColor(SDL_Renderer* r, engine::Color c) {
  SDL_Color s = ToSdl(c);
  SDL_SetRenderDrawColor(r, s.r, s.g, s.b, s.a);
}

// A screen box (origin bottom-left) as an SDL rectangle (origin top-left).
SDL_Rect ToSdlRect(const engine::UiBox& box, int screenHeight) {
  int x = static_cast<int>(std::floor(box.x));
  int w = static_cast<int>(std::ceil(box.x + box.w)) - x;
  int top = static_cast<int>(std::floor(screenHeight - (box.y + box.h)));
  int h = static_cast<int>(std::ceil(screenHeight - box.y)) - top;
  return {x, top, std::max(w, 0), std::max(h, 0)};
}

engine::UiBox Intersection(const engine::UiBox& a, const engine::UiBox& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

}  // namespace

Renderer::Renderer(std::string font) : fontPath_(font.empty() ? DefaultFont() : std::move(font)) {
  // Counted: each renderer opens and closes the font library once, so that
  // two of them can live side by side.
  if (TTF_Init() != 0) {
    engine::log::Warning(std::string("text rendering is off: ") + TTF_GetError());
    return;
  }
  ttfReady_ = true;
}

Renderer::~Renderer() {
  ReleaseTextures();
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  if (ttfReady_) TTF_Quit();
}

std::string Renderer::DefaultFont() {
  const char* candidates[] = {
      "/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
      "/usr/share/fonts/truetype/nanum/NanumBarunGothic.ttf",
  };
  for (const char* path : candidates) {
    if (SDL_RWops* f = SDL_RWFromFile(path, "rb")) {
      SDL_RWclose(f);
      return path;
    }
  }
  return {};
}

TTF_Font* Renderer::Font(int pixelSize) {
  if (!ttfReady_ || fontPath_.empty()) return nullptr;
  pixelSize = std::clamp(pixelSize, 4, 400);
  auto it = fonts_.find(pixelSize);
  if (it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
  if (!font) engine::log::Warning("cannot open font " + fontPath_ + ": " + TTF_GetError());
  fonts_[pixelSize] = font;
  return font;
}

void Renderer::ReleaseTextures() {
  painter_.ReleaseTextures();
  for (auto& [key, text] : texts_) {
    if (text.texture) SDL_DestroyTexture(text.texture);
  }
  texts_.clear();
  layouts_.clear();
  sizes_.clear();
  textsOwner_ = nullptr;
}

namespace {
// Texts unused this many frames are dropped; a full cache is swept early.
constexpr uint64_t kTextFrames = 120;
constexpr uint64_t kSweepFrames = 30;
constexpr size_t kMaxTexts = 2000;
}  // namespace

void Renderer::DropUnused() {
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kTextFrames) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
  std::erase_if(layouts_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kTextFrames; });
  std::erase_if(sizes_, [this](const auto& entry) { return frame_ - entry.second.lastUsed > kTextFrames; });
}

const Renderer::CachedText* Renderer::Rendered(SDL_Renderer* r, TTF_Font* font, int pixelSize, const std::string& text,
                                               SDL_Color c) {
  key_.clear();
  key_.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
  key_.append(reinterpret_cast<const char*>(&c), sizeof c);
  key_.append(text);
  auto it = texts_.find(key_);
  if (it == texts_.end()) {
    if (texts_.size() >= kMaxTexts && sweptFrame_ != frame_) {
      sweptFrame_ = frame_;  // once a frame at most, even when all are in use
      DropUnused();
    }
    CachedText made;
    if (SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), c)) {
      made.texture = SDL_CreateTextureFromSurface(r, s);
      made.w = s->w;
      made.h = s->h;
      SDL_FreeSurface(s);
    }
    it = texts_.emplace(key_, made).first;
  }
  it->second.lastUsed = frame_;
  return it->second.texture ? &it->second : nullptr;
}

void Renderer::Draw(SDL_Renderer* r, GameHost& host, int width, int height) {
  if (r != textsOwner_) {
    ReleaseTextures();
    textsOwner_ = r;
  }
  if (++frame_ % kSweepFrames == 0) DropUnused();
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
  SDL_RenderClear(r);
  const std::vector<engine::DrawItem> ui = host.ui().BuildDrawList();
  if (report) {
    report_.Clear();
    order_ = 0;
    report_.view = engine::LetterboxViewport(static_cast<float>(width), static_cast<float>(height));
  }
  painter_.reportStandIns = report;
  DrawWorld(r, host, width, height, ui);
  if (report) report_.standIns = painter_.standIns();
  DrawUi(r, ui, height);
}

void Renderer::DrawSky(SDL_Renderer* r, GameHost& host, int width, int height) {
  const engine::Sky* sky = host.engine().FindObjectOfType<engine::Sky>();
  if (sky == nullptr || sky->material.empty()) return;
  ArtLibrary& art = painter_.art();
  static const std::string kNone;
  const UiArt* picture = art.Ui("", kNone, sky->material);
  SDL_Texture* texture = picture && !picture->image.empty() ? art.Texture(r, picture->image) : nullptr;
  if (texture == nullptr) return;
  SDL_Rect src = picture->crop;
  if (src.w == 0) {
    src.x = src.y = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &src.w, &src.h);
  }
  const engine::UiBox view = engine::LetterboxViewport(static_cast<float>(width), static_cast<float>(height));
  const float scale = view.h / static_cast<float>(src.h);
  const int across = std::min(src.w, static_cast<int>(std::lround(view.w / scale)));
  // Half a turn pans from one side to the other, the next half back, so the
  // picture's two ends never meet in a seam.
  const float phase = std::fmod(std::fabs(sky->GetFloat("_Rotation")) / 180.0f, 2.0f);
  const float t = phase <= 1 ? phase : 2 - phase;
  const SDL_Rect part{src.x + static_cast<int>(std::lround(t * static_cast<float>(src.w - across))), src.y, across,
                      src.h};
  const SDL_Color own = ToSdl(picture->colour);
  SDL_SetTextureColorMod(texture, own.r, own.g, own.b);
  SDL_SetTextureAlphaMod(texture, 255);
  const SDL_FRect dst{view.x, static_cast<float>(height) - view.yMax(), static_cast<float>(across) * scale, view.h};
  SDL_RenderCopyF(r, texture, &part, &dst);
}

bool Renderer::PlaceLabel(engine::Vec2 centre, engine::Vec2 size, const std::vector<engine::UiBox>& keepOut,
                          const engine::UiBox& view, engine::UiBox& placed) {
  const float gap = std::max(2.0f, size.y * 0.1f);
  auto clear = [&](const engine::UiBox& b) {
    for (const engine::UiBox& k : keepOut) {
      if (b.x < k.xMax() + gap && k.x - gap < b.xMax() && b.y < k.yMax() + gap && k.y - gap < b.yMax()) return false;
    }
    return true;
  };
  // Sideways by steps of a sixth of its height, while its centre stays over
  // the label by half its height; a row costs more than its height sideways.
  const float reach = std::max(0.0f, size.x / 2 - std::min(size.x, size.y) / 2);
  const float step = std::max(1.0f, size.y / 6);
  const float row = size.y + gap;
  float best = -1;
  for (int r : {0, 1, -1, 2, -2}) {
    const float y = centre.y - size.y / 2 + static_cast<float>(r) * row;
    if (y < view.y || y + size.y > view.yMax()) continue;
    const float rowCost = 1.5f * std::fabs(static_cast<float>(r)) * row;
    for (int k = 0; static_cast<float>(k) * step <= reach; ++k) {
      const float dx = static_cast<float>(k) * step;
      if (best >= 0 && rowCost + dx >= best) break;
      for (float shift : {dx, -dx}) {
        const engine::UiBox b{centre.x - size.x / 2 + shift, y, size.x, size.y};
        if (b.x < view.x || b.xMax() > view.xMax() || !clear(b)) continue;
        best = rowCost + dx;
        placed = b;
        break;
      }
    }
  }
  return best >= 0;
}

void Renderer::HudBoxes(const std::vector<engine::DrawItem>& ui, const engine::UiBox& view,
                        std::vector<engine::UiBox>& boxes) {
  boxes.clear();
  const float whole = 0.9f * view.w * view.h;
  for (const engine::DrawItem& item : ui) {
    if (item.kind == engine::DrawItem::Kind::Image && item.color.a < 0.05f) continue;
    if (item.kind == engine::DrawItem::Kind::Text) {
      bool empty = true;
      for (const engine::TextRun& run : item.runs) empty = empty && run.text.empty();
      if (empty || item.color.a < 0.05f) continue;
    }
    const engine::UiBox box = item.clipped ? Intersection(item.rect, item.clip) : item.rect;
    if (box.w <= 0 || box.h <= 0 || box.w * box.h >= whole) continue;
    boxes.push_back(box);
  }
}

void Renderer::DrawWorld(SDL_Renderer* r, GameHost& host, int width, int height,
                         const std::vector<engine::DrawItem>& ui) {
  engine::Camera* camera = host.WorldCamera();
  engine::UiBox view = engine::LetterboxViewport(static_cast<float>(width), static_cast<float>(height));
  SDL_Rect clip = ToSdlRect(view, height);
  SDL_RenderSetClipRect(r, &clip);
  engine::Color background = camera ? camera->backgroundColor : engine::Color{0.08f, 0.08f, 0.1f, 1};
  SetColor(r, background);
  // The view's background replaces what is there: no blending (which costs the
  // software renderer of screenshots some milliseconds a frame).
  if (ToSdl(background).a == 255) SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(r, &clip);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  DrawSky(r, host, width, height);
  if (camera) {
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    const float size = camera->orthographicSize > 0.01f ? camera->orthographicSize : 0.01f;
    painter_.Paint(r, host.engine(), *camera, fw, fh, view.h / (2.0f * size));
    // Labels keep clear of what the HUD draws and of each other, on a dark
    // strip so that they read over any floor: the keepers' names (shown only
    // near the hero) first, then the signs from the middle of the view out.
    HudBoxes(ui, view, keepOut_);
    labelBoxes_.clear();
    const float fontSize = std::max(12.0f, view.h / 60.0f);
    const int pixelSize = static_cast<int>(std::lround(fontSize));
    TTF_Font* font = Font(pixelSize);
    const float nameSize = std::max(11.0f, fontSize * 0.85f);
    const int namePixels = static_cast<int>(std::lround(nameSize));
    TTF_Font* nameFont = Font(namePixels);
    const engine::Vec2 middle = view.center();
    wishes_.clear();
    for (engine::Look* look : painter_.looks()) {
      if (!look->enabled() || look->label.empty()) continue;
      const bool name = look->labelStyle == engine::Look::LabelStyle::Name;
      const float size = name ? nameSize : fontSize;
      engine::Vec3 p = camera->WorldToScreenPoint(
          look->transform().position() + engine::Vec3{0, look->labelHeight, 0}, fw, fh);
      const int textW = name ? Size(nameFont, namePixels, look->label).w : Size(font, pixelSize, look->label).w;
      const engine::Vec2 boxSize{static_cast<float>(textW) + size, size * 1.6f};
      // One that does not reach into the view (another place's) is not drawn.
      if (p.x + boxSize.x / 2 < view.x || p.x - boxSize.x / 2 > view.xMax() || p.y + boxSize.y / 2 < view.y ||
          p.y - boxSize.y / 2 > view.yMax())
        continue;
      wishes_.push_back({look, {p.x, p.y}, boxSize, name, std::hypot(p.x - middle.x, p.y - middle.y)});
    }
    std::stable_sort(wishes_.begin(), wishes_.end(), [](const LabelWish& a, const LabelWish& b) {
      if (a.name != b.name) return a.name;
      return a.fromMiddle < b.fromMiddle;
    });
    for (const LabelWish& wish : wishes_) {
      engine::UiBox box;
      if (!PlaceLabel(wish.centre, wish.size, keepOut_, view, box)) continue;
      keepOut_.push_back(box);
      labelBoxes_.push_back(box);
      SetColor(r, {0, 0, 0, wish.name ? 0.35f : 0.55f});
      const SDL_Rect strip = ToSdlRect(box, height);
      SDL_RenderFillRect(r, &strip);
      // A name floats over a head in gold on a light strip; a sign sits on a dark one.
      engine::DrawItem& item = label_;
      item.kind = engine::DrawItem::Kind::Text;
      item.rect = box;
      item.fontSize = wish.name ? nameSize : fontSize;
      item.runs.resize(1);
      item.runs[0].text = wish.look->label;
      item.runs[0].color = wish.name ? engine::Color{1.0f, 0.86f, 0.5f, 1} : engine::Color::White();
      DrawText(r, TextJob{&item, height, true, item.rect});
    }
  }
  SDL_RenderSetClipRect(r, nullptr);
}

void Renderer::DrawUi(SDL_Renderer* r, const std::vector<engine::DrawItem>& items, int height) {
  contents_.clear();
  for (const engine::DrawItem& item : items) {
    if (item.clipped) {
      SDL_Rect clip = ToSdlRect(item.clip, height);
      SDL_RenderSetClipRect(r, &clip);
    }
    if (item.kind == engine::DrawItem::Kind::Image) {
      engine::UiBox box = item.rect;
      if (item.fillMethod != engine::FillMethod::None) {
        float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
        if (item.fillMethod == engine::FillMethod::Vertical) {
          box.h *= fill;
        } else {
          box.w *= fill;
        }
      }
      const bool picture = DrawPicture(r, item, box, height);
      if (!picture) {
        SetColor(r, item.color);
        SDL_Rect rect = ToSdlRect(box, height);
        SDL_RenderFillRect(r, &rect);
      }
      if (report) {
        engine::UiBox shown = box;
        if (item.clipped) shown = Intersection(shown, item.clip);
        const bool dark = std::max({item.color.r, item.color.g, item.color.b}) <= kDark;
        report_.images.push_back(
            {item.object, shown, item.color.a, picture, item.worldSpace, order_++, !item.sprite.empty(), dark});
      }
    } else {
      // A text on a framed picture (a button's label, a window's line) keeps
      // inside its frame.
      auto contentOf = [this](const engine::GameObject* o) -> const engine::UiBox* {
        auto it = o ? contents_.find(o) : contents_.end();
        return it == contents_.end() ? nullptr : &it->second;
      };
      const engine::UiBox* content = contentOf(item.object);
      if (!content && item.object) content = contentOf(item.object->parent());
      DrawText(r, TextJob{&item, height, false, content ? Intersection(item.rect, *content) : item.rect});
    }
    if (item.clipped) SDL_RenderSetClipRect(r, nullptr);
  }
}

namespace {
// The rows of data/ui_art.tsv for buttons that have none of their own, and
// for panels (an opaque image with something on it) without one.
constexpr std::string_view kWideButton = "*wide";
constexpr std::string_view kSquareButton = "*square";
constexpr std::string_view kPanel = "*panel";
constexpr std::string_view kBackdrop = "*backdrop";
constexpr float kPanelAlpha = 0.6f;
// A UI image whose sprite is "look:" + a look of data/art.tsv shows that look.
constexpr std::string_view kLookSprite = "look:";
}  // namespace

bool Renderer::DrawLookPicture(SDL_Renderer* r, const engine::DrawItem& item, const engine::UiBox& box, int height) {
  ArtLibrary& art = painter_.art();
  const ArtLook* look = art.Find(std::string_view(item.sprite).substr(kLookSprite.size()), "", "");
  if (look == nullptr) return false;
  // The still of the look's stance facing the viewer, every layer on the same
  // feet, fitted into the box and standing on its lower part.
  constexpr int kFacingViewer = 7;
  struct Layer {
    SDL_Texture* texture;
    const AnimCell* cell;
  };
  std::vector<Layer> layers;
  int left = 0, top = 0, right = 0, bottom = 0;
  for (const std::string& file : look->layers) {
    const AnimationDef* def = art.Def(file);
    if (def == nullptr) continue;
    const AnimSection* section = def->Find("stance");
    if (section == nullptr && !def->sections.empty()) section = &def->sections.front();
    const AnimCell* cell = section ? section->Cell(0, kFacingViewer) : nullptr;
    SDL_Texture* texture = art.Texture(r, def->image);
    if (cell == nullptr || texture == nullptr) continue;
    if (layers.empty()) {
      left = -cell->footX, top = -cell->footY, right = cell->w - cell->footX, bottom = cell->h - cell->footY;
    } else {
      left = std::min(left, -cell->footX);
      top = std::min(top, -cell->footY);
      right = std::max(right, cell->w - cell->footX);
      bottom = std::max(bottom, cell->h - cell->footY);
    }
    layers.push_back({texture, cell});
  }
  if (layers.empty() || right <= left || bottom <= top) return false;
  const float w = static_cast<float>(right - left), h = static_cast<float>(bottom - top);
  const float k = 0.92f * std::min(box.w / w, box.h / h);
  // Screen box, origin top-left; the feet where the fitted picture's foot falls.
  const float boxTop = static_cast<float>(height) - (box.y + box.h);
  const float footX = box.x + (box.w - w * k) / 2 - static_cast<float>(left) * k;
  const float footY = boxTop + (box.h - h * k) / 2 - static_cast<float>(top) * k;
  const SDL_Color tint = ToSdl(look->tint);
  for (const Layer& layer : layers) {
    SDL_SetTextureColorMod(layer.texture, tint.r, tint.g, tint.b);
    SDL_SetTextureAlphaMod(layer.texture, ToSdl(item.color).a);
    SDL_SetTextureBlendMode(layer.texture, look->additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_Rect src{layer.cell->x, layer.cell->y, layer.cell->w, layer.cell->h};
    const SDL_FRect dst{footX - static_cast<float>(layer.cell->footX) * k, footY - static_cast<float>(layer.cell->footY) * k,
                        static_cast<float>(layer.cell->w) * k, static_cast<float>(layer.cell->h) * k};
    SDL_RenderCopyF(r, layer.texture, &src, &dst);
  }
  return true;
}

bool Renderer::DrawPicture(SDL_Renderer* r, const engine::DrawItem& item, const engine::UiBox& box, int height) {
  if (item.sprite.rfind(kLookSprite, 0) == 0) return DrawLookPicture(r, item, box, height);
  ArtLibrary& art = painter_.art();
  const engine::GameObject* o = item.object;
  const engine::GameObject* parent = o ? o->parent() : nullptr;
  static const std::string kNone;
  const UiArt* picture = art.Ui(item.sprite, parent ? parent->name() : kNone, o ? o->name() : kNone);
  const float screen = static_cast<float>(height) * static_cast<float>(height) * 0.5625f;
  if (!picture && o) {
    if (o->GetComponent<engine::Button>() || o->GetComponent<engine::PointerEvents>()) {
      // A button with no row of its own: the table's common button, wide or
      // square by its shape (not a screen-sized tap catcher).
      if (box.w * box.h < 0.1f * static_cast<float>(height) * static_cast<float>(height))
        picture = art.Ui("", "", box.w >= 1.6f * box.h ? kWideButton : kSquareButton);
    } else if (o->transform.childCount() > 0 && item.color.a >= kPanelAlpha && box.w * box.h >= 0.03f * screen) {
      // A panel with no row of its own, something on it: the table's window
      // frame, or its backdrop when it fills the screen.
      picture = art.Ui("", "", box.w * box.h >= 0.9f * screen ? kBackdrop : kPanel);
    }
  }
  if (!picture || picture->image.empty()) return false;
  SDL_Texture* texture = art.Texture(r, picture->image);
  if (!texture) return false;
  SDL_Rect src = picture->crop;
  if (src.w == 0) {
    src.x = src.y = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &src.w, &src.h);
  }
  const SDL_Color c = ToSdl(item.color);
  if (picture->tinted) {
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
  } else {
    const SDL_Color own = ToSdl(picture->colour);
    SDL_SetTextureColorMod(texture, own.r, own.g, own.b);
  }
  SDL_SetTextureAlphaMod(texture, c.a);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  // Screen box, origin top-left.
  const SDL_FRect dst{box.x, static_cast<float>(height) - (box.y + box.h), box.w, box.h};
  if (dst.w <= 0 || dst.h <= 0) return true;
  if (item.fillMethod != engine::FillMethod::None) {
    // A part filled shows that part of the picture.
    const float fill = std::clamp(item.fillAmount, 0.0f, 1.0f);
    if (item.fillMethod == engine::FillMethod::Vertical) {
      const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.h) * fill)));
      src.y += src.h - h;
      src.h = h;
    } else {
      src.w = std::max(1, static_cast<int>(std::lround(static_cast<float>(src.w) * fill)));
    }
    SDL_RenderCopyF(r, texture, &src, &dst);
    return true;
  }
  // The frame's scale: with the box's height (a button's ends), but no more
  // than twice the picture's pixels on a 960-pixel screen (a window's
  // border). A picture that is all border from top to bottom (a button's end
  // caps) has no middle row to stretch: it scales with the box's height.
  const bool allBorder = 2 * picture->border >= src.h;
  const float byHeight = dst.h / static_cast<float>(src.h);
  const float k = allBorder ? byHeight : std::min(byHeight, static_cast<float>(height) / 480.0f);
  if (const UiFrame* frame = art.Frame(*picture); frame && o) {
    const float ix = std::min(static_cast<float>(frame->insetX) * k, box.w / 2);
    const float iy = std::min(static_cast<float>(frame->insetY) * k, box.h / 2);
    contents_[o] = {box.x + ix, box.y + iy, box.w - 2 * ix, box.h - 2 * iy};
  }
  const int b = std::min({picture->border, src.w / 2, src.h / 2});
  if (b <= 0) {
    SDL_RenderCopyF(r, texture, &src, &dst);
    return true;
  }
  // Nine parts: the corners keep their shape (scaled as the frame is), the
  // edges stretch along, the middle both ways.
  const float d = std::min({static_cast<float>(b) * k, dst.w / 2, dst.h / 2});
  const int sx[4] = {src.x, src.x + b, src.x + src.w - b, src.x + src.w};
  const int sy[4] = {src.y, src.y + b, src.y + src.h - b, src.y + src.h};
  const float dx[4] = {dst.x, dst.x + d, dst.x + dst.w - d, dst.x + dst.w};
  const float dy[4] = {dst.y, dst.y + d, dst.y + dst.h - d, dst.y + dst.h};
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const SDL_Rect s{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      const SDL_FRect t{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      if (s.w > 0 && s.h > 0 && t.w > 0 && t.h > 0) SDL_RenderCopyF(r, texture, &s, &t);
    }
  }
  return true;
}

namespace {

using Line = std::vector<engine::TextRun>;

int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// The runs broken into lines at their line breaks and, when `maxWidth` is
// above 0, between words wherever a line would grow wider than `maxWidth`
// pixels. A word wider than that on its own sets `tooWide` and, with
// `splitWords`, breaks between characters (else it runs on).
std::vector<Line> BreakLines(TTF_Font* font, const std::vector<engine::TextRun>& runs, int maxWidth, bool splitWords,
                             bool* tooWide) {
  std::vector<Line> lines(1);
  int width = 0;  // of the current line
  auto put = [&](std::string piece, engine::Color color) {
    Line& line = lines.back();
    if (!line.empty() && line.back().color == color) {
      line.back().text += piece;
    } else {
      line.push_back({std::move(piece), color});
    }
  };
  auto newLine = [&] {
    lines.emplace_back();
    width = 0;
  };
  for (const engine::TextRun& run : runs) {
    size_t at = 0;
    while (at < run.text.size()) {
      if (run.text[at] == '\n') {
        newLine();
        ++at;
        continue;
      }
      // A word with the spaces that follow it.
      size_t end = run.text.find_first_of(" \n", at);
      if (end == std::string::npos) end = run.text.size();
      end = run.text.find_first_not_of(' ', end);
      if (end == std::string::npos) end = run.text.size();
      std::string word = run.text.substr(at, end - at);
      at += word.size();
      if (maxWidth <= 0) {
        put(std::move(word), run.color);
        continue;
      }
      int w = TextWidth(font, word);
      std::string trimmed = word.substr(0, word.find_last_not_of(' ') + 1);
      if (width > 0 && width + TextWidth(font, trimmed) > maxWidth) newLine();
      if (width == 0 && TextWidth(font, trimmed) > maxWidth) {
        if (tooWide) *tooWide = true;
        if (!splitWords) {
          put(std::move(word), run.color);
          width += w;
          continue;
        }
        // Too wide for any line: as many characters as fit, line by line.
        std::string rest = trimmed;
        while (!rest.empty()) {
          size_t fit = 0;
          while (fit < rest.size()) {
            size_t next = fit + engine::utf8::Prefix(std::string_view(rest).substr(fit), 1).size();
            if (fit > 0 && TextWidth(font, rest.substr(0, next)) > maxWidth) break;
            fit = next;
          }
          width = TextWidth(font, rest.substr(0, fit));
          put(rest.substr(0, fit), run.color);
          rest.erase(0, fit);
          if (!rest.empty()) newLine();
        }
        continue;
      }
      put(std::move(word), run.color);
      width += w;
    }
  }
  return lines;
}

}  // namespace

void Renderer::DrawText(SDL_Renderer* r, const TextJob& job) {
  const engine::DrawItem& item = *job.item;
  // Lay the runs out line by line at the size they fit at (measured once for
  // this text, size and box), each run in its colour.
  SDL_Rect box = ToSdlRect(job.rect, job.screenHeight);
  const Layout& layout = LaidOut(item, box, job.screenHeight);
  TTF_Font* font = Font(layout.pixelSize);
  if (!font) return;
  const int pixelSize = layout.pixelSize;
  runs_.clear();
  lineStarts_.clear();
  for (const Line& line : layout.lines) {
    lineStarts_.push_back(runs_.size());
    for (const engine::TextRun& run : line) {
      if (run.text.empty()) continue;
      const SDL_Color c = ToSdl(run.color);  // the run's colour already carries the text's alpha
      if (const CachedText* t = Rendered(r, font, pixelSize, run.text, c)) runs_.push_back(t);
    }
  }
  lineStarts_.push_back(runs_.size());
  const int lines = static_cast<int>(lineStarts_.size()) - 1;
  const int lineHeight = TTF_FontLineSkip(font);
  const int total = lineHeight * lines;
  const int align = static_cast<int>(item.alignment);
  // TextAlign is laid out row by row: upper, middle, lower; left, centre, right.
  const int row = align / 3, column = align % 3;
  int y = row == 0 ? box.y : row == 1 ? box.y + (box.h - total) / 2 : box.y + box.h - total;
  int inkLeft = box.x + box.w, inkRight = box.x, inkTop = y, inkBottom = y;
  for (int l = 0; l < lines; ++l) {
    const size_t begin = lineStarts_[static_cast<size_t>(l)], end = lineStarts_[static_cast<size_t>(l) + 1];
    int width = 0;
    for (size_t i = begin; i < end; ++i) width += runs_[i]->w;
    int x = column == 0 ? box.x : column == 1 ? box.x + (box.w - width) / 2 : box.x + box.w - width;
    if (width > 0) {
      inkLeft = std::min(inkLeft, x);
      inkRight = std::max(inkRight, x + width);
      inkBottom = y + TTF_FontHeight(font);
    }
    for (size_t i = begin; i < end; ++i) {
      const CachedText* p = runs_[i];
      SDL_Rect dst{x, y, p->w, p->h};
      SDL_RenderCopy(r, p->texture, nullptr, &dst);
      x += p->w;
    }
    y += lineHeight;
  }
  if (!report || inkRight <= inkLeft) return;
  DrawnText drawn;
  drawn.object = job.worldLabel ? nullptr : item.object;
  for (const engine::TextRun& run : item.runs) drawn.text += run.text;
  drawn.box = job.rect;
  drawn.ink = {static_cast<float>(inkLeft), static_cast<float>(job.screenHeight - inkBottom),
               static_cast<float>(inkRight - inkLeft), static_cast<float>(inkBottom - inkTop)};
  if (item.clipped) drawn.ink = Intersection(drawn.ink, item.clip);
  drawn.size = item.fontSize;
  drawn.drawnSize = static_cast<float>(pixelSize);
  drawn.fits = layout.fits;
  drawn.world = job.worldLabel || item.worldSpace;
  drawn.order = order_++;
  report_.texts.push_back(std::move(drawn));
}

Renderer::Layout Renderer::Fit(const engine::DrawItem& item, const SDL_Rect& box, int screenHeight) {
  const int own = std::clamp(static_cast<int>(std::lround(item.fontSize)), 4, 400);
  const int floorPixels = static_cast<int>(std::lround(kLeastPixels * static_cast<float>(screenHeight) / 960.0f));
  const int least = std::min(own, std::max(static_cast<int>(std::lround(static_cast<float>(own) * kLeastShare)),
                                           floorPixels));
  auto measure = [&](int size, bool splitWords) {
    Layout l;
    l.pixelSize = size;
    TTF_Font* font = Font(size);
    if (!font) return l;
    bool tooWide = false;
    l.lines = BreakLines(font, item.runs, item.wrap ? box.w : 0, splitWords, &tooWide);
    for (const Line& line : l.lines) {
      int w = 0;
      for (const engine::TextRun& run : line) w += TextWidth(font, run.text);
      l.widths.push_back(w);
      l.width = std::max(l.width, w);
    }
    const int n = static_cast<int>(l.lines.size());
    l.height = n > 0 ? TTF_FontLineSkip(font) * (n - 1) + TTF_FontHeight(font) : 0;
    l.fits = !tooWide && l.width <= box.w + 1 && l.height <= box.h + 1;
    return l;
  };
  for (int size = own; size >= least; --size) {
    Layout l = measure(size, false);
    if (l.fits) return l;
  }
  // A single word (a small button's label) goes on down to the least
  // readable size before it would break between its characters.
  bool oneWord = true;
  for (const engine::TextRun& run : item.runs) oneWord = oneWord && run.text.find_first_of(" \n") == std::string::npos;
  for (int size = least - 1; oneWord && size >= floorPixels; --size) {
    Layout l = measure(size, false);
    if (l.fits) return l;
  }
  return measure(least, true);
}

const Renderer::Layout& Renderer::LaidOut(const engine::DrawItem& item, const SDL_Rect& box, int screenHeight) {
  const int size = static_cast<int>(std::lround(item.fontSize * 16));
  const int dims[4] = {box.w, box.h, item.wrap ? 1 : 0, screenHeight};
  key_.clear();
  key_.append(reinterpret_cast<const char*>(&size), sizeof size);
  key_.append(reinterpret_cast<const char*>(dims), sizeof dims);
  for (const engine::TextRun& run : item.runs) {
    const SDL_Color c = ToSdl(run.color);
    const size_t length = run.text.size();
    key_.append(reinterpret_cast<const char*>(&c), sizeof c);
    key_.append(reinterpret_cast<const char*>(&length), sizeof length);
    key_.append(run.text);
  }
  auto it = layouts_.find(key_);
  if (it == layouts_.end()) it = layouts_.emplace(key_, Fit(item, box, screenHeight)).first;
  it->second.lastUsed = frame_;
  return it->second;
}

const Renderer::Measured& Renderer::Size(TTF_Font* font, int pixelSize, const std::string& text) {
  key_.clear();
  key_.append(reinterpret_cast<const char*>(&pixelSize), sizeof pixelSize);
  key_.append(text);
  auto it = sizes_.find(key_);
  if (it == sizes_.end()) {
    Measured m;
    if (!font || TTF_SizeUTF8(font, text.c_str(), &m.w, &m.h) != 0) m.w = 0, m.h = 0;
    it = sizes_.emplace(key_, m).first;
  }
  it->second.lastUsed = frame_;
  return it->second;
}

bool Renderer::Screenshot(GameHost& host, int width, int height, const std::string& path, std::string* error) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!surface) {
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(surface);
  if (!r) {
    if (error) *error = SDL_GetError();
    SDL_FreeSurface(surface);
    return false;
  }
  Draw(r, host, width, height);
  SDL_RenderPresent(r);
  ReleaseTextures();  // they belong to this renderer, destroyed below
  bool ok = path.empty() ||
            WritePng(path, static_cast<const unsigned char*>(surface->pixels), width, height, surface->pitch, error);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(surface);
  return ok;
}

}  // namespace app
