#include "core/record/SaveErrorPanel.h"

#include "core/language/Texts.h"
#include "state/SaveStore.h"
#include "platform/device/services.h"
#include "platform/runtime/engine.h"
#include "platform/runtime/journal.h"
#include "platform/ui/text.h"

namespace game {

namespace {

// A failure of the file itself, which a fresh file mends.
bool FileProblem(engine::StoreStatus status) {
  return status == engine::StoreStatus::WrongKeyOrCorrupt || status == engine::StoreStatus::KeyUnavailable;
}

}  // namespace

void SaveErrorPanel::Methods(engine::MethodTable& t) {
  t.Method("StartFresh", &SaveErrorPanel::StartFresh);
  t.Method("QuitBtn", &SaveErrorPanel::QuitBtn);
}

void SaveErrorPanel::SetMessage(const TextPair& report) {
  const std::string& text = report.In(language);
  if (engine::Text* m = message.get()) m->SetText(text);
  engine::Journal::Write("panel", text);
}

void SaveErrorPanel::Show(int shownLanguage) {
  if (SaveStore::IsLoaded()) return;
  language = shownLanguage;
  bool fresh = FileProblem(SaveStore::LastOpenStatus());
  if (fresh) {
    SetMessage("save_error.damaged"_text);
  } else if (SaveStore::LastOpenStatus() == engine::StoreStatus::KeyUnreadable) {
    SetMessage("save_error.key_unreadable"_text);
  } else {
    SetMessage("save_error.folder"_text);
  }
  engine::ShowIfAlive(freshButton, fresh);
  if (engine::Text* l = freshLabel.get()) l->SetText("save_error.fresh_button"_text.In(language));
  if (engine::Text* l = quitLabel.get()) l->SetText("save_error.quit_button"_text.In(language));
  gameObject().SetActive(true);
}

void SaveErrorPanel::StartFresh() {
  if (SaveStore::IsLoaded() || !FileProblem(SaveStore::LastOpenStatus())) return;
  if (!SaveStore::SetAsideAndStartFresh(&movedTo)) {
    SetMessage("save_error.move_failed"_text);
    engine::ShowIfAlive(freshButton, false);
    return;
  }
  // A first start of the new save: the language the title settled on.
  SaveStore::SetInt("language", language);
  const std::string& done = "save_error.fresh"_text.In(language);
  if (engine::Text* line = noticeLine.get()) line->SetText(done);
  engine::ShowIfAlive(noticeBox, true);
  engine::Journal::Write("notice", done);
  gameObject().SetActive(false);
}

void SaveErrorPanel::QuitBtn() {
  engine::Services::Get().device->RequestQuit();
  engine().Quit();
}

}  // namespace game
