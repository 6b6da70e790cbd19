#include "multivalue/basKRBnRui.h"

namespace basKRBnRui {

bool MultiValueMode = false;
bool MeasuredClassMode = false;
bool MultiMeasuredMode = false;
bool MultiCountedMode = false;
int ClassifiedClassCount = 0;
int SampleCount = 0;
bool UnorderedClasses = false;

} // namespace basKRBnRui
