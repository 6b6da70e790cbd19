#pragma once

// The proposal of the rows to pool into the error, made once per hand-over right after the
// variance column is written: in each part of the table the rows with the smallest variances
// are marked "○" in column 8 until their degrees of freedom reach about half of that part's.
// The data input screen's hand-over runs the three operations in this order.
namespace AnovaPoolingProposal {

// The inner factor rows, against "e1".
void ProposeInnerPooling();
// The outer-factor part ("R" and the column x R rows), against "e2"; nothing without an outer
// factor.
void seLecttoE2R();
// Sorts the rows the two proposals sorted back into their table order.
void RestoreRowOrder();

// Split plot: the inner part (the factor rows and the series error rows) against the last
// series error, after column 10 is renumbered to the split layout's row positions.
void ProposeSplitInnerPooling();
// Split plot with an outer factor: "R", the column x R rows and the outer part's error.
void seLecttoE2RBnks();
// Sorts the split layout's parts back into their table order.
void RestoreSplitRowOrder();

} // namespace AnovaPoolingProposal
