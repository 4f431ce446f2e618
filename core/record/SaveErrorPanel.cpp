/*
 * Turns the status of the last failed open into a message in the panel's language and, where a
 * remedy exists, one button for it. Show chooses the text and the button from that status; Remedy
 * reads the status again when pressed and runs StartFresh or SetStrayAside, each of which checks
 * it once more before anything is moved. On success both write a notice and hide the panel.
 */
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

// A file beside the save that is not its own, which setting it aside mends.
bool StrayFile(engine::StoreStatus status) {
  return status == engine::StoreStatus::StrayLog || status == engine::StoreStatus::StrayJournal;
}

const TextPair& Report(engine::StoreStatus status) {
  // The two damaged statuses share one text because they share the fresh-file remedy. A status
  // without its own case gets the folder text, IoError among them.
  switch (status) {
    case engine::StoreStatus::WrongKeyOrCorrupt:
    case engine::StoreStatus::KeyUnavailable: return "save_error.damaged"_text;
    case engine::StoreStatus::KeyUnreadable: return "save_error.key_unreadable"_text;
    case engine::StoreStatus::KeyMissing: return "save_error.key_missing"_text;
    case engine::StoreStatus::InUse: return "save_error.in_use"_text;
    case engine::StoreStatus::StrayLog: return "save_error.stray_log"_text;
    case engine::StoreStatus::StrayJournal: return "save_error.stray_journal"_text;
    default: return "save_error.folder"_text;
  }
}

}  // namespace

void SaveErrorPanel::Methods(engine::MethodTable& t) {
  t.Method("Remedy", &SaveErrorPanel::Remedy);
  t.Method("StartFresh", &SaveErrorPanel::StartFresh);
  t.Method("SetStrayAside", &SaveErrorPanel::SetStrayAside);
  t.Method("QuitBtn", &SaveErrorPanel::QuitBtn);
}

void SaveErrorPanel::SetMessage(const TextPair& report) {
  const std::string& text = report.In(language);
  // The label may be unset; the journal still receives the text.
  if (engine::Text* m = message.get()) m->SetText(text);
  engine::Journal::Write("panel", text);
}

void SaveErrorPanel::Show(int shownLanguage) {
  if (SaveStore::IsLoaded()) return;
  // Kept before the first SetMessage, which reads it, and for the messages the buttons show later.
  language = shownLanguage;
  const engine::StoreStatus status = SaveStore::LastOpenStatus();
  SetMessage(Report(status));
  // InUse and KeyMissing, for example, match neither test, so the button is hidden and only
  // quitting remains. StrayLog matches the second, so the button appears with the "aside" label.
  engine::ShowIfAlive(freshButton, FileProblem(status) || StrayFile(status));
  if (engine::Text* l = freshLabel.get()) {
    l->SetText((StrayFile(status) ? "save_error.aside_button"_text : "save_error.fresh_button"_text).In(language));
  }
  if (engine::Text* l = quitLabel.get()) l->SetText("save_error.quit_button"_text.In(language));
  gameObject().SetActive(true);
}

void SaveErrorPanel::StartFresh() {
  // Also reachable by name without going through Remedy, so it checks for itself: with a status
  // such as KeyUnreadable the save must stay where it is.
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

void SaveErrorPanel::Remedy() {
  // Any status that is not a stray file goes to StartFresh, which does nothing unless the file
  // itself is the problem.
  if (StrayFile(SaveStore::LastOpenStatus())) {
    SetStrayAside();
  } else {
    StartFresh();
  }
}

void SaveErrorPanel::SetStrayAside() {
  if (SaveStore::IsLoaded() || !StrayFile(SaveStore::LastOpenStatus())) return;
  // On failure Show reads the status afresh. If it is now WrongKeyOrCorrupt, the button turns into
  // the fresh start and the next press of Remedy takes that path.
  if (!SaveStore::SetStrayAsideAndOpen(&movedTo)) {
    // Moved, or not: what stands in the way now is told as any other.
    Show(language);
    return;
  }
  const std::string& done = "save_error.aside_done"_text.In(language);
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
