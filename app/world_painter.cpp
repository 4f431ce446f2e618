/*
 * Draws the 3D world as flat SDL pictures and polygons. Paint stores the camera and view size that
 * Project and Depth read, gathers the active objects, turns them into Items sorted by layer, depth
 * and order, and draws them from the ground up: surrounds, floors, flat marks, trails, then what
 * stands, farthest first. The history in played_ outlives a frame and feeds animation clocks,
 * afterimages and ribbons, while vertices_ and indices_ are scratch buffers that each drawing
 * method clears before filling. Where art is lacking, plain shapes take its place and are listed
 * in standIns_ if reportStandIns is set.
 */
#include "app/world_painter.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/render/look.h"
#include "platform/runtime/engine.h"
#include "platform/world/animator.h"
#include "platform/world/camera.h"
#include "platform/world/particle_effect.h"
#include "platform/world/trail.h"

namespace app {

namespace {

// Parts outside 0 to 1 are clamped, so an overbright colour ends at 255, and the added half rounds
// to the nearest byte: 0.5 becomes 128.
SDL_Color ToSdl(engine::Color c) {
  auto byte = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

engine::Color Shade(engine::Color c, float f) { return {c.r * f, c.g * f, c.b * f, c.a}; }

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The world corners of a Box look, in the ground plane of its object.
void BoxCorners(const engine::Look& look, engine::Vec3 out[4]) {
  const engine::Transform& t = look.transform();
  const engine::Vec3 s = t.lossyScale();
  // The absolute scale keeps the corner order the same for a mirrored object; Block tells front
  // faces from back faces by that order. A width of 4 at scale 0.5 gives hx = 1.
  const float hx = look.width * std::fabs(s.x) * 0.5f, hz = look.depth * std::fabs(s.z) * 0.5f;
  const engine::Quat q = t.rotation();
  const engine::Vec3 c = t.position();
  // The corners run around the outline, so out[1] - out[0] is the width edge and out[3] - out[0]
  // the depth edge. Floor, Block and Paint rely on this.
  const engine::Vec3 local[4] = {{-hx, 0, -hz}, {hx, 0, -hz}, {hx, 0, hz}, {-hx, 0, hz}};
  for (int i = 0; i < 4; ++i) out[i] = c + q * local[i];
}

// Sprite divides the view's pixels per unit by this: at 48 screen pixels a unit, a sheet pixel
// covers 4 screen pixels at art scale 1.
constexpr float kSpritePixels = 12;

// The animator that drives an object's look: its own, else its parent's.
const engine::Animator* AnimatorOf(const engine::GameObject& object) {
  const engine::Animator* anim = object.GetComponent<engine::Animator>();
  if (!anim && object.parent()) anim = object.parent()->GetComponent<engine::Animator>();
  return anim;
}  // sheet pixels that make one world unit at scale 1
constexpr int kRingSegments = 28;
// A wall is sorted among what stands by it in pieces of about this length.
constexpr float kWallPiece = 1;
// How far around a place its surround reaches, in world units.
constexpr float kSurroundReach = 120;

}  // namespace

// One thing to draw, or one piece of a wall. The pointers are borrowed from the object tree and
// the art library, and an Item lives only within one Paint call.
struct WorldPainter::Item {
  const engine::GameObject* object;
  const engine::Look* look;              // null: a particle effect without a look
  const engine::ParticleEffect* effect;  // set when `look` is null
  const ArtLook* art;
  float depth;
  int layer;  // 0 floors, 1 flat marks, 2 standing things
  int order;
  const engine::GameObject* wearer;  // a worn piece's wearer, else the object itself
  float from = 0, to = 1;  // a wall's piece along its longer side
};

namespace {
// An effect without art: dots flying out from its place for this long.
constexpr double kBurstSeconds = 0.6;
constexpr int kBurstDots = 8;
// At most this many afterimages behind a sprite.
constexpr int kGhosts = 6;
}  // namespace

WorldPainter::WorldPainter(ArtLibrary art) : art_(std::move(art)) {}

// The camera gives y up from the bottom and SDL wants it down from the top, so y 1900 in a view
// 1920 high becomes 20. Valid only once Paint has set the camera and the size.
SDL_FPoint WorldPainter::Project(engine::Vec3 world) const {
  engine::Vec3 p = camera_->WorldToScreenPoint(world, width_, height_);
  return {p.x, height_ - p.y};
}

float WorldPainter::Depth(engine::Vec3 world) const { return camera_->WorldToScreenPoint(world, width_, height_).z; }

// Turns a heading into one of the sheets' eight directions, in steps of 45 degrees. Facing +x
// gives 90 degrees, step 2 and direction 5; facing -x gives step -2 and direction 1. A heading
// with no ground part, straight up or zero, counts as facing the viewer.
int WorldPainter::DirectionFor(engine::Vec3 forward) {
  if (std::fabs(forward.x) < 1e-6f && std::fabs(forward.z) < 1e-6f) return 7;
  // Clockwise from +z (away from the viewer); the sheets' direction 3 faces
  // away, 5 faces right, 7 faces the viewer, 1 faces left.
  const float degrees = std::atan2(forward.x, forward.z) * 180.0f / engine::kPi;
  const int step = static_cast<int>(std::lround(degrees / 45.0f));
  // The remainder of a negative number is negative in C++, so 8 is added and the remainder taken
  // again: step -4 gives -1, then 7, the same as step 4.
  return ((3 + step) % 8 + 8) % 8;
}

// Picks the animation section from the animator's state name and its flags. The first match wins,
// so the order of the tests is the ranking: dying comes before a stun, a stun before an attack,
// and walking is last. Names match as lower-case substrings, so a state called "HeroAttack2"
// counts as an attack.
std::string WorldPainter::SectionFor(const engine::GameObject& object, const ArtLook& look) {
  // A fallen enemy's body loses its tag: it lies dead until it is raised.
  if (object.tag() == "Untagged") return "die";
  const engine::Animator* anim = AnimatorOf(object);
  if (!anim) return "stance";
  const std::string state = Lower(anim->currentState());
  auto has = [&](const char* word) { return state.find(word) != std::string::npos; };
  auto flag = [&](const char* name) {
    // Parameters the controller lacks read as false without a warning.
    if (!anim->controller()) return false;
    for (const engine::AnimatorParameter& p : anim->controller()->parameters) {
      if (p.name == name) return anim->GetBool(name);
    }
    return false;
  };
  if (has("death") || has("die")) return "die";
  if (has("stun")) return "hit";
  if (flag("Death")) return "die";
  if (has("attack") || flag("Attack")) return look.attack;
  if (has("cast") || flag("playerCast") || flag("RevCast")) return "cast";
  if (has("revive") || flag("Revive")) return "spawn";
  if (has("walk") || has("run") || has("move") || flag("Walk")) return "run";
  return "stance";
}

const ArtPlace* WorldPainter::PlaceOf(const engine::GameObject& object) const {
  // Places are looked up by the name of the topmost object, so everything below one root shares
  // that place's floor and wall pictures.
  const engine::GameObject* root = &object;
  while (root->parent()) root = root->parent();
  return art_.Place(root->name());
}

// Fills an outline as a fan of triangles from its first point, which holds for convex outlines
// with their points in order: four points give 0-1-2 and 0-2-3. It overwrites the shared buffers,
// so no caller may have an undrawn batch in them.
void WorldPainter::Polygon(SDL_Renderer* r, const std::vector<SDL_FPoint>& points, engine::Color color) {
  if (points.size() < 3) return;
  const SDL_Color c = ToSdl(color);
  vertices_.clear();
  indices_.clear();
  for (const SDL_FPoint& p : points) vertices_.push_back({p, c, {0, 0}});
  for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) {
    indices_.insert(indices_.end(), {0, i, i + 1});
  }
  SDL_RenderGeometry(r, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
}

void WorldPainter::Ring(SDL_Renderer* r, engine::Vec3 centre, float radius, engine::Color color) {
  // The extra point repeats the first one, since SDL joins the points it is given but does not
  // close the line.
  SDL_FPoint pts[kRingSegments + 1];
  for (int i = 0; i <= kRingSegments; ++i) {
    const float a = static_cast<float>(i) / kRingSegments * 2 * engine::kPi;
    pts[i] = Project(centre + engine::Vec3{radius * std::cos(a), 0, radius * std::sin(a)});
  }
  const SDL_Color c = ToSdl(color);
  SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
  SDL_RenderDrawLinesF(r, pts, kRingSegments + 1);
}

// Lays the place's floor picture over the box in copies. Without a place or its picture the box is
// filled with the look's own colour instead.
void WorldPainter::Floor(SDL_Renderer* r, const engine::Look& look) {
  engine::Vec3 corners[4];
  BoxCorners(look, corners);
  const ArtPlace* place = PlaceOf(look.gameObject());
  SDL_Texture* texture = place ? art_.Texture(r, place->floorImage) : nullptr;
  if (!texture) {
    if (reportStandIns) standIns_.push_back({&look.gameObject(), "an untextured floor"});
    std::vector<SDL_FPoint> pts;
    for (const engine::Vec3& c : corners) pts.push_back(Project(c));
    Polygon(r, pts, look.color);
    return;
  }
  int tw = 1, th = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const SDL_Rect& crop = place->floorCrop;
  // Crop pixels become texture coordinates from 0 to 1: a crop at x 64, 128 wide, in a picture 256
  // wide runs from 0.25 to 0.75.
  const float u0 = static_cast<float>(crop.x) / tw, u1 = static_cast<float>(crop.x + crop.w) / tw;
  const float v0 = static_cast<float>(crop.y) / th, v1 = static_cast<float>(crop.y + crop.h) / th;
  // One copy of the crop per cell of the floor, cells off the view skipped.
  const engine::Vec3 across = corners[1] - corners[0], up = corners[3] - corners[0];
  // The count is rounded up and the copies shrunk to fit whole: a side of 10 with a cell of 4 gets
  // 3 copies of 3.33 each. The cell must be above zero. The upper bound limits the work on a huge
  // floor, whose copies then stretch.
  const int nx = std::clamp(static_cast<int>(std::ceil(across.Length() / place->cell)), 1, 400);
  const int nz = std::clamp(static_cast<int>(std::ceil(up.Length() / place->cell)), 1, 400);
  // Only the look's alpha reaches a textured floor; its red, green and blue matter just for the
  // plain fill above.
  const SDL_Color tint = ToSdl(look.color.a < 1 ? engine::Color{1, 1, 1, look.color.a} : engine::Color::White());
  vertices_.clear();
  indices_.clear();
  for (int j = 0; j < nz; ++j) {
    for (int i = 0; i < nx; ++i) {
      const float fx0 = static_cast<float>(i) / nx, fx1 = std::min(1.0f, static_cast<float>(i + 1) / nx);
      const float fz0 = static_cast<float>(j) / nz, fz1 = std::min(1.0f, static_cast<float>(j + 1) / nz);
      const engine::Vec3 w[4] = {corners[0] + across * fx0 + up * fz0, corners[0] + across * fx1 + up * fz0,
                                 corners[0] + across * fx1 + up * fz1, corners[0] + across * fx0 + up * fz1};
      AddQuad(w, tint, u0, u1, v0, v1);
    }
  }
  if (!indices_.empty()) {
    SDL_RenderGeometry(r, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
}

// Adds one ground quad to the batch, unless its bounding box on screen lies wholly outside the
// view. The first two corners get the bottom of the picture (v1) and the last two its top (v0), so
// callers must pass the corners in that order. They also clear the buffers beforehand and draw
// them afterwards.
void WorldPainter::AddQuad(const engine::Vec3 (&w)[4], SDL_Color tint, float u0, float u1, float v0, float v1) {
  SDL_FPoint p[4];
  float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
  for (int k = 0; k < 4; ++k) {
    p[k] = Project(w[k]);
    minX = std::min(minX, p[k].x);
    maxX = std::max(maxX, p[k].x);
    minY = std::min(minY, p[k].y);
    maxY = std::max(maxY, p[k].y);
  }
  if (maxX < 0 || minX > width_ || maxY < 0 || minY > height_) return;
  // Indices count from the quad's own first vertex, which lets many quads share one draw call.
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({p[0], tint, {u0, v1}});
  vertices_.push_back({p[1], tint, {u1, v1}});
  vertices_.push_back({p[2], tint, {u1, v0}});
  vertices_.push_back({p[3], tint, {u0, v0}});
  indices_.insert(indices_.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
}

void WorldPainter::Surround(SDL_Renderer* r, const ArtPlace& place, engine::Vec3 centre) {
  SDL_Texture* texture = art_.Texture(r, place.floorImage);
  if (!texture) return;
  int tw = 1, th = 1;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  const SDL_Rect& crop = place.floorCrop;
  const float u0 = static_cast<float>(crop.x) / tw, u1 = static_cast<float>(crop.x + crop.w) / tw;
  const float v0 = static_cast<float>(crop.y) / th, v1 = static_cast<float>(crop.y + crop.h) / th;
  // Copies twice a floor cell, as far as the farthest view reaches; those
  // off the view are skipped.
  const float cell = place.cell * 2;
  // Half the number of copies a side: with a place cell of 4 the copies are 8 wide, n is 15, and
  // 30 by 30 copies are tried around the centre.
  const int n = static_cast<int>(std::ceil(kSurroundReach / cell));
  const SDL_Color tint = ToSdl(place.surroundTint);
  vertices_.clear();
  indices_.clear();
  for (int j = -n; j < n; ++j) {
    for (int i = -n; i < n; ++i) {
      const engine::Vec3 w[4] = {centre + engine::Vec3{i * cell, 0, j * cell},
                                 centre + engine::Vec3{(i + 1) * cell, 0, j * cell},
                                 centre + engine::Vec3{(i + 1) * cell, 0, (j + 1) * cell},
                                 centre + engine::Vec3{i * cell, 0, (j + 1) * cell}};
      AddQuad(w, tint, u0, u1, v0, v1);
    }
  }
  if (!indices_.empty()) {
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(r, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
}

// Draws the part of a wall between two fractions of its length: the side faces turned to the
// camera first, then the top over them. The place gives height, colours and pictures; without a
// place the wall is 1.5 high in the look's colour, with darker sides.
void WorldPainter::Block(SDL_Renderer* r, const engine::Look& look, float from, float to) {
  engine::Vec3 whole[4];
  BoxCorners(look, whole);
  // The part [from, to] of the block along its longer side: a long wall is
  // drawn piece by piece, each in its own depth among what stands by it.
  const bool alongX = (whole[1] - whole[0]).Length() >= (whole[3] - whole[0]).Length();
  engine::Vec3 base[4];
  // Both branches keep the corners in the order of the whole outline, as the test for faces turned
  // away depends on it. On a wall 8 long along x, the part from 0.25 to 0.5 starts 2 units from
  // corner 0 and ends 4 units from it.
  if (alongX) {
    const engine::Vec3 a = whole[1] - whole[0];
    base[0] = whole[0] + a * from, base[1] = whole[0] + a * to;
    base[2] = whole[3] + a * to, base[3] = whole[3] + a * from;
  } else {
    const engine::Vec3 a = whole[3] - whole[0];
    base[0] = whole[0] + a * from, base[1] = whole[1] + a * from;
    base[2] = whole[1] + a * to, base[3] = whole[0] + a * to;
  }
  const ArtPlace* place = PlaceOf(look.gameObject());
  if (!place && reportStandIns) standIns_.push_back({&look.gameObject(), "a wall without its place's look"});
  const float h = place ? place->wallHeight : 1.5f;
  const engine::Color top = place ? place->wallTop : look.color;
  const engine::Color front = place ? place->wallFront : Shade(look.color, 0.6f);
  engine::Vec3 raised[4];
  for (int i = 0; i < 4; ++i) raised[i] = base[i] + engine::Vec3{0, h, 0};
  SDL_Texture* face = place && !place->wallImage.empty() ? art_.Texture(r, place->wallImage) : nullptr;
  if (!face && place && !place->wallImage.empty() && reportStandIns)
    standIns_.push_back({&look.gameObject(), "an untextured wall"});
  // Where along the whole wall this piece starts, for its picture to run on
  // from the piece before.
  const float wholeLength = std::max((whole[1] - whole[0]).Length(), (whole[3] - whole[0]).Length());
  vertices_.clear();
  indices_.clear();
  const SDL_Color tint = ToSdl(front);
  int tw = 1, th = 1;
  if (face) SDL_QueryTexture(face, nullptr, nullptr, &tw, &th);
  for (int i = 0; i < 4; ++i) {
    const int j = (i + 1) % 4;
    const SDL_FPoint q[4] = {Project(base[i]), Project(base[j]), Project(raised[j]), Project(raised[i])};
    // Twice the signed area of the face on screen, whose sign tells which way its corners run. A
    // front face with corners (0,10), (10,10), (10,0), (0,0) sums to -200 and is drawn; seen from
    // behind it would be +200, and edge-on it is 0.
    float area = 0;
    for (int k = 0; k < 4; ++k) area += q[k].x * q[(k + 1) % 4].y - q[(k + 1) % 4].x * q[k].y;
    if (area >= 0) continue;  // turned away from the camera
    if (!face) {
      Polygon(r, {q[0], q[1], q[2], q[3]}, front);
      continue;
    }
    // The face's picture, one copy a wall height along the face.
    const SDL_Rect& crop = place->wallCrop;
    const float u0 = static_cast<float>(crop.x) / tw, uw = static_cast<float>(crop.w) / tw;
    const float v0 = static_cast<float>(crop.y) / th, v1 = static_cast<float>(crop.y + crop.h) / th;
    const engine::Vec3 along = base[j] - base[i];
    const float length = along.Length();
    if (length < 1e-4f) continue;
    // Long faces run on along the wall; the ends start afresh.
    const bool side = std::fabs(length - (to - from) * wholeLength) < 1e-3f && to - from < 1;
    // From here d is a distance along the wall, not along the face. On a wall 10 long, the piece
    // from 0.3 to 0.4 runs from d = 3 to d = 4.
    float d = side ? from * wholeLength : 0;
    const float dEnd = d + length;
    // Set back by the starting distance, so that origin plus d along the face lands exactly on
    // base[i] at the first step.
    const engine::Vec3 origin = base[i] - along * (d / length);
    int copies = 0;
    while (d < dEnd - 1e-4f && copies++ < 64) {
      // Each step ends at the next multiple of the wall height or at the face's end. With a height
      // of 2, a face from 3 to 4 is one step showing the right half of the crop. The small addend
      // lifts a value such as 1.99999 to the next whole copy, which would otherwise leave a
      // sliver. The height must not be zero.
      const float next = std::min(dEnd, (std::floor(d / h + 1e-4f) + 1) * h);
      const float ua = u0 + uw * (d / h - std::floor(d / h + 1e-4f));
      const float ub = ua + uw * (next - d) / h;
      const engine::Vec3 p0 = origin + along * (d / length), p1 = origin + along * (next / length);
      const int at = static_cast<int>(vertices_.size());
      vertices_.push_back({Project(p0), tint, {ua, v1}});
      vertices_.push_back({Project(p1), tint, {ub, v1}});
      vertices_.push_back({Project(p1 + engine::Vec3{0, h, 0}), tint, {ub, v0}});
      vertices_.push_back({Project(p0 + engine::Vec3{0, h, 0}), tint, {ua, v0}});
      indices_.insert(indices_.end(), {at, at + 1, at + 2, at, at + 2, at + 3});
      d = next;
    }
  }
  if (face && !indices_.empty()) {
    SDL_SetTextureColorMod(face, 255, 255, 255);
    SDL_SetTextureAlphaMod(face, 255);
    SDL_SetTextureBlendMode(face, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(r, face, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
  }
  // The top: the place's floor picture, a copy a floor cell, lit by the top's
  // colour (a cap of the stone the floor is laid with).
  SDL_Texture* stone = place ? art_.Texture(r, place->floorImage) : nullptr;
  // This covers both a wall without a place and a place whose floor picture is not there.
  if (!stone) {
    Polygon(r, {Project(raised[0]), Project(raised[1]), Project(raised[2]), Project(raised[3])}, top);
    return;
  }
  int sw = 1, sh = 1;
  SDL_QueryTexture(stone, nullptr, nullptr, &sw, &sh);
  const SDL_Rect& crop = place->floorCrop;
  const float u0 = static_cast<float>(crop.x) / sw, uw = static_cast<float>(crop.w) / sw;
  const float v0 = static_cast<float>(crop.y) / sh, vh = static_cast<float>(crop.h) / sh;
  const float cell = place->cell;
  const float lengthPart = std::max((raised[1] - raised[0]).Length(), (raised[3] - raised[0]).Length());
  const float across = std::min((raised[1] - raised[0]).Length(), (raised[3] - raised[0]).Length());
  const float fromD = from * wholeLength;
  // The top's picture also continues from piece to piece: with a cell of 4, a piece from 3 to 4
  // shows the crop's last quarter. The end is held at the crop's edge, so that no neighbouring
  // part of the sheet shows.
  const float ua = u0 + uw * (fromD / cell - std::floor(fromD / cell + 1e-4f));
  const float ub = std::min(u0 + uw, ua + uw * lengthPart / cell);
  // The thickness takes its share of the crop's height: a wall 1 thick with a cell of 4 shows a
  // quarter of it, and one thicker than a cell shows the full height once.
  const float vb = v0 + vh * std::min(1.0f, across / cell);
  const SDL_Color lit = ToSdl(top);
  vertices_.clear();
  indices_.clear();
  // Written for a wall along x. On a wall along z, corner 1 lies across and corner 3 along the
  // length, so those two trade places below.
  const float uv[4][2] = {{ua, vb}, {ub, vb}, {ub, v0}, {ua, v0}};
  for (int i = 0; i < 4; ++i) {
    // Along the wall's length the picture runs with u; across, with v.
    const int k = alongX ? i : (i == 0 ? 0 : i == 1 ? 3 : i == 2 ? 2 : 1);
    vertices_.push_back({Project(raised[i]), lit, {uv[k][0], uv[k][1]}});
  }
  indices_.insert(indices_.end(), {0, 1, 2, 0, 2, 3});
  SDL_SetTextureColorMod(stone, 255, 255, 255);
  SDL_SetTextureAlphaMod(stone, 255);
  SDL_RenderGeometry(r, stone, vertices_.data(), 4, indices_.data(), 6);
}

void WorldPainter::Shape(SDL_Renderer* r, const engine::Look& look) {
  if (reportStandIns && look.shape != engine::Look::Shape::Ring)
    standIns_.push_back({&look.gameObject(), look.shape == engine::Look::Shape::Box ? "a flat box" : "a flat disc"});
  const engine::Transform& t = look.transform();
  const engine::Vec3 s = t.lossyScale();
  // Discs and rings are sized by width and x scale alone; depth and z scale count only for boxes.
  const float radius = look.width * std::fabs(s.x) * 0.5f;
  switch (look.shape) {
    case engine::Look::Shape::Box: {
      engine::Vec3 c[4];
      BoxCorners(look, c);
      Polygon(r, {Project(c[0]), Project(c[1]), Project(c[2]), Project(c[3])}, look.color);
      break;
    }
    case engine::Look::Shape::Ring: Ring(r, t.position(), radius, look.color); break;
    case engine::Look::Shape::Disc: {
      std::vector<SDL_FPoint> pts;
      for (int i = 0; i < kRingSegments; ++i) {
        const float a = static_cast<float>(i) / kRingSegments * 2 * engine::kPi;
        pts.push_back(Project(t.position() + engine::Vec3{radius * std::cos(a), 0, radius * std::sin(a)}));
      }
      Polygon(r, pts, look.color);
      break;
    }
  }
}

// Finds or creates an object's history, marks it as seen this frame and adds where it stands now.
// An object drawn in frames 10 and 11 carries on; one drawn in 10 and then in 12 starts afresh.
// Sprite, Burst and TrailRibbon share one entry for the same object. Paint empties the whole map
// when it outgrows the drawn items, after which every object starts anew.
WorldPainter::Played& WorldPainter::Track(const engine::GameObject& object, double now, double keep) {
  Played& played = played_[&object];
  // New, or back after a frame without it (drawn twice in one frame is no gap).
  if (played.frame == 0 || (played.frame != frame_ && played.frame + 1 != frame_)) {
    played.section.clear();
    played.since = now;
    played.path.clear();
  }
  played.frame = frame_;
  const engine::Vec3 at = object.transform.position();
  // A sample is added only when time has moved on, so a second call in a frame, or a clock that
  // stands still, adds none. With a keep of 0 just the newest sample stays.
  if (played.path.empty() || played.path.back().time < now) played.path.push_back({at, now});
  while (!played.path.empty() && now - played.path.front().time > keep) played.path.pop_front();
  return played;
}

// Climbs past objects without a look and past other worn pieces to the first look that is not
// worn. If that one is disabled, or there is none, the result is null and Paint leaves the piece
// out.
const engine::GameObject* WorldPainter::WearerOf(const engine::GameObject& piece) {
  for (const engine::GameObject* above = piece.parent(); above; above = above->parent()) {
    const engine::Look* look = above->GetComponent<engine::Look>();
    if (look && !look->worn) return look->enabled() ? above : nullptr;
  }
  return nullptr;
}

// Draws the picture layers of an object and returns whether at least one was drawn; on false Paint
// turns to a plain shape or a burst, or drops a worn piece. The history belongs to `object`, while
// section, direction and position come from `body`, which is the wearer for a worn piece and the
// object itself otherwise.
bool WorldPainter::Sprite(SDL_Renderer* r, const engine::GameObject& object, const ArtLook& art, double now,
                          const engine::GameObject& body, const engine::Look* look) {
  // A worn piece plays its wearer's animation, faces his way and stands on
  // his feet; its own colour tints it.
  const bool worn = look && look->worn;
  const std::string section = SectionFor(body, art);
  Played& played = Track(object, now, art.trail);
  // A history that Track has just reset has an empty section, so it passes here too and its clock
  // starts now.
  if (played.section != section) {
    played.section = section;
    played.since = now;
  }
  // The animator knows how long its state has run, so a frame drawn at any
  // moment (a screenshot too) shows the animation as far as it has got.
  const engine::Animator* anim = AnimatorOf(body);
  const double elapsed = anim ? anim->stateTime() : now - played.since;
  const engine::Vec3 feet = body.transform.position();
  const int direction = DirectionFor(body.transform.forward());
  const float k = pixelsPerUnit_ / kSpritePixels * art.scale;
  // The test is on the body, so pieces worn by an ally take the green tint as well. The ring comes
  // before the picture and thus lies under it.
  const bool ally = body.tag() == "Summon";
  if (ally) Ring(r, feet, 0.7f * art.scale, {0.3f, 1.0f, 0.4f, 0.9f});
  // The afterimages: where it stood lately, fading with age, only where it
  // moved fast enough.
  std::vector<std::pair<engine::Vec3, float>> ghosts;
  if (art.trail > 0 && played.path.size() > 1) {
    const size_t n = played.path.size() - 1;  // the newest is where it stands
    const size_t step = std::max<size_t>(1, n / kGhosts);
    // Older samples are thinned evenly, counted back from the newest: with n = 20 the step is 3
    // and the picks are 2, 5, 8, 11, 14 and 17.
    for (size_t i = n % step; i < n; i += step) {
      const Sample& a = played.path[i];
      const Sample& b = played.path[i + 1];
      const double dt = b.time - a.time;
      const float speed = dt > 0 ? (b.at - a.at).Length() / static_cast<float>(dt) : 0.0f;
      // Samples left at low speed are skipped, as are those within 0.05 units of the feet, where
      // the copy would only brighten the sprite itself.
      if (speed < art.trailSpeed || (feet - a.at).Length() < 0.05f) continue;
      // Falls from 1 to 0 over the trail's time, so an afterimage of half that age is drawn at
      // 0.225 of the sprite's alpha.
      const float fade = 1.0f - static_cast<float>((now - a.time) / art.trail);
      if (fade > 0) ghosts.push_back({a.at, 0.45f * fade});
    }
  }
  bool drew = false;
  for (const std::string& layer : art.layers) {
    const AnimationDef* def = art_.Def(layer);
    if (!def) continue;
    SDL_Texture* texture = art_.Texture(r, def->image);
    if (!texture) continue;
    const AnimSection* s = def->Find(section);
    // A sheet need not hold every section. A missing "swing" is shown as "cast", other missing
    // ones as "stance", and a sheet without that shows its first section.
    if (!s && section == "swing") s = def->Find("cast");
    if (!s && section == "spawn") s = def->Find("stance");
    if (!s) s = def->Find("stance");
    if (!s && !def->sections.empty()) s = &def->sections.front();
    if (!s) continue;
    const AnimCell* cell = s->Cell(s->FrameAt(elapsed), direction);
    if (!cell) continue;
    engine::Color tint = art.tint;
    if (worn) tint = {tint.r * look->color.r, tint.g * look->color.g, tint.b * look->color.b, tint.a * look->color.a};
    if (ally) tint = {tint.r * 0.55f, tint.g, tint.b * 0.65f, tint.a};
    const SDL_Color c = ToSdl(tint);
    // Only the colour is set for all copies here. The alpha differs between afterimages and body,
    // so it is set before each of them.
    SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
    const SDL_Rect src{cell->x, cell->y, cell->w, cell->h};
    // What lies flat on the ground (a rune, a portal's disc) is centred on
    // its object; what stands, on its foot.
    const float footX = art.ground ? static_cast<float>(cell->w) * 0.5f : static_cast<float>(cell->footX);
    const float footY = art.ground ? static_cast<float>(cell->h) * 0.5f : static_cast<float>(cell->footY);
    // Places the cell so that its foot pixel falls on the projected point: with footX 20 and k =
    // 4, a point at x 500 puts the left edge at 420.
    auto place = [&](engine::Vec3 where) {
      const SDL_FPoint at = Project(where);
      return SDL_FRect{at.x - footX * k, at.y - footY * k, static_cast<float>(cell->w) * k,
                       static_cast<float>(cell->h) * k};
    };
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_ADD);
    for (const auto& [where, alpha] : ghosts) {
      SDL_SetTextureAlphaMod(texture, static_cast<Uint8>(static_cast<float>(c.a) * alpha));
      const SDL_FRect dst = place(where);
      SDL_RenderCopyF(r, texture, &src, &dst);
    }
    SDL_SetTextureAlphaMod(texture, c.a);
    // The afterimages were added as light, so the body's own mode has to be set again before it is
    // drawn.
    SDL_SetTextureBlendMode(texture, art.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
    const SDL_FRect dst = place(feet);
    SDL_RenderCopyF(r, texture, &src, &dst);
    drew = true;
  }
  return drew;
}

// Shows an effect without art as eight dots that move out from 0.2 to 1 unit and fade. A looping
// effect starts over every 0.6 seconds: at age 1.5 it is 0.3 into a round, so t is 0.5 and the
// reach 0.6. One that does not loop draws nothing after its first round.
void WorldPainter::Burst(SDL_Renderer* r, const engine::ParticleEffect& effect, double now) {
  if (reportStandIns) standIns_.push_back({&effect.gameObject(), "a burst of colour for an effect"});
  const Played& played = Track(effect.gameObject(), now, 0);
  double age = now - played.since;
  if (effect.loop) age = std::fmod(age, kBurstSeconds);
  if (age >= kBurstSeconds) return;
  const float t = static_cast<float>(age / kBurstSeconds);
  const engine::Vec3 centre = effect.transform().position();
  engine::Color c = effect.startColor;
  c.a *= 1.0f - t;
  // SDL fills polygons without a texture in the renderer's draw mode. It is put back after the
  // loop because later shapes count on normal blending.
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);
  const float reach = 0.2f + 0.8f * t, dot = 0.12f;
  for (int i = 0; i < kBurstDots; ++i) {
    const float a = static_cast<float>(i) / kBurstDots * 2 * engine::kPi;
    const engine::Vec3 p = centre + engine::Vec3{reach * std::cos(a), 0, reach * std::sin(a)};
    Polygon(r,
            {Project(p + engine::Vec3{-dot, 0, -dot}), Project(p + engine::Vec3{dot, 0, -dot}),
             Project(p + engine::Vec3{dot, 0, dot}), Project(p + engine::Vec3{-dot, 0, dot})},
            c);
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// Draws a fading band along the object's recent positions, with the trail's time as the length of
// the kept history. Positions are recorded even while the trail does not emit, since Track runs
// before that test.
void WorldPainter::TrailRibbon(SDL_Renderer* r, const engine::Trail& trail, double now) {
  Played& played = Track(trail.gameObject(), now, std::max(trail.time, 0.0f));
  // A changed count means the trail was cleared since the last paint. Dropping the path keeps the
  // band from stretching between the old place and the new one.
  if (played.clears != trail.clearCount) {
    played.clears = trail.clearCount;
    played.path.clear();
  }
  if (!trail.emitting || played.path.size() < 2 || trail.time <= 0) return;
  // A band along the path, widest and brightest at the object.
  const float halfWidth = 0.15f * pixelsPerUnit_;
  vertices_.clear();
  indices_.clear();
  const size_t n = played.path.size();
  for (size_t i = 0; i < n; ++i) {
    const SDL_FPoint p = Project(played.path[i].at);
    // The direction at a point comes from the point before it. The first has none, so it uses the
    // one after and flips the sign, which keeps both edges of the band on their own sides.
    const SDL_FPoint q = Project(played.path[i == 0 ? 1 : i - 1].at);
    float dx = p.x - q.x, dy = p.y - q.y;
    if (i == 0) dx = -dx, dy = -dy;
    const float len = std::sqrt(dx * dx + dy * dy);
    // The unit normal to the direction of travel. Two samples at the same spot have no direction,
    // so the normal is zero and the band narrows to a point there instead of dividing by zero.
    const float nx = len > 1e-3f ? -dy / len : 0, ny = len > 1e-3f ? dx / len : 0;
    // Scales both width and alpha: with a trail of 0.5 seconds, a sample 0.25 old is half as wide
    // and half as strong.
    const float fade = std::clamp(1.0f - static_cast<float>((now - played.path[i].time) / trail.time), 0.0f, 1.0f);
    engine::Color c = trail.color;
    c.a *= fade;
    const SDL_Color sc = ToSdl(c);
    const float w = halfWidth * fade;
    vertices_.push_back({{p.x + nx * w, p.y + ny * w}, sc, {0, 0}});
    vertices_.push_back({{p.x - nx * w, p.y - ny * w}, sc, {0, 0}});
    if (i > 0) {
      // Each sample adds two vertices, one per edge. For i = 1 the triangles are 0-1-2 and 1-3-2,
      // joining it to the sample before.
      const int b = static_cast<int>(2 * i);
      indices_.insert(indices_.end(), {b - 2, b - 1, b, b - 1, b + 1, b});
    }
  }
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_ADD);
  SDL_RenderGeometry(r, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                     static_cast<int>(indices_.size()));
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

// Walks the tree parent first and sorts the components into the three lists. An inactive child
// ends the walk for everything below it. Whether a component is enabled or playing is tested
// later, in Paint.
void WorldPainter::Gather(const engine::GameObject& object) {
  for (const auto& component : object.components()) {
    engine::Component* c = component.get();
    if (auto* look = dynamic_cast<engine::Look*>(c)) {
      looks_.push_back(look);
    } else if (auto* effect = dynamic_cast<engine::ParticleEffect*>(c)) {
      effects_.push_back(effect);
    } else if (auto* trail = dynamic_cast<engine::Trail*>(c)) {
      trails_.push_back(trail);
    }
  }
  for (int i = 0; i < object.transform.childCount(); ++i) {
    const engine::GameObject& child = object.transform.GetChild(i)->gameObject();
    if (child.activeSelf()) Gather(child);
  }
}

void WorldPainter::Paint(SDL_Renderer* r, engine::Engine& engine, const engine::Camera& camera, float width,
                         float height, float pixelsPerUnit) {
  camera_ = &camera;
  width_ = width;
  height_ = height;
  pixelsPerUnit_ = pixelsPerUnit;
  frame_ = static_cast<uint64_t>(engine.time().frameCount) + 1;  // 0: never seen
  looks_.clear();
  effects_.clear();
  trails_.clear();
  standIns_.clear();
  for (const engine::GameObject* root : engine.roots()) {
    if (root->activeInHierarchy()) Gather(*root);
  }
  std::vector<Item> items;
  for (engine::Look* look : looks_) {
    if (!look->enabled()) continue;
    const engine::GameObject& o = look->gameObject();
    const engine::GameObject* parent = o.parent();
    const ArtLook* art = art_.Find(o.name(), parent ? parent->name() : std::string(), o.tag());
    if (look->worn) {
      // Right over its wearer (which the sort keeps before it), or not at all.
      const engine::GameObject* wearer = WearerOf(o);
      if (!art || !wearer) continue;
      const engine::Look* worn = wearer->GetComponent<engine::Look>();
      // One bit for each direction: a value of 8 has bit 3 set, so the piece goes under its wearer
      // while he faces away. Both share one depth, so the order decides: one less puts the piece
      // before him, an equal one leaves it after him, as the stable sort keeps the parent first.
      const bool under = (look->behind >> DirectionFor(wearer->transform.forward())) & 1u;
      items.push_back({&o, look, nullptr, art, Depth(wearer->transform.position()), 2, worn->order - (under ? 1 : 0),
                       wearer});
      continue;
    }
    int layer = 2;
    // A box of order 0 that is no wall is a floor, even if art was found for it. For the rest the
    // art says whether it lies flat; without art, an order below 5 does.
    if (look->order == 0 && look->shape == engine::Look::Shape::Box && o.tag() != "Wall") {
      layer = 0;
    } else if (art ? art->ground : (look->order < 5 && o.tag() != "Wall")) {
      layer = 1;
    }
    if (o.tag() == "Wall" && look->shape == engine::Look::Shape::Box && !art) {
      // A wall in pieces about a unit long, each sorted by its own middle:
      // one depth for a whole wall put it behind or before all that stands
      // along it.
      const engine::Vec3 s = look->transform().lossyScale();
      const float length = std::max(look->width * std::fabs(s.x), look->depth * std::fabs(s.z));
      // A wall 7.5 long becomes 8 pieces of 0.9375 each. Even the shortest wall gets one piece.
      const int pieces = std::clamp(static_cast<int>(std::ceil(length / kWallPiece)), 1, 1000);
      engine::Vec3 corners[4];
      BoxCorners(*look, corners);
      const bool alongX = (corners[1] - corners[0]).Length() >= (corners[3] - corners[0]).Length();
      // The middle of the wall's short end. Depths are taken along the centre line from here, so
      // they do not lean to one side of the wall.
      const engine::Vec3 start = alongX ? (corners[0] + corners[3]) * 0.5f : (corners[0] + corners[1]) * 0.5f;
      const engine::Vec3 span = alongX ? corners[1] - corners[0] : corners[3] - corners[0];
      for (int i = 0; i < pieces; ++i) {
        const float from = static_cast<float>(i) / pieces, to = static_cast<float>(i + 1) / pieces;
        items.push_back(
            {&o, look, nullptr, art, Depth(start + span * ((from + to) * 0.5f)), layer, look->order, &o, from, to});
      }
      continue;
    }
    items.push_back({&o, look, nullptr, art, Depth(look->transform().position()), layer, look->order, &o});
  }
  // Effects that play and have no look of their own.
  for (engine::ParticleEffect* effect : effects_) {
    const engine::GameObject& o = effect->gameObject();
    // An object with a look, even a disabled one, is left to the loop above, so it does not get a
    // burst as well.
    if (!effect->isPlaying() || o.GetComponent<engine::Look>()) continue;
    const engine::GameObject* parent = o.parent();
    const ArtLook* art = art_.Find(o.name(), parent ? parent->name() : std::string(), o.tag());
    items.push_back({&o, nullptr, effect, art, Depth(o.transform.position()), art && art->ground ? 1 : 2, 5, &o});
  }
  // Flat layers go by order alone, as depth means nothing among things on the ground. Standing
  // things go by depth first. Ties keep the order in which they were gathered, which worn pieces
  // rely on.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    if (a.layer < 2) return a.order < b.order;
    if (a.depth != b.depth) return a.depth > b.depth;  // farther first
    return a.order < b.order;
  });
  const double now = engine.time().time;
  // The ground around the places that have one, under everything; not while
  // a place without one is on (an area of the labyrinth keeps its dark, though
  // the town stays on beside it).
  bool surrounds = true;
  for (const engine::GameObject* root : engine.roots()) {
    const ArtPlace* place = root->activeInHierarchy() ? art_.Place(root->name()) : nullptr;
    if (place && !place->surround) surrounds = false;
  }
  // A second pass is needed because a single place without a surround turns off all of them,
  // wherever it comes in the list of roots.
  for (const engine::GameObject* root : engine.roots()) {
    if (!surrounds || !root->activeInHierarchy()) continue;
    const ArtPlace* place = art_.Place(root->name());
    if (place && place->surround) Surround(r, *place, root->transform.position());
  }
  // Trails lie over the ground, under everything that stands.
  bool trailsDrawn = false;
  // Runs once a paint: just before the first standing item, or after the loop when nothing stands.
  auto drawTrails = [&] {
    trailsDrawn = true;
    for (engine::Trail* trail : trails_) {
      if (trail->isActiveAndEnabled()) TrailRibbon(r, *trail, now);
    }
  };
  for (const Item& item : items) {
    if (item.layer == 2 && !trailsDrawn) drawTrails();
    if (item.layer == 0) {
      Floor(r, *item.look);
    } else if (item.look && item.object->tag() == "Wall" && item.look->shape == engine::Look::Shape::Box && !item.art) {
      Block(r, *item.look, item.from, item.to);
    } else if (item.art && Sprite(r, *item.object, *item.art, now, *item.wearer, item.look)) {
      // drawn
    } else if (item.look && item.look->worn) {
      // a piece without its picture is left out
    } else if (item.look) {
      Shape(r, *item.look);
    } else {
      Burst(r, *item.effect, now);
    }
  }
  if (!trailsDrawn) drawTrails();
  // Forget objects that are gone, now and then.
  if (played_.size() > 4 * items.size() + 64) played_.clear();
}

}  // namespace app
