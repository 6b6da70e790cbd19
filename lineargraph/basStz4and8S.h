#pragma once

// Four-level factors on the edges of the linear graphs: "4" and a capital letter in an edge box
// takes the edge's column and both end columns. The check runs while the user types; the build
// runs when the linear graph is decided. Both work on the screen in use
// (basL8Only::LinearGraphForm); box numbers are node boxes 0..6, which are also the column
// indices of the level table.
namespace basStz4and8S {

// True from the moment a node reads "4" and one more character until the next decide.
extern bool FourLevelPending;

// After every change of a node's text: a four-level entry is marked and checked by the screen.
void MarkFourLevelEntry(int box);
// Accepts the edge's four-level entry (its end nodes are hidden) or refuses it with a message
// when an end is in use; a small letter after "4" becomes its capital.
void CheckFourLevelMidpoint(int endA, int endB, int edge);
// At the decide: has the screen build every pending four-level column.
void FinishFourLevelEntry();
// Builds one four-level column from its two end columns and empties the ends.
void MakeFourLevelColumn(int endA, int endB, int edge);
// Writes the four-level codes of the end-level pairs into the edge column of the level table.
void CombineTwoLevelColumns(int endA, int endB, int edge);

} // namespace basStz4and8S
