#pragma once

#include <QString>

// The shared experiment settings that the specification step derives and every later step
// reads. Each keeps its value until written again; every way into another experiment forgets
// them all first (ForgetSpecSettings).
namespace mdlDeclare {

// The experiment name as typed on the specification screen ("実験名" until the user names it).
extern QString ExperimentName;
// Data per run: the repetition count, times the number of outer levels with an outer factor.
extern int DataPerRun;
// Class count of the simple path: 1 simple values, 2 or 3 classes, n counts in n classes.
extern int SimpleClassCount;
// Degrees of freedom of the outer factor (levels - 1); 0 without one, -1 while the number of
// levels is not known yet.
extern int OuterFactorDf;
// 1 when the measured values are percentages of 0 to 100.
extern int PercentData;
// 1 when the number of samples varies from run to run.
extern int SampleCountVaries;
// The new conditions are to be compared with the old levels.
extern bool CompareOldLevels;
// Rows of the first and second error in the analysis-of-variance grid.
extern int FirstErrorRow;
extern int SecondErrorRow;
// The error terms that the F evaluation of the analysis of variance fixes: variance and degrees
// of freedom of the inner part (1) and of the outer-factor part (2). The level-mean tables and
// the confidence limits read them after that screen is left.
extern double ErrorVariance1;
extern int ErrorDf1;
extern double ErrorVariance2;
extern int ErrorDf2;
// 1 once old levels have been compared on the evaluation screen ("旧水準と比較"), until another
// experiment begins. The confirmation screen then carries the old-level estimates.
extern int OldLevelsFlag;
// The outer level (1 to outer levels) chosen with the evaluation screen's "Ｒ選択"; the old-level
// estimate and its limits use that level only. 0 until one is chosen.
extern int SelectedOuterLevel;
// 1 while the analysis-of-variance table is shown for reading from the evaluation screen, or
// from the confirmation screen; its close entry reads them and ends the view.
extern int ViewCallerEvaluation;
extern int ViewCallerConfidence;

// The value of a number box: the number its whole text is (platform::parseBoxNumber; 0 for an
// empty box or a text that is no number), rounded to a whole number with halves to the even
// neighbour.
int TextBoxValue(const QString &text);

// ReadSimpleClassCount, ReadOuterFactorDf and ReadPercentData, in this order, from the
// specification screen's controls as they stand.
void ReadSpecOptions();
void ReadSimpleClassCount();
void ReadOuterFactorDf();
void ReadPercentData();
// The error rows: the second error follows the outer factor's rows when there is one.
void SetAnovaRowConstants();

// Every part of the design state (these and the data layout's own: classes, several values a
// sample, split plot, repetitions; the nested parents, the outer level chosen and the old-level
// comparison) back to what a run starts with, before any specification was confirmed or plan
// called up; a specification screen that shows a confirmed specification asks for its confirm
// again. Every way into another experiment starts from here, so nothing of the last one carries
// over; the analysis road without a plan then finds no data per run, as it does at start-up.
void ForgetSpecSettings();

} // namespace mdlDeclare
