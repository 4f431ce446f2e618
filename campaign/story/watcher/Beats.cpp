#include "campaign/story/watcher/Beats.h"

namespace game::beats {

namespace {

constexpr bool kMono = false;
constexpr bool kDia = true;

constexpr Text kAutoFirst{
    "미궁에서 불러낸 소환체들은 <color=green>죽기 전까지 함께</color> 움직일 수 있다네. 소환체들과 함께 다음 구역으로 "
    "이동해보게나.",
    "Summons summoned from the labyrinth can move <color=green>together</color> until they die. Let's move to the next "
    "area with the summons."};
constexpr Text kAutoSecond{"아 참, 다음 구역부터는 <color=green>자동 공격</color>이 가능하다네.",
                           "Oh yes, you can <color=green>auto-attack</color> from the next area."};
constexpr Text kAutoCaption{
    "미궁에서 불러낸 소환체들은 <color=green>죽기 전까지 함께</color> 움직일 수 있다네. 소환체들과 함께 다음 구역으로 "
    "이동해보게나.",
    "The summoned entities from the labyrinth <color=green>can move together</color> until they die. Let's move to the "
    "next area with the summoned entities."};

constexpr Text kWandFirst{
    "수고했네. 가방에 <color=green>클로우 지팡이</color>를 하나 지급하였네. 좋은 등급은 아니지만 필요하다면 사용해도 "
    "좋을걸세.",
    "Good job. I got you a <color=green>claw wand</color> in your bag. It's not a good grade, but I'll use it if need "
    "be."};
constexpr Text kWandSecond{
    "준비가 끝나면 광산의 더 깊은 구역으로 진행해보게. 다음 구역에는 <color=green>생존자</color>의 기운이 느껴지는 것 "
    "같네.",
    "When you're ready, proceed to the deeper sections of the mine. You seem to be feeling the "
    "<color=green>survivor</color> energy in the next section."};

constexpr Text kAltar{"<color=green>제단의 소환수</color>들을 이용해 미궁의 더 깊은 구역으로 진행해보게나.",
                      "Use the <color=green>Summons</color> of the Altar to proceed further into the labyrinth."};

constexpr Text kStraker{
    "1-5구역에는 거대한 좀비인 스트레이커가 있다는군. 단단히 준비하는게 좋을게야. 스트레이커를 제압하면 "
    "<color=green>대장장이</color>를 구출할 수 있다고 하는군.",
    "There are giant zombies called Strakers in Areas 1-5. You'd better be prepared. They say you can rescue the "
    "<color=green>blacksmith</color> if you defeat the Strakers."};
constexpr Text kStrakerCaption{
    "1-5구역에는 거대한 좀비인 스트레이커가 있다는군. 단단히 준비하는게 좋을게야. 스트레이커를 제압하면 "
    "<color=green>대장장이</color>를 구출할 수 있다고 하는군.",
    "They say there's a giant zombie named Straker in Areas 1-5. You'd better be prepared. They say you can rescue the "
    "<color=green>Blacksmith</color> if you defeat Straker."};

constexpr Text kSmith1{"스트레이커를 제압했으나 그가 했던 말들이 마음에 걸린다. 그는 마치 나를 수도 없이 마주쳤던 것 같이 "
                       "말했다.",
                       "I knocked down Straker, but what he said bothered me. He spoke as if he'd run into me countless "
                       "times."};
constexpr Text kSmith2{
    "그간 마을을 살펴보았지만 아버지의 흔적은 찾을 수 없었다. 마지막으로 목격한 주민에 따르면 검을 휘두르며 적들을 "
    "물리쳐나갔고, 갑자기 사라진 나를 찾아 하얀 산으로 향하는 것을 보았다고 한다. 그런데 나는 하얀 산에 가본 적이 "
    "없다.",
    "I've been looking around the village, but I can't find any trace of my father. According to the last villager I "
    "saw, he swung his sword to defeat the enemies, and saw him heading for the White Mountain in search of me who "
    "suddenly disappeared. But I've been to the White Mountain. Never."};
constexpr Text kSmith3{"무언가 이해할 수 없는 일 투성이지만 지금은 나아갈 준비를 마친 후 하얀 산으로 향하는 것 밖에는 "
                       "방법이 없다.",
                       "Something is going on incomprehensibly, but for now there is no choice but to head for the White "
                       "Mountains after getting ready to go."};
constexpr Text kSmithLast{"마을에서 <color=green>대장장이 티리스</color>가 자네를 기다리고 있다네.",
                          "<color=green>Blacksmith Tiris</color> is waiting for you in town."};

constexpr Text kSurvivor{"미궁의 다음 구역에서 <color=green>생존자</color>의 기운이 느껴진다네.",
                         "I feel <color=green>survivor</color> energy in the next section of the labyrinth."};
constexpr Text kSurvivorCaption{"미궁의 다음 구역에서 <color=green>생존자</color>의 기운이 느껴진다네.",
                                "I can feel the energy of the <color=green>survivor</color> in the next section of the "
                                "labyrinth."};

constexpr Text kDeathEater{"<color=green>죽음을 먹는 자 산트</color>가 마을에서 자네를 기다리고 있네.",
                           "<color=green>Sant the Death Eater</color> is waiting for you in town."};

constexpr Text kAsura{"2-5구역에는 강한 힘을 지닌 아스라라는 해골이 있다는군. 그를 쓰러뜨리면 베스티술의 성장에 아주 효과적인 "
                      "무언가를 배울 수 있을걸세.",
                      "In Areas 2-5, there is a skeleton named Asura with great power. If you defeat him, you will learn "
                      "something very effective for your vestiquory."};
constexpr Text kAsuraCaption{"2-5구역에는 강한 힘을 지닌 아스라라는 해골이 있다는군. 그를 쓰러뜨리면 베스티술의 성장에 아주 "
                             "효과적인 무언가를 배울 수 있을걸세.",
                             "They say there's a skeleton named Asura in Areas 2-5. Defeating him will teach you something "
                             "very effective for your vestiquory."};

constexpr Text kVendor{"마을에서 <color=green>아티팩트 상인 모운더</color>가 자네를 기다리고 있네.",
                       "<color=green>Artifact Vendor Mounder</color> is waiting for you in town."};
constexpr Text kVendorCaption{"마을에서 <color=green>아티팩트 상인 모운더</color>가 자네를 기다리고 있네.",
                              "The <color=green>Artifact Vendor Mounder</color> is waiting for you in town."};

constexpr Text kTools{"다음 구역에는 유용한 도구가 있다고 하는군. 놓지지 않도록 하게나.",
                      "The next area has useful tools. Don't miss it."};
constexpr Text kToolsCaption{"다음 구역에는 유용한 도구가 있다고 하는군. 놓지지 않도록 하게나.",
                             "The next area says there are useful tools. Make sure you don't miss them."};

constexpr Text kMystery{"다음 구역에는 무언가 신비한 기운이 느껴지는군. 다음 구역의 적들을 제압한다면 그 힘의 정체를 알 수 "
                        "있을 것 같네.",
                        "I can sense something mysterious in the next area. I think I can find out what its power is by "
                        "defeating the enemies in the next area."};
constexpr Text kMysteryCaption{"다음 구역에는 무언가 신비한 기운이 느껴지는군. 다음 구역의 적들을 제압한다면 그 힘의 정체를 알 "
                               "수 있을 것 같네.",
                               "I feel something mysterious in the next area. I think I can find out the identity of the "
                               "power if I defeat the enemies in the next area."};

constexpr Text kRoger{"다음 구역에는 부호 로저가 갇혀있다는군. 그를 구해준다면 좋은 등급의 아이템을 수급하기 쉬워질거라네.",
                      "'ROGER' is trapped in the next area. If you rescue him, it will be easier to obtain good quality "
                      "items."};

constexpr Text kMissed{"하루 차이로 아버지를 놓쳤다. 얼른 재정비를 하고 더 깊은 심연으로 가보자.",
                       "I lost my father by one day. Let's regroup and go deeper into the abyss."};
constexpr Text kMissedCaption{"하루 차이로 아버지를 놓쳤다. 얼른 재정비를 하고 더 깊은 심연으로 가보자.",
                              "I lost my father by one day. Let's quickly reorganize and go deeper into the abyss."};

constexpr Text kRemains{"아버지의 유해에서 찾아낸 지도에서는 어둠의 군단 본거지를 너머 어디론가 가는 길이 표시되어 있었다. "
                        "무슨 뜻인지는 모르지만, 아버지의 길을 따라가보자.",
                        "The map I found in my father's remains showed a path going somewhere beyond the Legion's "
                        "stronghold. I don't know what that means, but let's follow his father's path."};

constexpr Text kMineEnd{"우선 지도에 표시된 대로, 광산의 반대편으로 가기 위해 광산의 끝으로 가보자.",
                        "First, go to the end of the mine, as indicated on the map, to go to the other side of the mine."};

constexpr Text kMineLight{"광산의 끝에는 빛이 나오고 있었어. 지금껏 상대해본 적 없는 강한 녀석이 앞을 막고 있는 것 같군...",
                          "There was a light coming out of the end of the mine. It looks like there's a strong guy I've "
                          "never faced before standing in my way..."};

constexpr Text kAxe{"마을로 가서 <color=green>광부</color>에게 <color=green>미스릴 도끼</color>를 전달해주자.",
                    "Go to town and deliver the <color=green>Mithril Ax</color> to the <color=green>miner</color>."};
constexpr Text kAxeCaption{"마을로 가서 <color=green>광부에게<color=green> 미스릴 도끼</color>를 전달해주자.",
                           "Go to the village and deliver the <color=green>Mithril Ax</color> to the miner."};

}  // namespace

const Text kFatherSoul{"그리고, 아버지의 영혼...\n\n<color=orange>(아버지의 영혼</color>이 몸에 깃들어 지휘력이 +300상승합니다)",
                       "And, my father's soul...\n\n<color=orange>(The spirit of the father</color> dwells within, "
                       "increasing leadership by +300.)"};

const Text kRatingToast{"1인 개발 브레블린 스튜디오의 열정을 담은 작품! 유저의 별점이 게임 개발의 큰 원동력이 됩니다!",
                        "A work containing the passion of one-man development Brevlin Studio! The user's star rating is "
                        "a great driving force for game development!"};

const Text kModeIntro{"설계자가 사라졌으나 새로운 일이 생길 것만 같다. 나는 전보다 강해졌지만 무언가 헤쳐나가기 쉽지 않을 것 "
                      "같은 예감이 든다.",
                      "The designer is gone, but something new is about to happen. I'm stronger than before, but I have "
                      "a hunch that things won't be easy to overcome."};

const std::vector<Beat>& Table() {
  static const std::vector<Beat> table = [] {
    std::vector<Beat> t;
    auto add = [&t](int slot, int value, int gradeArea, Kind kind, std::vector<Line> lines) -> Beat& {
      Beat& b = t.emplace_back();
      b.slot = slot;
      b.value = value;
      b.gradeArea = gradeArea;
      b.kind = kind;
      b.lines = std::move(lines);
      return b;
    };
    Beat* b = &add(1, 1, -1, Kind::AutoBattle, {{kAutoFirst, kDia}, {kAutoSecond, kDia}});
    b->showUp = true;
    b->caption = kAutoCaption;
    b = &add(2, 1, 1, Kind::ClawWand, {{kWandFirst, kDia}, {kWandSecond, kDia}});
    b->showUp = true;
    b->caption = kWandFirst;
    b = &add(3, 7, 2, Kind::Plain, {{kAltar, kDia}});
    b->showUp = true;
    b->caption = kAltar;
    b = &add(4, 1, 3, Kind::Plain, {{kStraker, kDia}});
    b->showUp = true;
    b->caption = kStrakerCaption;
    b = &add(5, 1, 4, Kind::Blacksmith, {{kSmith1, kMono}, {kSmith2, kMono}, {kSmith3, kMono}});
    b->finalLine = kSmithLast;
    b->showRight = true;
    b->caption = kSmithLast;
    b = &add(7, 1, 6, Kind::Plain, {{kSurvivor, kDia}});
    b->showUp = true;
    b->caption = kSurvivorCaption;
    b = &add(8, 1, 7, Kind::Plain, {{kDeathEater, kDia}});
    b->showRight = true;
    b->caption = kDeathEater;
    b = &add(9, 1, 8, Kind::Plain, {{kAsura, kDia}});
    b->showUp = true;
    b->caption = kAsuraCaption;
    b = &add(10, 1, 9, Kind::Plain, {{kVendor, kDia}});
    b->caption = kVendorCaption;
    b = &add(12, 1, 11, Kind::Plain, {{kTools, kDia}});
    b->showUp = true;
    b->caption = kToolsCaption;
    b = &add(14, 1, 13, Kind::Plain, {{kMystery, kDia}});
    b->showUp = true;
    b->caption = kMysteryCaption;
    b = &add(17, 1, 16, Kind::Plain, {{kRoger, kDia}});
    b->caption = kRoger;
    b = &add(20, 1, 19, Kind::Plain, {{kMissed, kMono}});
    b->caption = kMissedCaption;
    b->toast = true;
    add(25, 1, 24, Kind::Remains, {{kRemains, kMono}});
    add(28, 1, 27, Kind::Plain, {{kMineEnd, kMono}});
    b = &add(29, 1, 28, Kind::Plain, {{kMineLight, kMono}});
    b->toast = true;
    b = &add(kAxeGate, 1, -1, Kind::Plain, {{kAxe, kMono}});
    b->showRight = true;
    b->caption = kAxeCaption;
    return t;
  }();
  return table;
}

const Mode& ModeTo(int hard) {
  static const Mode kHard{
      10,
      {"어려움 모드에 진입합니다. 적들이 전보다 훨씬 더 강해집니다.\n<color=red>회피율</color>이 10% 디버프 됩니다.\n"
       "<color=green>소환체 최대 등급</color>이 400으로 상승합니다!\n마을에 <color=green> 마력 상인 이프리트</color>가 "
       "등장합니다!\n<color=green>필드아이템/상자 상위 등급 출현율</color>이 +300% 증가됩니다!\n<color=green>경험치 "
       "획득량</color>이 +700% <color=green>골드 획득량</color>이 +200% 증가됩니다!\n<color=green>소환석/강화석 "
       "획득량</color>이 +50% 증가됩니다!",
       "Enter Hard Mode. Enemies are much stronger than before.\n<color=red>Evasion</color> debuffed by 10%.\n"
       "<color=green>Maximum Summon Rating</color> color> rises to 400!\n<color=green> Magic Merchant Ifrit</color> "
       "appears in town!\n<color=green>Higher level field item/box appearance</color> +300% It will increase!\n"
       "<color=green>Experience gain</color> +700% <color=green>Gold gain</color> +200%!\n<color=green>Summon "
       "Stone/Enhancement Stone Acquisition Amount</color> is increased by +50%!"}};
  static const Mode kHell{
      40,
      {"지옥 모드에 진입합니다. 적들이 전보다 훨씬 더 강해집니다.\n<color=red>회피율</color>이 40% 디버프 됩니다.\n"
       "<color=green>소환체 최대 등급이 800</color>으로 상승합니다!\n<color=green>필드아이템/상자 상위 등급 "
       "출현율</color>이 +900% 증가됩니다!\n<color=green>경험치 획득량</color>이 +1500% <color=green>골드 "
       "획득량</color>이 +800% 증가됩니다!\n<color=green>소환석/강화석 획득량</color>이 +200% 증가됩니다!",
       "Entering hell mode. Enemies are much stronger than before.\n<color=red>Evasion rate</color> debuffed by 40%.\n"
       "<color=green>Summon Max Rating 800 It rises to </color>!\n<color=green>Higher level field item/box appearance "
       "rate</color> increases by +900%!\n<color=green>Experience gain</color> +1500% <color=green>Gold gain</color> "
       "+800%!\n<color=green>Summon Stone/Enhancement Stone Acquisition Amount</color> is increased by +200%!"}};
  static const Mode kNightmare{
      160,
      {"악몽 모드에 진입합니다. 적들이 전보다 훨씬 더 강해집니다.\n<color=red>회피율</color>이 160% 디버프 됩니다.\n"
       "<color=green>소환체 최대 등급이 1200</color>으로 상승합니다!\n<color=green>필드아이템/상자 상위 등급 "
       "출현율</color>이 +3000% 증가됩니다!\n<color=green>경험치 획득량</color>이 +6000% <color=green>골드 "
       "획득량</color>이 +3200% 증가됩니다!\n<color=green>소환석/강화석 획득량</color>이 +800% 증가됩니다!",
       "Enter Diredarez Mode. Enemies are much stronger than before.\n<color=red>Evasion Rate</color> debuffed by "
       "160%.\n<color=green>Summon Max Rating 1200 It rises to </color>!\n<color=green>Higher grade field item/box "
       "appearance rate</color> increases by +3000%!\n<color=green>Experience gain</color> +6000% <color=green>Gold "
       "gain</color> +3200%!\n<color=green>Summon Stone/Enhancement Stone Acquisition Amount</color> is increased by "
       "+800%!"}};
  if (hard == 10) return kHard;
  if (hard == 40) return kHell;
  return kNightmare;
}

}  // namespace game::beats
