/*
 * Turns a frame report into sentences, each naming a text or image the player would see wrongly
 * and usually where it lies. Problems first narrows the texts to those still visible, then runs
 * the groups of checks that fit, overlap and art switch on. It draws nothing and reads only the
 * report, so the frame has to be drawn with reporting on. What hides what is decided by the
 * drawing order that texts and images share.
 */
#include "app/screen_check.h"

#include <algorithm>
#include <cstdio>

#include "platform/runtime/game_object.h"

namespace app {

namespace {

using DrawnText = Renderer::DrawnText;
using DrawnImage = Renderer::DrawnImage;

// Boxes that do not meet give a width or height of 0, never a negative one, so callers need only
// look at the size.
engine::UiBox Meet(const engine::UiBox& a, const engine::UiBox& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.xMax(), b.xMax()), y1 = std::min(a.yMax(), b.yMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// An edge may be off by one pixel: an outer box from 1 to 99 still covers an inner one from 0 to
// 100.
bool Covers(const engine::UiBox& outer, const engine::UiBox& inner) {
  constexpr float kSlack = 1;
  return outer.x <= inner.x + kSlack && outer.y <= inner.y + kSlack && outer.xMax() >= inner.xMax() - kSlack &&
         outer.yMax() >= inner.yMax() - kSlack;
}

std::string Box(const engine::UiBox& b) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.0fx%.0f at %.0f,%.0f", b.w, b.h, b.x, b.y);
  return buffer;
}

std::string Name(const DrawnText& t) {
  std::string shown = t.text.size() > 60 ? t.text.substr(0, 57) + "..." : t.text;
  for (char& c : shown) {
    if (c == '\n') c = ' ';
  }
  return "'" + shown + "' (" + (t.object ? PathOf(t.object) : std::string("world label")) + ")";
}

// Whether an opaque image drawn after `from` and before `to` covers `area`.
bool HiddenBetween(const std::vector<DrawnImage>& images, size_t from, size_t to, const engine::UiBox& area) {
  for (const DrawnImage& image : images) {
    // Both ends are left out, so an image never hides itself. One image must cover the area alone:
    // two that cover half each do not count.
    if (image.order <= from || image.order >= to) continue;
    if (image.alpha >= ScreenCheck::kOpaque && Covers(image.box, area)) return true;
  }
  return false;
}

// The largest size_t, passed as `to` so that everything drawn after `from` counts, up to the end
// of the frame.
constexpr size_t kLast = static_cast<size_t>(-1);

}  // namespace

std::string PathOf(const engine::GameObject* object) {
  if (object == nullptr) return "";
  std::string path = object->name();
  for (const engine::GameObject* o = object->parent(); o != nullptr; o = o->parent()) path = o->name() + "/" + path;
  return path;
}

std::vector<std::string> ScreenCheck::Problems(const Renderer::FrameReport& frame) const {
  std::vector<std::string> problems;
  std::vector<const DrawnText*> seen;
  for (const DrawnText& t : frame.texts) {
    if (t.ink.w <= 0 || t.ink.h <= 0 || HiddenBetween(frame.images, t.order, kLast, t.ink)) continue;
    seen.push_back(&t);
  }
  if (fit) {
    for (const DrawnText* t : seen) {
      // A text that does not fit is reported for that alone, even if it also leaves the picture.
      if (!t->fits) {
        problems.push_back(Name(*t) + " does not fit its box " + Box(t->box) + " at " +
                           std::to_string(static_cast<int>(t->drawnSize)) + " px");
      } else if (!t->world && !Covers(frame.view, t->ink)) {
        problems.push_back(Name(*t) + " runs off the picture: " + Box(t->ink));
      }
    }
  }
  if (overlap) {
    // Texts on world canvases (floating numbers, a unit's line) move with
    // what they belong to; the world's labels and the screen's texts keep
    // clear of each other.
    for (size_t i = 0; i < seen.size(); ++i) {
      const DrawnText& a = *seen[i];
      if (a.world && a.object) continue;
      for (size_t j = i + 1; j < seen.size(); ++j) {
        const DrawnText& b = *seen[j];
        if (b.world && b.object) continue;
        const engine::UiBox meet = Meet(a.ink, b.ink);
        if (meet.w < 2 || meet.h < 2) continue;
        // This needs `a` drawn before `b`, so it relies on frame.texts standing in drawing order;
        // the other way round no image could lie between them.
        if (HiddenBetween(frame.images, a.order, b.order, meet)) continue;
        problems.push_back(Name(a) + " and " + Name(b) + " overlap at " + Box(meet));
      }
    }
  }
  if (overlap) {
    // A world label under a screen widget is cut; one under it whole is not
    // seen (above), and a shade or backdrop over the whole picture leaves it
    // as it is.
    const float whole = 0.9f * frame.view.w * frame.view.h;
    for (const DrawnText* t : seen) {
      if (!t->world || t->object) continue;
      for (const DrawnImage& image : frame.images) {
        if (image.world || image.order < t->order || image.alpha < kUnder || image.box.w * image.box.h >= whole)
          continue;
        const engine::UiBox meet = Meet(image.box, t->ink);
        if (meet.w < 2 || meet.h < 2) continue;
        problems.push_back(Name(*t) + " lies half under " + PathOf(image.object) + " at " + Box(meet));
        // One problem for each label is enough, whatever else lies over it.
        break;
      }
    }
  }
  if (art) {
    const float screen = frame.view.w * frame.view.h;
    // Scaled to the picture: one 1920 pixels high makes the limit 16.
    const float smallest = kSmallest * frame.view.h / 960;
    for (const DrawnImage& image : frame.images) {
      if (image.picture || image.alpha < kUnseen || image.box.w <= 0 || image.box.h <= 0) continue;
      if (!image.named) {
        // At alpha 0.5 a dark rectangle passes as a shade, while a bright one goes on to the size
        // tests below.
        if (image.alpha < kTint || (image.dark && image.alpha < kShade)) continue;
        if (image.box.w * image.box.h >= 0.9f * screen) continue;
        if (image.box.w < smallest || image.box.h < smallest) continue;
      }
      if (HiddenBetween(frame.images, image.order, kLast, image.box)) continue;
      problems.push_back("a flat rectangle " + Box(image.box) + " where a picture belongs: " + PathOf(image.object));
    }
    for (const WorldPainter::StandIn& s : frame.standIns) {
      problems.push_back(std::string(s.what) + " where art belongs: " + PathOf(s.object));
    }
  }
  return problems;
}

}  // namespace app
