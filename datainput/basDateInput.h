#pragma once

// Settings of the data input step that the specification step derives.
namespace basDateInput {

// 1 when the classes are ordered (cumulative method: the last cumulative class is left out,
// so loops over the classes run from 1 to count - AccumulationOffset), 0 otherwise.
extern int AccumulationOffset;

} // namespace basDateInput
