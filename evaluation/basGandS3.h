#pragma once

// The tint of the evaluation screen's level-mean rows while the levels of nested parents are
// stepped: the label cells of the factors nested under the level being stepped are tinted, and
// at "Total" the tint is turned round, so that the factors outside the nesting stand out.
namespace basGandS3 {

// With nested factors and a stepped level: tints the rows of the factors whose nesting mark
// names the level (the caption of "始めます", with or without the "旧" of the old-level pass) and
// gives the other label cells the header colour. Each tinted row is remembered once.
void HighlightMarkedFactorRows();
// With nested factors at "Total": tints every level row but those tinted while stepping.
void InvertRowHighlightAtTotal();
// Forgets the rows tinted so far; the stepping of a pass begins.
void ClearHighlightRows();
// The first row after the filled part of the level-mean grid (1 + the last labelled row).
int FilledRowEnd();

} // namespace basGandS3
