#pragma once

#include <QString>

#include <array>

namespace platform {
class Form;
}

// Step titles of the window captions.
namespace basHyoudai {

// Slots 0 to 9 are filled by every SetStepCaption; the others stay empty.
extern std::array<QString, 16> StepTitles;

// Caption := StepTitles(n) & " " & suffix.
void SetStepCaption(platform::Form &screen, int n, const QString &suffix);

} // namespace basHyoudai
