/*
 * Entering the trigger turns the camera and schedules First, which shows the panel and has
 * InvenList fill it. Enabling the station scans the book's flags and lights the mark.
 */
#include "items/book/InvenShop.h"

#include "core/camera/CameraMovement.h"
#include "items/model/BookMarks.h"

namespace game {

void InvenShop::Methods(engine::MethodTable& t) { t.Method("First", &InvenShop::First); }

void InvenShop::OnTriggerEnter(engine::Collider& other) {
  CameraMovement& camera = CameraMovement::Instance();
  if (!other.CompareTag("Player") || camera.already) return;
  // Set before the delay starts, so entering again while it is set schedules no second First.
  camera.already = true;
  camera.Look(&gameObject());
  Invoke("First", kFirstDelay);
}

void InvenShop::First() {
  CameraMovement::Instance().uiCameraOff();
  engine::ShowIfAlive(soul, true);
  InvenList& book = InvenList::Instance();
  book.Open(book.pageSet);
  // Go has to follow Open, which puts out the opened tab's dot; Go lights it again if an entry is
  // still claimable.
  book.Go();
  engine::ShowIfAlive(alarm, false);
}

void InvenShop::OnEnable() {
  InvenList& book = InvenList::Instance();
  book.ReadFlags();
  for (const BookPage& p : BookLayout::kPageTable) {
    for (int e = 0; e < p.entries(); ++e) {
      if (!book.Claimable(p.P, e)) continue;
      engine::ShowIfAlive(alarm, true);
      return;
    }
  }
}

}  // namespace game
