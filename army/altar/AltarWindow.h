#pragma once
// The summon altar's window, built in code on a canvas of its own with the
// pausing panels: the command gauge, the recent tab and the nine zone tabs,
// the five slots of the recent and zone pages (portrait, grade, name, level,
// stones, hit points, attack, awakenings, command cost, and the summon and
// level controls), the zone page's bonuses, the unit page (figure, stats, the
// captain's ability, awakenings and locks, transcendence and refund), the
// refund and awakening popups and the transcendence flash. Every control
// calls the altar by its operation's name.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class Summon;

// Builds the window for `altar` and sets every widget link on it. The window
// starts hidden.
void BuildAltarWindow(engine::Engine& e, Summon& altar);

}  // namespace game
