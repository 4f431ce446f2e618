/*
 * Holds the fixed table of card values and texts behind SlotCards::Card, which the slot machine
 * uses both to apply a card and to take it back.
 */
#include "rewards/levelup/SlotCards.h"

namespace game {

const SlotCard& SlotCards::Card(int number) {
  // Two statics rather than one array made by a lambda: clang 14 crashes on
  // the text literals inside such a lambda.
  static const SlotCard misfortune{0, 0, 0, 0, 0, &"slot.misfortune.result"_text, &"slot.misfortune.result"_text,
                                   &"slot.misfortune.chosen"_text};
  // The position is the card number: misfortune must stay at 3, 5 and 7, and the colossus at 1, to
  // agree with Misfortune() and kColossus.
  static const std::array<SlotCard, kCards> cards{
    SlotCard{250, 0, 12, 3, 0, &"slot.armor.result"_text, &"slot.armor.result"_text, &"slot.armor.chosen"_text},
    SlotCard{0, 0, 0, 0, 3000, &"slot.colossus.result"_text, &"slot.colossus.result_first"_text,
             &"slot.colossus.chosen"_text},
    SlotCard{74, 1, 48, 4, 0, &"slot.mage.result"_text, &"slot.mage.result_first"_text, &"slot.mage.chosen"_text},
    misfortune,
    SlotCard{160, 5, 4, 4, 0, &"slot.berserker.result"_text, &"slot.berserker.result"_text,
             &"slot.berserker.chosen"_text},
    misfortune,
    SlotCard{72, 1, 4, 8, 0, &"slot.emperor.result"_text, &"slot.emperor.result"_text,
             &"slot.emperor.chosen"_text},
    misfortune,
    SlotCard{114, 2, 15, 5, 0, &"slot.neutral.result"_text, &"slot.neutral.result"_text,
             &"slot.neutral.chosen"_text},
  };
  // Numbers outside 0 to 8 give card 3, a misfortune, so the caller gets a row of zeros with valid
  // texts.
  return cards[static_cast<size_t>(number < 0 || number >= kCards ? 3 : number)];
}

}  // namespace game
