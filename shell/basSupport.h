#pragma once

// The support buttons of the specification screen, "サポート １" to "サポート ５".
namespace basSupport {

// Opens the support of button `index` (0 to 4): the data-kind questionnaire, the explanations of
// the outer factor, the split-plot method and the comparison with the old levels, or (index 3)
// the array selection tool.
void OpenSupport(int index);

} // namespace basSupport
