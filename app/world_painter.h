#pragma once
// Paints the world as the game camera sees it: the ground plane projected
// through the camera's real pose (it looks down into the labyrinth along +z),
// floors textured by place, walls raised as blocks with a top and a front
// face, and every object with a Look either as its animated sprite from the
// art package or, without one, as its plain shape laid on the ground. Sprites
// and blocks are sorted by depth so that nearer ones cover farther ones.
// Particle effects that play (hits, explosions, casts) are drawn as their
// object's animated sprite, else as a small burst of their colour; trails
// and the afterimages of fast sprites fade behind them.
#include <SDL.h>

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "app/art.h"
#include "platform/runtime/math.h"

namespace engine {
class Camera;
class Engine;
class GameObject;
class Look;
class ParticleEffect;
class Trail;
}  // namespace engine

namespace app {

class WorldPainter {
 public:
  explicit WorldPainter(ArtLibrary art = ArtLibrary());

  // Paints into the viewport `view` (SDL pixels) of a `width` x `height` target.
  void Paint(SDL_Renderer* r, engine::Engine& engine, const engine::Camera& camera, float width, float height,
             float pixelsPerUnit);
  void ReleaseTextures() { art_.ReleaseTextures(); }
  // The looks the last painting found switched on (in scene order).
  const std::vector<engine::Look*>& looks() const { return looks_; }

  // An object the last painting drew as its plain stand-in for want of art
  // (a flat box or disc, an untextured floor or wall, a burst of colour for
  // an effect), when `reportStandIns` was set. Rings are marks, not stand-ins.
  struct StandIn {
    const engine::GameObject* object = nullptr;
    const char* what = "";
  };
  bool reportStandIns = false;
  const std::vector<StandIn>& standIns() const { return standIns_; }
  ArtLibrary& art() { return art_; }

  // The sheet section an object's animation state shows ("stance", "run",
  // "swing", "cast", "hit", "die", "spawn"), from its animator.
  static std::string SectionFor(const engine::GameObject& object, const ArtLook& look);
  // The sheet direction (0-7) of a facing, from the object's forward vector.
  static int DirectionFor(engine::Vec3 forward);

 private:
  struct Item;
  struct Sample {
    engine::Vec3 at;
    double time = 0;
  };
  struct Played {
    std::string section;
    double since = 0;         // when its section (or its appearance) began
    uint64_t frame = 0;       // the last engine frame it was drawn in (+1)
    int clears = 0;           // a trail's clear count when last seen
    std::deque<Sample> path;  // where it stood lately, oldest first
  };
  SDL_FPoint Project(engine::Vec3 world) const;
  // Adds the quad of world corners `w` (counter-clockwise from its first) to
  // the scratch geometry with the crop u0..u1, v0..v1 of its texture, unless
  // it lies wholly off the view.
  void AddQuad(const engine::Vec3 (&w)[4], SDL_Color tint, float u0, float u1, float v0, float v1);
  float Depth(engine::Vec3 world) const;
  void Floor(SDL_Renderer* r, const engine::Look& look);
  // The ground all around a place whose look has a surround (the fields
  // beyond the town), under its floors.
  void Surround(SDL_Renderer* r, const ArtPlace& place, engine::Vec3 centre);
  // The part [from, to] of a wall block along its longer side.
  void Block(SDL_Renderer* r, const engine::Look& look, float from, float to);
  void Shape(SDL_Renderer* r, const engine::Look& look);
  // Its record for this frame: an object not drawn in the frame before
  // starts over (a pooled copy taken again plays from its start), and its
  // path keeps the last `keep` seconds.
  Played& Track(const engine::GameObject& object, double now, double keep);
  // Draws `object` as `art` in the animation, facing and place of `body`
  // (the object itself, or a worn piece's wearer, whose look tints it).
  bool Sprite(SDL_Renderer* r, const engine::GameObject& object, const ArtLook& art, double now,
              const engine::GameObject& body, const engine::Look* look);
  // The wearer of a worn piece: the nearest object above it with a look of
  // its own; null when there is none or its look is switched off.
  static const engine::GameObject* WearerOf(const engine::GameObject& piece);
  void Burst(SDL_Renderer* r, const engine::ParticleEffect& effect, double now);
  void TrailRibbon(SDL_Renderer* r, const engine::Trail& trail, double now);
  void Ring(SDL_Renderer* r, engine::Vec3 centre, float radius, engine::Color color);
  void Polygon(SDL_Renderer* r, const std::vector<SDL_FPoint>& points, engine::Color color);
  const ArtPlace* PlaceOf(const engine::GameObject& object) const;
  // Collects the looks, effects and trails below `object` in one walk that
  // skips what is switched off (most of the world: the areas not entered).
  void Gather(const engine::GameObject& object);

  ArtLibrary art_;
  const engine::Camera* camera_ = nullptr;
  float width_ = 0, height_ = 0, pixelsPerUnit_ = 1;
  std::unordered_map<const engine::GameObject*, Played> played_;
  uint64_t frame_ = 0;
  std::vector<engine::Look*> looks_;
  std::vector<engine::ParticleEffect*> effects_;
  std::vector<engine::Trail*> trails_;
  std::vector<StandIn> standIns_;
  std::vector<SDL_Vertex> vertices_;  // scratch
  std::vector<int> indices_;          // scratch
};

}  // namespace app
