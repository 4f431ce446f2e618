#pragma once
// The title's report of a save that did not open. It says what went wrong,
// in the title's language, and offers the way out that fits: for a save that
// is damaged or does not match its key, keeping that file aside and starting
// a new game; for a folder that cannot be read or written, or a key file
// that cannot be read, only quitting (starting fresh would meet the same
// folder, or cast aside a save that is sound). Nothing is moved, and no
// game starts, until the player chooses.
#include <string>

#include "platform/runtime/component.h"
#include "platform/runtime/ref.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class SaveErrorPanel : public engine::Component {
 public:
  static void Methods(engine::MethodTable& t);

  static constexpr const char* kDamagedKorean =
      "저장 데이터를 열 수 없습니다. 파일이 손상되었거나 키가 맞지 않습니다.\n"
      "'새로 시작'을 누르면 기존 파일은 따로 보관되고 처음부터 시작합니다.";
  static constexpr const char* kDamagedEnglish =
      "The save data could not be opened: the file is damaged or does not match its key.\n"
      "'Start fresh' keeps the old file aside and begins a new game.";
  static constexpr const char* kFolderKorean =
      "저장 데이터를 열 수 없습니다. 저장 폴더를 읽거나 쓸 수 없습니다.\n"
      "게임을 종료한 뒤 다시 시도해 주세요.";
  static constexpr const char* kFolderEnglish =
      "The save data could not be opened: the save folder cannot be read or written.\n"
      "Please quit the game and try again.";
  static constexpr const char* kKeyUnreadableKorean =
      "저장 데이터를 열 수 없습니다. 키 파일(save.key)을 읽을 수 없습니다. 파일 권한을 확인해 주세요.\n"
      "게임을 종료한 뒤 다시 시도해 주세요.";
  static constexpr const char* kKeyUnreadableEnglish =
      "The save data could not be opened: its key file (save.key) cannot be read. Check its permissions.\n"
      "Please quit the game and try again.";
  static constexpr const char* kMoveFailedKorean =
      "기존 파일을 옮기지 못해 아무것도 바꾸지 않았습니다.\n게임을 종료한 뒤 다시 시도해 주세요.";
  static constexpr const char* kMoveFailedEnglish =
      "The old file could not be moved aside, so nothing was changed.\nPlease quit the game and try again.";
  static constexpr const char* kFreshKorean = "기존 저장 파일을 따로 보관하고 새로 시작합니다.";
  static constexpr const char* kFreshEnglish = "The old save file was kept aside; a new game begins.";
  static constexpr const char* kFreshButtonKorean = "새로 시작";
  static constexpr const char* kFreshButtonEnglish = "Start fresh";
  static constexpr const char* kQuitButtonKorean = "종료";
  static constexpr const char* kQuitButtonEnglish = "Quit";

  // ---- scene references (set when the scene is built; any may be unset) ----
  engine::Ref<engine::Text> message;
  engine::Ref<engine::GameObject> freshButton;
  engine::Ref<engine::Text> freshLabel;
  engine::Ref<engine::Text> quitLabel;
  // The title's notice box and its line, told when a new game begins.
  engine::Ref<engine::GameObject> noticeBox;
  engine::Ref<engine::Text> noticeLine;

  // The language the panel speaks: 0 Korean, 1 English.
  int language = 0;
  // Where the old save went, once set aside.
  std::string movedTo;

  // Shows the report of the last failed open; does nothing while the store is loaded.
  void Show(int language);
  // Keeps the old save aside and opens a fresh one; the panel closes when it worked.
  void StartFresh();
  void QuitBtn();

 private:
  void SetMessage(const char* korean, const char* english);
};

}  // namespace game
