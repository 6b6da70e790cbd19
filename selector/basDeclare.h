#pragma once

// The data kind chosen on the characteristic-value screen, as the repetition-count screen reads
// it: one flag per advice row. The characteristic-value screen's next sets exactly the flag of
// the kind and class count shown on it (and clears the others); a kind option click clears them
// all. All are clear when the program starts.
namespace basDeclare {

extern bool KindSimple;              // "単純計量値" or "単純計数値"
extern bool KindMeasuredTwoClasses;  // "計量分類値", 2 classes
extern bool KindMeasuredManyClasses; // "計量分類値", more than 2 classes
extern bool KindMultiMeasured;       // "多計量値"
extern bool KindCountTwoClasses;     // "計数分類値", 2 classes
extern bool KindCountManyClasses;    // "計数分類値", more than 2 classes
extern bool KindMultiCount;          // "多計数値"

} // namespace basDeclare
