#pragma once
// The scene's sheet layouts, sheets and sequence lists, made once at load.
#include <memory>

#include "platform/sprite_sheet.h"

namespace bw {

using SheetPtr = std::shared_ptr<const Sheet>;
using SequencesPtr = std::shared_ptr<const SequenceList>;

struct Sheets {
    // sheet1 ... sheet21, sps1 under their own names.
    SheetPtr sheet1, sheet2, sheet3, sheet5, sheet6, sheet10, sheet11, sps1, sheet21, sheet16, sheet13, sheet14,
        sheet17, sheet18;
    SequencesPtr heroine;        // "right", "throw", "jump"
    SequencesPtr purpleMonster;  // "att", "jump"
    SequencesPtr greenMonster;
    SequencesPtr attack;         // "onon"
    SequencesPtr gameOverBlink;  // "blink" 130 ms
    SequencesPtr continueBlink;  // "blink" 300 ms
    SequencesPtr buttonBlink;    // "blink" 390 ms
};

// Load steps 9, 11, 12, 14 and 16 each make some of these; making them all at once is the same.
void makeGameSheets(Sheets& s);     // layouts and sequences, sheet1, sheet2 ... sheet11
void makeContinueSheet(Sheets& s);  // sps1
void makeMenuSheets(Sheets& s);     // the title, tutorial and end-menu sheets

}  // namespace bw
