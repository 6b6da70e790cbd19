#pragma once

// Settings of the multi-value analysis path, derived from the specification screen's kind
// answer when the screen is confirmed.
namespace basKRBnRui {

// The multi-value path is on: one of the three modes below is.
extern bool MultiValueMode;
// Kind "計量分類値" with more than two classes.
extern bool MeasuredClassMode;
// Kind "多計量値".
extern bool MultiMeasuredMode;
// Kind "多計数値".
extern bool MultiCountedMode;
// Classes (values per sample) and samples per run of the multi-value path.
extern int ClassifiedClassCount;
extern int SampleCount;
// The classes have no order: frequencies are used as they are.
extern bool UnorderedClasses;

} // namespace basKRBnRui
