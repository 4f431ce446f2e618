#pragma once
// Paints the world as the game camera sees it: the ground plane projected
// through the camera's real pose (it looks down into the labyrinth along +z),
// floors textured by place, walls raised as blocks with a top and a front
// face, and every object with a Look either as its animated sprite from the
// art package or, without one, as its plain shape laid on the ground. Sprites
// and blocks are sorted by depth so that nearer ones cover farther ones.
#include <SDL.h>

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
}  // namespace engine

namespace app {

class WorldPainter {
 public:
  explicit WorldPainter(ArtLibrary art = ArtLibrary());

  // Paints into the viewport `view` (SDL pixels) of a `width` x `height` target.
  void Paint(SDL_Renderer* r, engine::Engine& engine, const engine::Camera& camera, float width, float height,
             float pixelsPerUnit);
  void ReleaseTextures() { art_.ReleaseTextures(); }
  ArtLibrary& art() { return art_; }

  // The sheet section an object's animation state shows ("stance", "run",
  // "swing", "cast", "hit", "die", "spawn"), from its animator.
  static std::string SectionFor(const engine::GameObject& object, const ArtLook& look);
  // The sheet direction (0-7) of a facing, from the object's forward vector.
  static int DirectionFor(engine::Vec3 forward);

 private:
  struct Item;
  struct Played {
    std::string section;
    double since = 0;
  };
  SDL_FPoint Project(engine::Vec3 world) const;
  float Depth(engine::Vec3 world) const;
  void Floor(SDL_Renderer* r, const engine::Look& look);
  void Block(SDL_Renderer* r, const engine::Look& look);
  void Shape(SDL_Renderer* r, const engine::Look& look);
  bool Sprite(SDL_Renderer* r, const engine::Look& look, const ArtLook& art, double now);
  void Ring(SDL_Renderer* r, engine::Vec3 centre, float radius, engine::Color color);
  void Polygon(SDL_Renderer* r, const std::vector<SDL_FPoint>& points, engine::Color color);
  const ArtPlace* PlaceOf(const engine::GameObject& object) const;

  ArtLibrary art_;
  const engine::Camera* camera_ = nullptr;
  float width_ = 0, height_ = 0, pixelsPerUnit_ = 1;
  std::unordered_map<const engine::GameObject*, Played> played_;
  std::vector<SDL_Vertex> vertices_;  // scratch
  std::vector<int> indices_;          // scratch
};

}  // namespace app
